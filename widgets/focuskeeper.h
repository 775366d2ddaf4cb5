// SPDX-License-Identifier: MIT
#pragma once
// A control that may refuse to give up the keyboard focus, such as an input
// holding an out-of-range value. ClickFocus asks the control that has the
// focus before a click moves it elsewhere.

class FocusKeeper {
 public:
  virtual ~FocusKeeper() = default;
  // Asked before Tab or a click takes the focus away; false keeps it here.
  virtual bool mayLeave() = 0;
};
