// SPDX-License-Identifier: MIT
#pragma once
// A bad argument of quorvane-table; what() is the one-line message, with the
// option and the value named.

#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quorvane
