// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "csvreader.h"

using quorvane::CsvReader;

namespace {

using Records = std::vector<std::vector<std::string>>;

// Checks how the CSV reader cuts text into records and fields, from line endings and quotes to the
// size limit and records longer than one read. A table of cases compares whole texts with the
// records expected of them, using the call that passes over empty lines. The tests after it call
// next() step by step, because they look at the marks on a record: unclosed quote, blank and too
// long.
struct CsvCase {
  const char* name;
  std::string text;
  Records records;
};

// An unclosed quote fails the test here, so a text with one needs a test of its own.
Records readAll(const std::string& text) {
  CsvReader reader(text);
  Records records;
  while (const auto record = reader.nextFilled()) {
    EXPECT_FALSE(record->unclosedQuote);
    records.push_back(record->fields);
  }
  return records;
}

class CsvReaderTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderTest, Records) { EXPECT_EQ(readAll(GetParam().text), GetParam().records); }

// A lone "\r" ends a record too, and the last record needs no line break. A quote inside an
// unquoted field is kept, while text after a closing quote is joined on, so "c"d reads as cd.
// Blanks around fields stay; trimming is left to the caller. The letter after \xBF must not be a
// hex digit, or it would become part of the escape.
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

TEST(CsvReader, UnclosedQuoteRunsToTheEnd) {
  CsvReader reader("a,b\n1,\"2\n3,4\n");
  ASSERT_TRUE(reader.next());
  const auto record = reader.next();
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->unclosedQuote);
  // Once the quote is open, commas and line breaks are plain content up to the end of the text.
  EXPECT_EQ(record->fields, (std::vector<std::string>{"1", "2\n3,4\n"}));
  EXPECT_FALSE(reader.next());
}

// Each empty line is a record of its own, so that rows keep the numbers of
// their lines.
TEST(CsvReader, EmptyLinesAreBlankRecords) {
  CsvReader reader("a\n\n\r\n1\n\n");
  std::vector<bool> blanks;
  while (const auto record = reader.next()) blanks.push_back(record->blank);
  // The break that ends the line "1" makes no blank record; the empty line after it does.
  EXPECT_EQ(blanks, (std::vector<bool>{false, true, true, false, true}));
}

// A record past the limit drops its fields but ends where its line ends, also
// when a quoted field holds the line breaks.
TEST(CsvReader, RecordOverTheLimitIsMarkedAndSkipped) {
  const std::string huge(CsvReader::kMaxRecordBytes, 'x');
  // The first is one byte over the limit, the second hides a line break and a comma in its quotes,
  // and in the third no single field is over, which shows that the limit is for the whole record.
  for (const std::string& record : {huge + "1", "\"" + huge + "\n,\"", "a," + huge}) {
    const std::string text = record + "\r\nnext,1\n";
    CsvReader reader(text);
    const auto first = reader.next();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->tooLong);
    EXPECT_TRUE(first->fields.empty());
    const auto second = reader.next();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->tooLong);
    EXPECT_EQ(second->fields, (std::vector<std::string>{"next", "1"}));
  }
  // Exactly at the limit a record is still taken.
  std::string limit(CsvReader::kMaxRecordBytes, 'y');
  CsvReader reader(limit);
  EXPECT_FALSE(reader.next()->tooLong);
}

// Records that span the reader's buffer, a CRLF split across two reads and a
// quoted field running over the edge read as they would at one go.
TEST(CsvReader, RecordsAcrossReads) {
  // With edge 65536 the "\r" is the last byte of the first 64 KiB and the "\n" the first byte
  // after them. The other two sizes move the break by one byte either way.
  for (std::size_t edge : {65535u, 65536u, 65537u}) {
    std::string text(edge - 1, 'z');
    text += "\r\n\"q\nq\",2\r\n";
    // Longer than 64 KiB by itself and without a line break, so the last record has to be put
    // together from several reads and end with the text.
    text += std::string(70000, 'w');
    CsvReader reader(text);
    EXPECT_EQ(reader.next()->fields.at(0).size(), edge - 1);
    EXPECT_EQ(reader.next()->fields, (std::vector<std::string>{"q\nq", "2"})) << edge;
    EXPECT_EQ(reader.next()->fields.at(0).size(), 70000u);
    EXPECT_FALSE(reader.next());
  }
}

}  // namespace
