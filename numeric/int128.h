// SPDX-License-Identifier: MIT
#pragma once
// The 128-bit integers that exact products and sums of cents and decimal
// digits need. GCC and clang give them as an extension; this is their one
// spelling, marked as the extension it is, so that -Wpedantic accepts it.

namespace quorvane {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

}  // namespace quorvane
