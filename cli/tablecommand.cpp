#include "tablecommand.h"

#include "matherror.h"
#include "schedulecommand.h"
#include "scheduleoptions.h"
#include "spreadtable.h"
#include "tableoptions.h"
#include "tablewriter.h"

namespace quorvane {

TableCommand::Result TableCommand::run(const std::vector<std::string>& args,
                                       const RegionalSettings& regional) {
  if (ScheduleOptionsParser::isScheduleRequest(args)) {
    return ScheduleCommand::run(args, regional, ScheduleCommand::monthAfterToday());
  }
  Result result;
  try {
    TableOptions options = TableOptionsParser::parse(args);
    if (options.help) {
      result.out = TableOptionsParser::helpText();
      return result;
    }
    options.inputs.regional = regional;
    SpreadGrid grid;
    SpreadTable::writeSampleLayout(options.inputs.mode, grid);
    SpreadTable::build(options.inputs, grid, nullptr);
    result.out = TableWriter::write(grid, options.format);
  } catch (const UsageError& error) {
    result = {kUsage, {}, std::string(error.what()) + "\n"};
  } catch (const EMathError& error) {
    std::string message = "quorvane-table: valid results cannot be calculated: ";
    message += error.className();
    if (const auto& cell = error.cell()) {
      message += " at cell (" + std::to_string(cell->col) + ", " + std::to_string(cell->row) + ")";
    }
    result = {kMathError, {}, message + "\n"};
  } catch (const std::exception& error) {
    result = {kFailure, {}, std::string("quorvane-table: ") + error.what() + "\n"};
  }
  return result;
}

}  // namespace quorvane
