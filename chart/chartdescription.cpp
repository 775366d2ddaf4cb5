// SPDX-License-Identifier: MIT
#include "chartdescription.h"

#include <QStringList>
#include <algorithm>

#include "chartdata.h"
#include "chartformat.h"

// Turns a chart's figures into translated sentences joined by single spaces. Whether the data has
// loan years decides the form: with years, the first curve is taken as the schedule and an
// optional second one as the same loan without its prepayments, and the marks are listed by month.
// Without years, each curve gets a sentence of its own under its label. Amounts and months are
// written by the ChartFormat passed in.
QString ChartDescription::of(const ChartData& data, const ChartFormat& format) {
  if (data.isEmpty()) return tr("No schedule to chart.");
  QStringList sentences;
  if (!data.years.empty()) {
    const BalanceCurve& schedule = data.curves.front();
    sentences << tr("The balance goes from %1 to %2 and the loan is paid off in %3, with %4 of interest in all.")
                     .arg(format.amount(schedule.startBalanceCents()), format.amount(schedule.endBalanceCents()),
                          format.monthOfOrdinal(schedule.payoffMonth()), format.amount(schedule.totalInterestCents()));
    if (data.curves.size() > 1) {
      const BalanceCurve& plain = data.curves[1];
      // Only a lump sum changes the wording: a loan whose marks are all rate changes still speaks
      // of the extra payment alone.
      const bool lumps = std::any_of(data.marks.begin(), data.marks.end(),
                                     [](const ChartMark& mark) { return mark.kind == ChartMark::Kind::LumpSum; });
      const QString sentence = lumps
                                   ? tr("Without the prepayments it is paid off in %1, with %2 of interest in all.")
                                   : tr("Without the extra payment it is paid off in %1, with %2 of interest in all.");
      // Both variants of the text have the same two markers, so one call fills either.
      sentences << sentence.arg(format.monthOfOrdinal(plain.payoffMonth()), format.amount(plain.totalInterestCents()));
    }
    sentences << tr("The bars show the interest and principal paid in each loan year.");
    QStringList rates;
    QStringList lumps;
    // The conditional yields one of the two lists itself, not a copy, so each month is appended to
    // the list of its kind and keeps the order of the marks.
    for (const ChartMark& mark : data.marks)
      (mark.kind == ChartMark::Kind::RateChange ? rates : lumps) << format.monthOfOrdinal(mark.month);
    if (!rates.isEmpty())
      sentences << tr("Dashed lines mark the rate changes: %1.").arg(rates.join(QStringLiteral(", ")));
    if (!lumps.isEmpty()) sentences << tr("Dotted lines mark the lump sums: %1.").arg(lumps.join(QStringLiteral(", ")));
    return sentences.join(u' ');
  }
  sentences << tr("The balance of each schedule over time.");
  for (const BalanceCurve& curve : data.curves) {
    // The arg with several strings replaces all five markers in one pass, so a label that itself
    // contains text such as %2 is left as it is.
    sentences << tr("%1: from %2 to %3, paid off in %4, with %5 of interest in all.")
                     .arg(curve.label, format.amount(curve.startBalanceCents()), format.amount(curve.endBalanceCents()),
                          format.monthOfOrdinal(curve.payoffMonth()), format.amount(curve.totalInterestCents()));
  }
  return sentences.join(u' ');
}
