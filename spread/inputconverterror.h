// SPDX-License-Identifier: MIT
#pragma once
// An input of the table build whose text is not a number, or is empty. It
// names the input, so that the window can say which one and put the focus
// there.

#include "matherror.h"
#include "modedescription.h"

namespace quorvane {

class EInputConvertError : public EConvertError {
 public:
  explicit EInputConvertError(Quantity input)
      : EConvertError("The input is not a valid floating point value"), input_(input) {}
  Quantity input() const noexcept { return input_; }

 private:
  Quantity input_;
};

}  // namespace quorvane
