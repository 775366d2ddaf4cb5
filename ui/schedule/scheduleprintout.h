// SPDX-License-Identifier: MIT
#pragma once
// What a printed payment schedule shows, as texts: the heading lines, the
// table with its kind of row, and the closing lines. The window fills it
// from what it shows.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "chartrenderer.h"

struct SchedulePrintout {
  enum class Line { Payment, YearTotal, Total };

  QString title;
  QStringList headingLines;   // the four values, the extra payment
  QStringList header;         // the column captions
  QList<bool> amountColumns;  // which columns line up on the right
  QList<QStringList> rows;
  QList<Line> lines;         // one for each row
  QStringList closingLines;  // the totals and the savings

  // The chart on a page of its own after the table, when it is to be printed.
  std::optional<ChartRenderer> chart;
};
