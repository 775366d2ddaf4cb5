// SPDX-License-Identifier: MIT
// The numbers and strings of quorvane-table's JSON as a reader gets them.
#include <gtest/gtest.h>

#include <string>

#include "jsontext.h"

using quorvane::Extended;
using quorvane::JsonText;

namespace {

struct MoneyCase {
  Extended value;
  const char* text;
};

// The held value is rounded, not its nearest short decimal: 2.675 as a
// double lies below the half and rounds down.
TEST(JsonText, MoneyIsTheHeldValueToTheCent) {
  const MoneyCase cases[] = {
      {1180.0499999L, "1180.05"},
      {0.125L, "0.13"},
      {-0.125L, "-0.13"},
      {static_cast<double>(2.675), "2.67"},
      {static_cast<double>(1180.045), "1180.05"},
      {-0.001L, "0.00"},
      {0, "0.00"},
      {7, "7.00"},
      {78670040560.4321L, "78670040560.43"},
      {1e20L, "100000000000000000000.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonText::money(c.value), c.text) << c.text;
  EXPECT_EQ(JsonText::cents(-5), "-0.05");
  EXPECT_EQ(JsonText::cents(118005), "1180.05");
  EXPECT_EQ(JsonText::money(1.0L / 0.0L), "null");
}

TEST(JsonText, OtherNumbersWithoutNoise) {
  EXPECT_EQ(JsonText::number(Extended{8.75L} - 3 * Extended{0.1L}), "8.45");
  EXPECT_EQ(JsonText::number(Extended{1} / 3), "0.333333333333");
  EXPECT_EQ(JsonText::number(Extended{360}), "360");
  EXPECT_EQ(JsonText::number(Extended{-0.0L}), "0");
  EXPECT_EQ(JsonText::number(Extended{2.5e22L}), "2.5e+22");
  EXPECT_EQ(JsonText::number(786.7), "786.7");
  EXPECT_EQ(JsonText::number(1e-300), "1e-300");
}

TEST(JsonText, StringsEscapeWhatJsonMust) {
  EXPECT_EQ(JsonText::quoted("say \"8%\"\\\n\t\x1b\x7f"), "\"say \\\"8%\\\"\\\\\\n\\t\\u001b\\u007f\"");
  EXPECT_EQ(JsonText::quoted("95.000 \xE2\x82\xAC"), "\"95.000 \xE2\x82\xAC\"");
}

}  // namespace
