/* Included before each of musl's math files: the C library's own declarations first, under their
 * own names, then musl's functions renamed so that they live beside the C library's. */
#include <math.h>

#define hidden __attribute__((__visibility__("hidden")))
#define sin hxr4c_musl_sin
#define cos hxr4c_musl_cos
#define tan hxr4c_musl_tan
#define atan hxr4c_musl_atan
#define hypot hxr4c_musl_hypot
#define sincos hxr4c_musl_sincos
#define __sin hxr4c_musl_sin_kernel
#define __cos hxr4c_musl_cos_kernel
#define __tan hxr4c_musl_tan_kernel
#define __rem_pio2 hxr4c_musl_rem_pio2
#define __rem_pio2_large hxr4c_musl_rem_pio2_large
/* Declared by musl's libm.h otherwise than by GNU libc's math.h, and not compiled here. */
#define __sinl hxr4c_musl_sinl_kernel
#define __cosl hxr4c_musl_cosl_kernel
#define __tanl hxr4c_musl_tanl_kernel
