// Builds the shared kernel with 4 lanes, in namespace sse2.
#define RESAMPLE_LANES 4
#define RESAMPLE_NAMESPACE sse2
#include "resample_kernel.h"
