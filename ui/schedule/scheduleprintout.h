// SPDX-License-Identifier: MIT
#pragma once
// What a printed payment schedule shows: the heading lines, the columns
// with the texts their widths have to hold, the rows, written as they are
// printed, and the closing lines. The window fills it from what it shows;
// it is used while the window is there.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "chartrenderer.h"
#include "columnfit.h"

struct SchedulePrintout {
  enum class Line { Payment, YearTotal, Total };

  struct Column {
    QString caption;
    bool rightAligned = false;
    QList<ColumnFit::Sample> samples;  // as wide as the widest of the column
  };

  QString title;
  QStringList headingLines;  // the four values, the terms, the extra and the first payment
  QList<Column> columns;
  int rowCount = 0;
  std::function<QStringList(int row)> row;  // a row's texts in column order
  std::function<Line(int row)> line;        // its kind
  QStringList closingLines;                 // the totals and the savings

  // The chart on a page of its own after the table, when it is to be printed.
  std::optional<ChartRenderer> chart;
};
