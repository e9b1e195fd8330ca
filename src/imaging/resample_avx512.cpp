// Builds the shared kernel with 16 lanes, in namespace avx512.
#define RESAMPLE_LANES 16
#define RESAMPLE_NAMESPACE avx512
#include "resample_kernel.h"
