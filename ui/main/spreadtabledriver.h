// SPDX-License-Identifier: MIT
#pragma once
// Runs the table build for the window: reads the inputs and selectors and
// builds the window's table document from them. Failures are not caught
// here; they go on to the application's handler.

#include "regionalsettings.h"
#include "spreadinputs.h"

class BuiltTable;
class InputPanel;

class SpreadTableDriver {
 public:
  SpreadTableDriver(InputPanel& panel, BuiltTable& table, const quorvane::RegionalSettings& regional);

  // Builds the table of the panel's mode, unless the document holds the
  // build of these very inputs already. Rethrows what the build raised.
  // False, with nothing built, when an input holds what leaving it would
  // refuse; the input has said so. Every command that reads the table
  // builds through here, so none works on a value the window refuses.
  bool build();
  // Writes the sample layout of the panel's mode.
  void writeSample();
  quorvane::SpreadInputs readInputs() const;

 private:
  InputPanel& panel_;
  BuiltTable& table_;
  quorvane::RegionalSettings regional_;
};
