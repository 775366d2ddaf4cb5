// SPDX-License-Identifier: MIT
#include "chartreadout.h"

#include <algorithm>

#include "chartdata.h"
#include "chartformat.h"

namespace {

// A curve not yet started shows no figures; a repaid one its end.
QStringList figures(const BalanceCurve& curve, const ChartFormat& format, int month) {
  // The start month lies before the first payment, so it counts as not yet started. Two empty
  // strings keep the number of cells, so that the columns still line up.
  if (curve.points.empty() || month <= curve.startMonth) return {QString(), QString()};
  const ChartPoint* point = curve.pointAt(month);
  // The months before the first payment are ruled out above, so nullptr here means that the loan
  // is over and its last point still holds.
  const ChartPoint& shown = point ? *point : curve.points.back();
  return {format.amount(shown.balanceCents), format.amount(shown.interestCents)};
}

}  // namespace

// Builds the rows in one of two shapes. One curve gives a heading with the month alone, then a
// caption and an amount in each row; several give a heading of three captions, then a row for each
// curve.
ChartReadout ChartReadout::of(const ChartData& data, const ChartFormat& format, int month) {
  ChartReadout readout;
  if (data.isEmpty()) return readout;
  const QString date = format.monthOfOrdinal(month);
  if (data.curves.size() == 1) {
    const QStringList shown = figures(data.curves.front(), format, month);
    readout.rows.push_back({{date}, -1, true});
    readout.rows.push_back({{tr("Balance"), shown.value(0)}});
    readout.rows.push_back({{tr("Interest paid so far"), shown.value(1)}});
  } else {
    readout.rows.push_back({{date, tr("Balance"), tr("Interest paid so far")}, -1, true});
    for (std::size_t k = 0; k < data.curves.size(); ++k) {
      readout.rows.push_back({QStringList{data.curves[k].label} + figures(data.curves[k], format, month), int(k)});
    }
  }
  const auto year = std::find_if(data.years.begin(), data.years.end(), [month](const YearBar& bar) {
    return month >= bar.firstMonth && month <= bar.lastMonth;
  });
  // Both ends belong to a year, so the month of its last payment still finds it. Without yearly
  // bars, as in a comparison, nothing is added.
  if (year != data.years.end()) {
    readout.rows.push_back({{tr("Interest in loan year %1").arg(year->year), format.amount(year->interestCents)}});
    readout.rows.push_back({{tr("Principal in loan year %1").arg(year->year), format.amount(year->principalCents)}});
  }
  return readout;
}

QString ChartReadout::text() const {
  QStringList lines;
  for (const Row& row : rows) lines << row.cells.join(u'\t');
  return lines.join(u'\n');
}

QString ChartReadout::spokenText() const {
  QStringList sentences;
  // Points into rows, which stay unchanged throughout the loop.
  const Row* header = nullptr;
  for (const Row& row : rows) {
    if (row.heading) {
      header = &row;
      // Only the first cell is spoken here; further captions are spoken with the figures below
      // them.
      sentences << row.cells.value(0);
      continue;
    }
    // Under a heading of captions, each figure goes with its caption.
    const bool captioned = header && header->cells.size() > 1;
    QStringList figures;
    for (qsizetype i = 1; i < row.cells.size(); ++i) {
      if (row.cells[i].isEmpty()) continue;
      // Cell i belongs to caption i of the heading, so a comparison reads "Balance $1,180.05"
      // where a single schedule, with its caption in cell 0, needs the amount alone.
      figures << (captioned ? tr("%1 %2").arg(header->cells.value(i), row.cells[i]) : row.cells[i]);
    }
    if (figures.isEmpty()) {
      // A curve not yet started has only empty figures and is spoken by its label.
      sentences << row.cells.value(0);
    } else if (captioned) {
      sentences << tr("%1: %2").arg(row.cells.value(0), figures.join(QStringLiteral(", ")));
    } else {
      sentences << tr("%1 %2").arg(row.cells.value(0), figures.join(QStringLiteral(", ")));
    }
  }
  return sentences.join(QStringLiteral(". "));
}
