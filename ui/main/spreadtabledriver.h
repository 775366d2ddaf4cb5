// SPDX-License-Identifier: MIT
#pragma once
// Runs the table build for the window: reads the inputs and selectors, lets
// the calculation core fill a copy of the grid, and shows what it wrote.
// Failures are not caught here; they go on to the application's handler.

#include <functional>

#include "regionalsettings.h"
#include "spreadgrid.h"
#include "spreadinputs.h"

class InputPanel;
class SpreadGridView;

class SpreadTableDriver {
 public:
  // `tableBuilt` runs after every finished build.
  SpreadTableDriver(const InputPanel& panel, SpreadGridView& grid, const quorvane::RegionalSettings& regional,
                    std::function<void()> tableBuilt);

  // Builds the table of the panel's mode. The grid shows every cell the
  // build wrote, also when it failed part-way; colours and the print
  // commands change only when it finished, and a failed build puts the
  // selection back on the centre cell. Rethrows what the build raised.
  void build();
  // Writes the sample layout of the panel's mode.
  void writeSample();
  quorvane::SpreadInputs readInputs() const;

  static quorvane::SpreadGrid gridOf(const SpreadGridView& view);
  static void showTexts(const quorvane::SpreadGrid& grid, SpreadGridView& view);
  // Selection and the yellow column and row.
  static void showMarks(const quorvane::SpreadGrid& grid, SpreadGridView& view);

 private:
  const InputPanel& panel_;
  SpreadGridView& grid_;
  quorvane::RegionalSettings regional_;
  std::function<void()> tableBuilt_;
};
