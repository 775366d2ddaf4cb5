#include "tablecommand.h"

#include "matherror.h"
#include "schedulecommand.h"
#include "scheduleoptions.h"
#include "spreadtable.h"
#include "tableoptions.h"
#include "tablewriter.h"

namespace quorvane {

TableCommand::Result TableCommand::Run(const std::vector<std::string>& args,
                                       const RegionalSettings& regional) {
  if (ScheduleOptionsParser::isScheduleRequest(args)) {
    return ScheduleCommand::run(args, regional, ScheduleCommand::monthAfterToday());
  }
  Result result;
  try {
    TableOptions options = TableOptionsParser::Parse(args);
    if (options.help) {
      result.out = TableOptionsParser::HelpText();
      return result;
    }
    options.inputs.regional = regional;
    SpreadGrid grid;
    SpreadTable::WriteSampleLayout(options.inputs.mode, grid);
    SpreadTable::Build(options.inputs, grid, nullptr);
    result.out = TableWriter::Write(grid, options.format);
  } catch (const UsageError& error) {
    result = {kUsage, {}, std::string(error.what()) + "\n"};
  } catch (const EMathError& error) {
    std::string message = "quorvane-table: valid results cannot be calculated: ";
    message += error.ClassName();
    if (const auto& cell = error.Cell()) {
      message += " at cell (" + std::to_string(cell->col) + ", " + std::to_string(cell->row) + ")";
    }
    result = {kMathError, {}, message + "\n"};
  } catch (const std::exception& error) {
    result = {kFailure, {}, std::string("quorvane-table: ") + error.what() + "\n"};
  }
  return result;
}

}  // namespace quorvane
