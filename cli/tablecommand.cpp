// SPDX-License-Identifier: MIT
#include "tablecommand.h"

#include <sstream>

#include "batchcommand.h"
#include "comparecommand.h"
#include "matherror.h"
#include "schedulecommand.h"
#include "scheduleoptions.h"
#include "singletable.h"
#include "tableoptions.h"

namespace quorvane {

TableCommand::Result TableCommand::run(const std::vector<std::string>& args, const RegionalSettings& regional) {
  std::istringstream nothing;
  return run(args, regional, nothing);
}

TableCommand::Result TableCommand::run(const std::vector<std::string>& args, const RegionalSettings& regional,
                                       std::istream& standardInput) {
  if (CompareCommand::isCompareRequest(args)) {
    return CompareCommand::run(args, regional, standardInput, ScheduleCommand::monthAfterToday());
  }
  if (ScheduleOptionsParser::isScheduleRequest(args)) {
    return ScheduleCommand::run(args, regional, ScheduleCommand::monthAfterToday());
  }
  Result result;
  try {
    const TableOptions options = TableOptionsParser::parse(args);
    if (options.help) {
      result.out = TableOptionsParser::helpText();
    } else if (options.version) {
      result.out = TableOptionsParser::versionText();
    } else if (options.batchFile) {
      result = BatchCommand::run(options, regional, standardInput);
    } else {
      result.out = SingleTable::build(options, regional);
    }
  } catch (const UsageError& error) {
    result = {kUsage, {}, std::string(error.what()) + "\n"};
  } catch (const EMathError& error) {
    result = {kMathError, {}, "quorvane-table: " + SingleTable::mathErrorMessage(error) + "\n"};
  } catch (const std::exception& error) {
    result = {kFailure, {}, std::string("quorvane-table: ") + error.what() + "\n"};
  }
  return result;
}

}  // namespace quorvane
