// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "valueecho.h"

using quorvane::ValueEcho;

namespace {

// Checks that ValueEcho::echo turns a value into text that can be shown in a message. The table
// covers escaping: control characters and bytes that are not valid UTF-8 become visible escapes,
// while valid text passes. A second test covers the length limit, which counts characters rather
// than bytes.
struct EchoCase {
  std::string value;
  std::string echo;
};

class ValueEchoTest : public testing::TestWithParam<EchoCase> {};

TEST_P(ValueEchoTest, EscapesWhatATerminalWouldActOn) { EXPECT_EQ(ValueEcho::echo(GetParam().value), GetParam().echo); }

// The nul case passes its length, since a bare literal would end at the zero byte. C2 9B is valid
// UTF-8 for a control character and is escaped by code point, a lone 9B by byte. Backslashes are
// doubled, so a typed \x1b cannot look like an escaped byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueEchoTest,
    testing::Values(EchoCase{"150000", "150000"}, EchoCase{"", ""}, EchoCase{"a\tb\nc\rd", "a\\tb\\nc\\rd"},
                    EchoCase{"\x1b[31mred", "\\x1b[31mred"}, EchoCase{std::string("nul\0in", 6), "nul\\x00in"},
                    EchoCase{"del\x7f", "del\\x7f"}, EchoCase{"back\\slash", "back\\\\slash"},
                    EchoCase{"\xE2\x82\xAC 5 \xC3\xA9", "\xE2\x82\xAC 5 \xC3\xA9"},  // UTF-8 passes
                    EchoCase{"c1\xC2\x9B", "c1\\u009b"},                             // 8-bit CSI
                    EchoCase{"lone\x9b", "lone\\x9b"},                               // not UTF-8
                    EchoCase{"cut\xE2\x82", "cut\\xe2\\x82"},                        // truncated sequence
                    EchoCase{"\xED\xA0\x80", "\\xed\\xa0\\x80"},                     // a surrogate
                    EchoCase{"\xC0\xAF", "\\xc0\\xaf"}));                            // overlong

// Skips continuation bytes, those of the form 10xxxxxx, so E2 82 AC counts as one.
std::size_t chars(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

TEST(ValueEcho, LongValuesAreCutToTheLimit) {
  const std::string fits(ValueEcho::kMaxChars, 'x');
  EXPECT_EQ(ValueEcho::echo(fits), fits);

  const std::string echo = ValueEcho::echo(fits + "y");
  EXPECT_EQ(chars(echo), ValueEcho::kMaxChars);
  EXPECT_EQ(echo, std::string(ValueEcho::kMaxChars - 3, 'x') + "...");

  // Multi-byte characters count once, and an escape is never split.
  const std::string controls = ValueEcho::echo(std::string(300, '\x01'));
  // Each \x01 takes four characters, so whole escapes need not fill the limit exactly; hence at
  // most, not equal.
  EXPECT_LE(chars(controls), ValueEcho::kMaxChars);
  EXPECT_EQ(controls.substr(controls.size() - 7), "\\x01...");
  std::string wide;
  for (int i = 0; i < 250; ++i) wide += "\xE2\x82\xAC";
  EXPECT_EQ(chars(ValueEcho::echo(wide)), ValueEcho::kMaxChars);
}

}  // namespace
