// SPDX-License-Identifier: MIT
#pragma once
// The hourglass while a command runs, and the cursor as it was again however
// the command ends, also by an exception.

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

  // Ends the hourglass early, before a message is shown.
  void restore();

 private:
  bool busy_ = true;
};
