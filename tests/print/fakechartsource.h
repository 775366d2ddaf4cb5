// SPDX-License-Identifier: MIT
#pragma once
// A calculator window as the payment chart sees it: the payment table of the
// default inputs, with the grid's leading blanks.

#include <QStringList>
#include <set>
#include <vector>

#include "matherror.h"
#include "paymentchartsource.h"

// Answers the chart's questions from public fields that a test can change before printing, and
// fills a grid of 12 rows and 8 columns in its constructor. It also records which rows were asked
// for, so a test can see how far the chart reads.
class FakeChartSource : public PaymentChartSource {
 public:
  quorvane::CalcMode calcMode = quorvane::CalcMode::Payment;
  double loan = 100000;
  double years = 30;
  double rate = 8.75;
  double payment = 786.7;
  bool paymentNotANumber = false;
  quorvane::RegionalSettings regionalSettings;
  std::vector<QStringList> grid;
  // Mutable because gridCell, which fills it, is const.
  mutable std::set<int> rowsRead;

  FakeChartSource() {
    QStringList header{QStringLiteral(" Loan / Rate")};
    for (const char* rate : {"8%", "8.25%", "8.5%", "8.75%", "9%", "9.25%", "9.5%"})
      header << QStringLiteral("  ") + QString::fromLatin1(rate);
    grid.push_back(header);
    for (int row = 1; row <= 11; ++row) {
      QStringList line{QStringLiteral(" $%1,000").arg(94 + row)};
      // Row 1, column 1 becomes $712.12. The steps of 9 and 13 keep the 77 amounts different, so
      // an amount found on a page points to one cell.
      for (int col = 1; col <= 7; ++col)
        line << QStringLiteral(" $%1.%2").arg(690 + 9 * row + 13 * col).arg(10 + row + col);
      grid.push_back(line);
    }
  }

  quorvane::CalcMode mode() const override { return calcMode; }
  int gridRowCount() const override { return int(grid.size()); }
  QString gridCell(int col, int row) const override {
    // Noted before the read, so a row past the end is recorded even though at() then throws.
    rowsRead.insert(row);
    return grid.at(std::size_t(row)).at(col);
  }
  double inputValue(quorvane::Quantity quantity) const override {
    switch (quantity) {
      case quorvane::Quantity::Loan: return loan;
      case quorvane::Quantity::Years: return years;
      case quorvane::Quantity::Rate: return rate;
      case quorvane::Quantity::Payment: break;
    }
    // Only the payment gets this far; the other quantities have already returned. The error stands
    // for an input field whose text is not a number.
    if (paymentNotANumber) throw quorvane::EConvertError("'12a' is not a valid floating point value");
    return payment;
  }
  quorvane::RegionalSettings regional() const override { return regionalSettings; }
};
