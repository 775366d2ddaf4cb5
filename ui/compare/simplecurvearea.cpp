// SPDX-License-Identifier: MIT
#include "simplecurvearea.h"

#include <QDate>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

// Draws loan balances over time as lines with a legend, and puts the same curves into words for
// assistive technology. The base class's factory is defined here, so whoever calls it gets this
// widget without naming its type. setCurves stores the list, rebuilds the description and asks for
// a repaint. paintEvent then works out both scales from the stored curves on each paint, so no
// cached scale can go stale.
BalanceCurveArea* BalanceCurveArea::create(const quorvane::RegionalSettings& regional, const QLocale& locale,
                                           QWidget* parent) {
  return new SimpleCurveArea(regional, locale, parent);
}

namespace {

// Counts months from year 0 with January as 0, so subtraction gives a distance in months and
// division by 12 gives back the year: March 2024 is 24290, and 24290 / 12 is 2024.
int monthIndex(const quorvane::YearMonth& month) { return month.year * 12 + month.month - 1; }

}  // namespace

SimpleCurveArea::SimpleCurveArea(const quorvane::RegionalSettings& regional, const QLocale& locale, QWidget* parent)
    : BalanceCurveArea(parent), formatter_(regional), locale_(locale) {
  setObjectName(QStringLiteral("balanceCurves"));
  setAccessibleName(tr("Balance over time"));
  setMinimumHeight(120);
  // Gives the widget its "No scenarios" description before setCurves is first called.
  describe();
}

void SimpleCurveArea::setCurves(const QList<BalanceCurve>& curves) {
  curves_ = curves;
  describe();
  update();
}

// Eight colours apart in hue at a middle lightness, seen on a light and on
// a dark palette alike; past eight they come round again darker.
QColor SimpleCurveArea::colour(int index) {
  static const QColor kColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                                    QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                    QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf)};
  // The index must not be negative, as the remainder picks the array element. Index 9 takes the
  // second colour at darker(130), index 17 the same at darker(160).
  const QColor base = kColours[index % 8];
  return index < 8 ? base : base.darker(100 + 30 * (index / 8));
}

// What a screen reader says: each curve's start and payoff.
void SimpleCurveArea::describe() {
  QStringList lines;
  for (const BalanceCurve& curve : curves_) {
    // front() needs at least one balance; a list of only empty curves reads as "No scenarios".
    if (curve.balanceCents.empty()) continue;
    // The first entry is the balance before any payment, so 361 entries mean 360 payments, the
    // last of them 359 months after the first.
    const quorvane::YearMonth last = curve.firstMonth.plusMonths(int(curve.balanceCents.size()) - 2);
    lines << tr("%1: %2, paid off %3")
                 .arg(curve.label, QString::fromStdString(formatter_.amount(curve.balanceCents.front())),
                      locale_.toString(QDate(last.year, last.month, 1), QStringLiteral("MMM yyyy")));
  }
  setAccessibleDescription(lines.isEmpty() ? tr("No scenarios") : lines.join(QStringLiteral("; ")));
}

void SimpleCurveArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  if (curves_.isEmpty()) return;
  int first = monthIndex(curves_.front().firstMonth);
  int last = first;
  // Starting at 1 keeps the division by top below valid when every balance is zero.
  std::int64_t top = 1;
  for (const BalanceCurve& curve : curves_) {
    first = std::min(first, monthIndex(curve.firstMonth));
    last = std::max(last, monthIndex(curve.firstMonth) + int(curve.balanceCents.size()) - 1);
    for (std::int64_t cents : curve.balanceCents) top = std::max(top, cents);
  }
  const QFontMetrics metrics = fontMetrics();
  const QString topText = QString::fromStdString(formatter_.amount(top));
  // Room is kept on the left for the widest amount and above for the legend, four labels a row
  // rounded up: 5 curves take (5 + 3) / 4 = 2 rows.
  const QRect plot =
      rect().adjusted(metrics.horizontalAdvance(topText) + 12, metrics.height() * ((int(curves_.size()) + 3) / 4) + 8,
                      -12, -metrics.height() - 8);
  if (plot.width() < 10 || plot.height() < 10) return;
  painter.setPen(palette().color(QPalette::Text));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.drawText(QRect(0, plot.top() - metrics.height() / 2, plot.left() - 6, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, topText);
  painter.drawText(QRect(0, plot.bottom() - metrics.height() / 2, plot.left() - 6, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(formatter_.amount(0)));
  const auto year = [](int index) { return QString::number(index / 12); };
  painter.drawText(QRect(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()), Qt::AlignLeft, year(first));
  painter.drawText(QRect(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()), Qt::AlignRight, year(last));
  // At least 1, so that curves lying within a single month do not divide by zero.
  const double span = std::max(1, last - first);
  painter.setRenderHint(QPainter::Antialiasing);
  int legendX = plot.left();
  for (int i = 0; i < int(curves_.size()); ++i) {
    const BalanceCurve& curve = curves_[i];
    QPainterPath path;
    const int start = monthIndex(curve.firstMonth) - first;
    for (std::size_t m = 0; m < curve.balanceCents.size(); ++m) {
      // Screen y grows downwards, so the balance is taken off the bottom edge.
      const QPointF at(plot.left() + plot.width() * (start + double(m)) / span,
                       plot.bottom() - plot.height() * double(curve.balanceCents[m]) / double(top));
      m == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    painter.setPen(QPen(colour(i), 2));
    painter.drawPath(path);
    const int legendY = 4 + (i / 4) * metrics.height();
    if (i % 4 == 0) legendX = plot.left();
    painter.drawLine(legendX, legendY + metrics.height() / 2, legendX + 16, legendY + metrics.height() / 2);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(legendX + 20, legendY + metrics.ascent(), curve.label);
    // The 28 covers the 16 pixel sample line, the 4 before the label and 8 before the next entry.
    legendX += 28 + metrics.horizontalAdvance(curve.label);
  }
}
