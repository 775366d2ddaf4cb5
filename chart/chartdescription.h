// SPDX-License-Identifier: MIT
#pragma once
// A chart in a few sentences for a screen reader: where each balance starts
// and ends, when the loan is paid off and how much interest it costs in
// all. The table beside the chart holds the figures month by month.

#include <QCoreApplication>
#include <QString>

class ChartData;
class ChartFormat;

class ChartDescription {
  Q_DECLARE_TR_FUNCTIONS(ChartDescription)

 public:
  static QString of(const ChartData& data, const ChartFormat& format);
};
