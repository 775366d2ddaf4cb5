// SPDX-License-Identifier: MIT
#pragma once
// The type every calculation is carried out in. Storing and formatting read
// its bits directly, so it must be the x87 80-bit extended format.

#include <cfloat>

namespace quorvane {

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "long double must be the x87 80-bit extended format");

using Extended = long double;

}  // namespace quorvane
