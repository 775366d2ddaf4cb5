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

namespace {

// Flushes out before anything goes to err, so that where both end in the same place the message
// comes after the output. Empty texts are not written, and the status is passed through unchanged.
int written(const CommandResult& result, OutputWriter& out, OutputWriter& err) {
  if (!result.out.empty()) out.write(result.out);
  out.flush();
  if (!result.err.empty()) err.write(result.err);
  err.flush();
  return result.status;
}

}  // namespace

int TableCommand::run(const std::vector<std::string>& args, const RegionalSettings& regional, ByteSource& standardInput,
                      OutputWriter& out, OutputWriter& err) {
  // Both requests are looked for before TableOptionsParser sees the arguments, as its list of
  // options has neither --compare nor --schedule.
  if (CompareCommand::isCompareRequest(args)) {
    return CompareCommand::run(args, regional, standardInput, ScheduleCommand::monthAfterToday(), out, err);
  }
  if (ScheduleOptionsParser::isScheduleRequest(args)) {
    return written(ScheduleCommand::run(args, regional, ScheduleCommand::monthAfterToday()), out, err);
  }
  Result result;
  try {
    const TableOptions options = TableOptionsParser::parse(args);
    // The order of these tests is the precedence: help, then version, then a batch, then a single
    // table.
    if (options.help) {
      result.out = TableOptionsParser::helpText();
    } else if (options.version) {
      result.out = TableOptionsParser::versionText();
    } else if (options.batchFile) {
      // A batch writes to out and err itself, so its status is returned directly and written() is
      // skipped.
      return BatchCommand::run(options, regional, standardInput, out, err);
    } else {
      result.out = SingleTable::build(options, regional);
    }
  } catch (const UsageError& error) {
    // UsageError is a std::runtime_error, so this handler must stay ahead of the one for
    // std::exception, or a bad argument would end with kFailure instead of kUsage.
    result = {kUsage, {}, std::string(error.what()) + "\n"};
  } catch (const EMathError& error) {
    result = {kMathError, {}, "quorvane-table: " + SingleTable::mathErrorMessage(error) + "\n"};
  } catch (const std::exception& error) {
    result = {kFailure, {}, std::string("quorvane-table: ") + error.what() + "\n"};
  }
  return written(result, out, err);
}

TableCommand::Result TableCommand::run(const std::vector<std::string>& args, const RegionalSettings& regional) {
  // An empty stream takes the place of standard input, so a read meets its end at once.
  std::istringstream nothing;
  return run(args, regional, nothing);
}

TableCommand::Result TableCommand::run(const std::vector<std::string>& args, const RegionalSettings& regional,
                                       std::istream& standardInput) {
  Result result;
  ByteSource input(standardInput);
  // The writers are built on the strings of result, so the texts collect there while the streaming
  // overload runs, and only the status is left to assign.
  OutputWriter out(result.out);
  OutputWriter err(result.err);
  result.status = run(args, regional, input, out, err);
  return result;
}

}  // namespace quorvane
