// SPDX-License-Identifier: MIT
#pragma once
// What the chart tells about the month under the pointer: the month, each
// curve's balance and the interest paid so far, and for a single schedule
// the interest and principal of that loan year. Rows of up to three cells;
// the first is a caption, the others amounts.

#include <QCoreApplication>
#include <QStringList>
#include <vector>

class ChartData;
class ChartFormat;

struct ChartReadout {
  Q_DECLARE_TR_FUNCTIONS(ChartReadout)

 public:
  struct Row {
    QStringList cells;
    int curve = -1;  // the curve whose swatch leads the row, or -1
    bool heading = false;
  };
  std::vector<Row> rows;

  static ChartReadout of(const ChartData& data, const ChartFormat& format, int month);
  // Rows on lines, cells apart by tabs.
  QString text() const;
  // The rows as sentences for a screen reader, each figure after its
  // caption: "March 2027. Balance $149,739.21. …".
  QString spokenText() const;
};
