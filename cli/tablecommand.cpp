#include "tablecommand.h"

#include <sstream>

#include "batchcommand.h"
#include "matherror.h"
#include "schedulecommand.h"
#include "scheduleoptions.h"
#include "spreadtable.h"
#include "tableoptions.h"
#include "tablewriter.h"

namespace quorvane {

namespace {

// What went wrong, for someone who has not met the class names.
const char* mathErrorWords(const EMathError& error) {
  if (dynamic_cast<const EOverflow*>(&error)) return "a result is too large";
  if (dynamic_cast<const EZeroDivide*>(&error)) return "a calculation divides by zero";
  if (dynamic_cast<const EInvalidOp*>(&error)) return "a calculation has no result for these values";
  return "a calculation failed";
}

}  // namespace

std::string TableCommand::buildTable(const TableOptions& options, const RegionalSettings& regional) {
  SpreadInputs inputs = options.inputs;
  inputs.regional = regional;
  SpreadGrid grid;
  SpreadTable::writeSampleLayout(inputs.mode, grid);
  SpreadTable::build(inputs, grid);
  return TableWriter::write(grid, options.format);
}

std::string TableCommand::mathErrorMessage(const EMathError& error) {
  std::string message = "valid results cannot be calculated: ";
  message += mathErrorWords(error);
  message += " (";
  message += error.className();
  if (const auto& cell = error.cell()) {
    message += " at cell (" + std::to_string(cell->col) + ", " + std::to_string(cell->row) + ")";
  }
  return message + ")";
}

TableCommand::Result TableCommand::run(const std::vector<std::string>& args, const RegionalSettings& regional) {
  std::istringstream nothing;
  return run(args, regional, nothing);
}

TableCommand::Result TableCommand::run(const std::vector<std::string>& args, const RegionalSettings& regional,
                                       std::istream& standardInput) {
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
      result.out = buildTable(options, regional);
    }
  } catch (const UsageError& error) {
    result = {kUsage, {}, std::string(error.what()) + "\n"};
  } catch (const EMathError& error) {
    result = {kMathError, {}, "quorvane-table: " + mathErrorMessage(error) + "\n"};
  } catch (const std::exception& error) {
    result = {kFailure, {}, std::string("quorvane-table: ") + error.what() + "\n"};
  }
  return result;
}

}  // namespace quorvane
