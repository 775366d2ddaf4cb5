// SPDX-License-Identifier: MIT
// The schedule's column table: what each kind of line shows in each column,
// which columns a window shows, and the width rule, checked against the
// widest text of every line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "schedulecolumns.h"

using quorvane::FormattedCellStyle;
using quorvane::PaymentSchedule;
using quorvane::PlainCellStyle;
using quorvane::RegionalSettings;
using quorvane::ScheduleColumn;
using quorvane::ScheduleColumns;
using quorvane::ScheduleLine;
using quorvane::ScheduleLines;
using quorvane::ScheduleTerms;

namespace {

ScheduleTerms termsOf(const char* loan, const char* rate, int months, const char* payment, const char* extra = "") {
  return ScheduleTerms::fromTexts(loan, rate, months, payment, extra, {2026, 1});
}

std::vector<std::string> textsOf(const ScheduleLine& line, const quorvane::CellStyle& style) {
  std::vector<std::string> texts;
  for (const auto& column : ScheduleColumns::all()) texts.push_back(ScheduleColumns::text(column, line, style));
  return texts;
}

std::size_t codePoints(const std::string& text) {
  return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The loan of the golden schedule-extra.txt.
TEST(ScheduleColumns, EachKindOfLineFillsTheColumnsItsWay) {
  const PaymentSchedule schedule(termsOf("10000", "6", 24, "443.21", "50"));
  const ScheduleLines lines(schedule);
  const FormattedCellStyle style(RegionalSettings::unitedStates());
  ASSERT_EQ(lines.size(), schedule.rows().size() + 1);
  using Texts = std::vector<std::string>;
  EXPECT_EQ(textsOf(lines.at(0), style),
            (Texts{"1", "2026-01", "$443.21", "$50.00", "$443.21", "$50.00", "$9,556.79"}));
  EXPECT_EQ(textsOf(lines.at(12), style),
            (Texts{"Year 1", "", "$5,318.52", "$451.27", "$5,467.25", "$600.00", "$4,532.75"}));
  EXPECT_EQ(textsOf(lines.at(lines.size() - 1), style),
            (Texts{"Total", "", "$9,520.61", "$570.61", "$10,000.00", "$1,050.00", ""}));
  EXPECT_EQ(textsOf(lines.at(0), PlainCellStyle()),
            (Texts{"1", "2026-01", "443.21", "50.00", "443.21", "50.00", "9556.79"}));
}

TEST(ScheduleColumns, TheExtraColumnIsShownWithAnExtraPaymentOnly) {
  const auto ids = [](const ScheduleTerms& terms) {
    std::vector<ScheduleColumn> shown;
    for (const auto* column : ScheduleColumns::shown(terms)) shown.push_back(column->id);
    return shown;
  };
  using enum ScheduleColumn;
  EXPECT_EQ(ids(termsOf("10000", "6", 24, "443.21")),
            (std::vector{Number, Month, Payment, Interest, Principal, Balance}));
  EXPECT_EQ(ids(termsOf("10000", "6", 24, "443.21", "0.01")),
            (std::vector{Number, Month, Payment, Interest, Principal, Extra, Balance}));
  EXPECT_EQ(ScheduleColumns::all().size(), std::size_t(quorvane::kScheduleColumns));
}

// For every column and kind of line the widest sample is as wide as the
// widest text of all the lines of that kind, also where the amounts grow
// by a digit late in a long schedule or the currency sign goes after them.
TEST(ScheduleColumns, WidthSamplesAreAsWideAsTheWidestLine) {
  const ScheduleTerms cases[] = {
      termsOf("150000", "8.75", 360, "1180.05"),
      termsOf("150000", "8.75", 360, "1180.05", "200"),
      termsOf("999999", "0.5", 11988, "95"),  // a balloon: the balance grows to millions
      termsOf("5000", "12", 11988, "50.01"),  // 999 years, paid off early
      termsOf("100", "0", 3, "40"),
  };
  const RegionalSettings regionals[] = {RegionalSettings::unitedStates(), {",", ".", "\xE2\x82\xAC", 3, 8}};
  for (const ScheduleTerms& terms : cases) {
    const PaymentSchedule schedule(terms);
    const ScheduleLines lines(schedule);
    for (const RegionalSettings& regional : regionals) {
      const FormattedCellStyle style(regional);
      for (const auto& column : ScheduleColumns::all()) {
        for (const auto kind :
             {ScheduleLine::Kind::Payment, ScheduleLine::Kind::YearTotal, ScheduleLine::Kind::Total}) {
          std::size_t widest = 0;
          for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines.at(i).kind == kind)
              widest = std::max(widest, codePoints(ScheduleColumns::text(column, lines.at(i), style)));
          }
          std::size_t sampled = 0;
          for (const auto& sample : ScheduleColumns::widthSamples(column, lines, style)) {
            if (sample.kind == kind) sampled = std::max(sampled, codePoints(sample.text));
          }
          EXPECT_EQ(sampled, widest) << column.fieldName << " " << int(kind) << " months " << terms.months;
        }
      }
    }
  }
}

}  // namespace
