#include "tablecommand.h"

#include <sstream>

#include "batchcommand.h"
#include "matherror.h"
#include "spreadtable.h"
#include "tableoptions.h"
#include "tablewriter.h"

namespace quorvane {

namespace {

// What went wrong, for someone who has not met the class names.
const char* MathErrorWords(const EMathError& error) {
  if (dynamic_cast<const EOverflow*>(&error)) return "a result is too large";
  if (dynamic_cast<const EUnderflow*>(&error)) return "a result is too small";
  if (dynamic_cast<const EZeroDivide*>(&error)) return "a calculation divides by zero";
  if (dynamic_cast<const EInvalidOp*>(&error)) return "a calculation has no result for these values";
  return "a calculation failed";
}

}  // namespace

std::string TableCommand::BuildTable(const TableOptions& options, const RegionalSettings& regional) {
  SpreadInputs inputs = options.inputs;
  inputs.regional = regional;
  SpreadGrid grid;
  SpreadTable::WriteSampleLayout(inputs.mode, grid);
  SpreadTable::Build(inputs, grid, nullptr);
  return TableWriter::Write(grid, options.format);
}

std::string TableCommand::MathErrorMessage(const EMathError& error) {
  std::string message = "valid results cannot be calculated: ";
  message += MathErrorWords(error);
  message += " (";
  message += error.ClassName();
  if (const auto& cell = error.Cell()) {
    message += " at cell (" + std::to_string(cell->col) + ", " + std::to_string(cell->row) + ")";
  }
  return message + ")";
}

TableCommand::Result TableCommand::Run(const std::vector<std::string>& args, const RegionalSettings& regional) {
  std::istringstream nothing;
  return Run(args, regional, nothing);
}

TableCommand::Result TableCommand::Run(const std::vector<std::string>& args, const RegionalSettings& regional,
                                       std::istream& standardInput) {
  Result result;
  try {
    const TableOptions options = TableOptionsParser::Parse(args);
    if (options.help) {
      result.out = TableOptionsParser::HelpText();
    } else if (options.version) {
      result.out = TableOptionsParser::VersionText();
    } else if (options.batchFile) {
      result = BatchCommand::Run(options, regional, standardInput);
    } else {
      result.out = BuildTable(options, regional);
    }
  } catch (const UsageError& error) {
    result = {kUsage, {}, std::string(error.what()) + "\n"};
  } catch (const EMathError& error) {
    result = {kMathError, {}, "quorvane-table: " + MathErrorMessage(error) + "\n"};
  } catch (const std::exception& error) {
    result = {kFailure, {}, std::string("quorvane-table: ") + error.what() + "\n"};
  }
  return result;
}

}  // namespace quorvane
