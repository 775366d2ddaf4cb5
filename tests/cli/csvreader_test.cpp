// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "csvreader.h"

using quorvane::CsvReader;

namespace {

using Records = std::vector<std::vector<std::string>>;

// Feeds CSV texts to CsvReader and compares the records it splits off with the expected ones. A
// case pairs a text with its records; readAll drains a fresh reader and the parameterised test
// compares the two. The unclosed quote has a test of its own, because readAll expects that flag to
// be off on every record.
struct CsvCase {
  const char* name;
  std::string text;
  Records records;
};

// The loop ends on the first false result from next(). The flag check is an EXPECT because gtest's
// ASSERT macros cannot be used in a function that returns a value.
Records readAll(const std::string& text) {
  CsvReader reader(text);
  Records records;
  while (const auto record = reader.next()) {
    EXPECT_FALSE(record->unclosedQuote);
    records.push_back(record->fields);
  }
  return records;
}

class CsvReaderTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderTest, Records) { EXPECT_EQ(readAll(GetParam().text), GetParam().records); }

// In StrayQuotesKept a quote inside an unquoted field is plain text, while text after a closing
// quote joins the field, so "c"d gives cd. The last argument turns name into the test's suffix,
// which gtest wants unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CsvReaderTest,
                         testing::Values(CsvCase{"Lf", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
                                         CsvCase{"CrLf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
                                         CsvCase{"Cr", "a,b\r1,2", {{"a", "b"}, {"1", "2"}}},
                                         CsvCase{"NoFinalBreak", "a\n1", {{"a"}, {"1"}}},
                                         CsvCase{"EmptyFields", ",x,\n,,\n", {{"", "x", ""}, {"", "", ""}}},
                                         CsvCase{"QuotedComma", "\"150,000\",2\n", {{"150,000", "2"}}},
                                         CsvCase{"DoubledQuote", "\"say \"\"hi\"\"\",\"\"\n", {{"say \"hi\"", ""}}},
                                         CsvCase{"BreakInQuotes", "\"a\r\nb\",c\r\nd\r\n", {{"a\r\nb", "c"}, {"d"}}},
                                         CsvCase{"EmptyLinesSkipped", "\n\r\na\n\n\r\n1\n\n", {{"a"}, {"1"}}},
                                         CsvCase{"ByteOrderMark", "\xEF\xBB\xBFloan\n5\n", {{"loan"}, {"5"}}},
                                         CsvCase{"StrayQuotesKept", "a\"b,\"c\"d\n", {{"a\"b", "cd"}}},
                                         CsvCase{"Blanks", " a , b \n", {{" a ", " b "}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The quote before 2 swallows the comma and both line breaks after it, so the second record is the
// last and its second field holds the rest of the text.
TEST(CsvReader, UnclosedQuoteRunsToTheEnd) {
  CsvReader reader("a,b\n1,\"2\n3,4\n");
  ASSERT_TRUE(reader.next());
  const auto record = reader.next();
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->unclosedQuote);
  EXPECT_EQ(record->fields, (std::vector<std::string>{"1", "2\n3,4\n"}));
  EXPECT_FALSE(reader.next());
}

}  // namespace
