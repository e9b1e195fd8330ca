// Builds the shared kernel with 8 lanes, in namespace avx2.
#define RESAMPLE_LANES 8
#define RESAMPLE_NAMESPACE avx2
#include "resample_kernel.h"
