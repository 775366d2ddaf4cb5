// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "outputwriter.h"

using quorvane::OutputWriter;

namespace {

// Checks that OutputWriter::writeAll returns an empty string once the whole text is written, and
// the system's reason when the stream fails. Success is tried on a temporary file, whose end
// position must equal the text's length; the failures run as a table of device files and open
// modes.
TEST(OutputWriter, WholeTextReachesAWorkingStream) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const std::string text(100000, 'x');
  EXPECT_EQ(OutputWriter::writeAll(file, text), "");
  EXPECT_EQ(std::ftell(file), static_cast<long>(text.size()));
  std::fclose(file);
}

struct FailingStream {
  const char* name;
  const char* path;
  const char* mode;
  const char* reason;
};

class OutputWriterFailure : public testing::TestWithParam<FailingStream> {};

// Small texts stay in the stream's buffer until the flush, which must fail too.
TEST_P(OutputWriterFailure, SaysWhy) {
  const auto& stream = GetParam();
  // Not every platform has these devices, so a missing one skips the case instead of failing it.
  if (!std::filesystem::exists(stream.path)) GTEST_SKIP() << stream.path << " is missing";
  std::FILE* file = std::fopen(stream.path, stream.mode);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(OutputWriter::writeAll(file, "a table\n"), stream.reason);
  std::fclose(file);
}

// /dev/full can be opened but refuses the data with ENOSPC; /dev/null is opened for reading, so
// writing to it fails with EBADF.
INSTANTIATE_TEST_SUITE_P(Cases, OutputWriterFailure,
                         testing::Values(FailingStream{"FullDevice", "/dev/full", "w", "No space left on device"},
                                         FailingStream{"ReadOnly", "/dev/null", "r", "Bad file descriptor"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
