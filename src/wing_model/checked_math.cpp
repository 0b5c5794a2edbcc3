/*
 * Holds the out-of-line failure path of the checked arithmetic, which throws RunFailure with the
 * given reason.
 */
#include "wing_model/checked_math.h"

#include "wing_model/run_failure.h"

namespace hxr4c {

void fail_arithmetic(const char* reason) { throw RunFailure(reason); }

}  // namespace hxr4c
