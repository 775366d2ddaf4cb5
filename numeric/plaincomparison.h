// SPDX-License-Identifier: MIT
#pragma once
// A comparison of scenarios for a spreadsheet: a header line, then one line
// a scenario in plain numbers (two decimals after ".", no grouping, no
// symbol, "-" for negatives), months as YYYY-MM and days as YYYY-MM-DD,
// then the terms (frequency, compounding, fees, lump sums as N:AMOUNT and
// rate changes as N:RATE, each separated by ";") and the annual percentage
// rate to four decimals. The command line and the Compare window's export
// write exactly this.

#include <string>
#include <vector>

#include "scenariocomparison.h"

namespace quorvane {

class PlainComparison {
 public:
  // numbers: the number written before each scenario, one for each; an
  // empty list numbers them from 1.
  static std::string csv(const ScenarioComparison& comparison, const std::vector<int>& numbers = {});
  static std::string tsv(const ScenarioComparison& comparison, const std::vector<int>& numbers = {});

  // The same piece by piece, for a comparison written as its rows arrive:
  // the header line, and the line of one scenario numbered `number`.
  static std::string header(char separator, const char* end);
  static std::string line(const ScenarioFigures& figures, int number, char separator, const char* end);

 private:
  static std::string write(const ScenarioComparison& comparison, const std::vector<int>& numbers, char separator,
                           const char* end);
};

}  // namespace quorvane
