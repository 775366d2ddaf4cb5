// SPDX-License-Identifier: MIT
#include "chartrenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "chartreadout.h"

namespace {

// Draws a chart with QPainter: the balance curves and, where there are loan years and enough
// height, a panel of yearly bars below them on the same time axis. layOut measures the text for
// the target device and fixes the rectangles and axes; paint hands that layout to the painting
// steps, and monthAt uses one to turn a point back into a month. A layout given to monthAt must
// therefore come from the same area and device as the painting. xOf and yOf are the shared way
// from months and cents to positions.
QFont scaled(const QFont& font, qreal factor, bool bold) {
  QFont result = font;
  // A font is sized either in pixels or in points, and pixelSize() is -1 for one set in points.
  // Pixel sizes are whole and must be above zero, hence the rounding and the lower bound: 13
  // pixels at a factor of 1.3 are 16.9 and become 17.
  if (font.pixelSize() > 0) {
    result.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
  } else {
    result.setPointSizeF(font.pointSizeF() * factor);
  }
  result.setBold(bold);
  return result;
}

QFontMetricsF metricsOf(const QFont& font, QPaintDevice* device) {
  // Measures at the device's resolution where there is one, so that the widths worked out match
  // the text as it is drawn there.
  return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

qreal xOf(const QRectF& plot, const TimeAxis& axis, double month) {
  return plot.left() + axis.fraction(month) * plot.width();
}

qreal yOf(const QRectF& plot, const AmountAxis& axis, double cents) {
  // y grows downwards while amounts grow upwards, so the fraction is taken off the bottom edge: on
  // a plot from 100 to 300, a fraction of 0.25 lies at 250.
  return plot.bottom() - axis.fraction(cents) * plot.height();
}

// The positive parts of a year stack up from zero, negative ones (principal
// that grows the balance) down from it.
std::pair<double, double> barExtent(const YearBar& bar) {
  double up = 0;
  double down = 0;
  // Interest of 500 and principal of -200 give an extent from -200 to 500. paintBars stacks by the
  // same rule, so a change to one needs the other.
  for (const double value : {double(bar.interestCents), double(bar.principalCents)}) {
    (value >= 0 ? up : down) += value;
  }
  return {down, up};
}

}  // namespace

ChartRenderer::ChartRenderer(ChartData data, ChartFormat format, ChartStyle style)
    : data_(std::move(data)), format_(std::move(format)), style_(std::move(style)) {}

QFont ChartRenderer::titleFont() const { return scaled(style_.font, 1.3, true); }

QFont ChartRenderer::captionFont() const { return scaled(style_.font, 1.0, true); }

// The caption is an entry like the others, so that flow places it and may break the line after it.
// layOut measures this same list and paintHeader draws it.
std::vector<ChartRenderer::LegendEntry> ChartRenderer::balanceLegend() const {
  std::vector<LegendEntry> entries{{balanceCaption(), style_.text, Qt::SolidLine, false, true}};
  for (std::size_t k = 0; k < data_.curves.size(); ++k) {
    entries.push_back({data_.curves[k].label, style_.curveColour(int(k)), ChartStyle::curveDash(int(k))});
  }
  return entries;
}

std::vector<ChartRenderer::LegendEntry> ChartRenderer::barsLegend() const {
  return {{barsCaption(), style_.text, Qt::SolidLine, false, true},
          {tr("Interest"), style_.interest, Qt::SolidLine, true},
          {tr("Principal"), style_.principal, Qt::SolidLine, true}};
}

qreal ChartRenderer::entryWidth(const LegendEntry& entry, QPaintDevice* device) const {
  // A caption is drawn in bold and without a swatch, so it is measured that way.
  if (entry.caption) return metricsOf(captionFont(), device).horizontalAdvance(entry.text);
  const QFontMetricsF metrics = metricsOf(style_.font, device);
  // The 2.2 line heights are the room for the swatch; paintHeader indents the text by the same
  // amount, so the two must change together.
  return metrics.height() * 2.2 + metrics.horizontalAdvance(entry.text);
}

// Places the entries from left to right like words in a paragraph, each position relative to the
// header's corner, and puts the height of all lines into *height. layOut calls it to reserve the
// room and paintHeader to draw, which agree only with the same entries, width and device.
std::vector<QPointF> ChartRenderer::flow(const std::vector<LegendEntry>& entries, qreal width, QPaintDevice* device,
                                         qreal* height) const {
  const QFontMetricsF metrics = metricsOf(style_.font, device);
  const qreal line = metrics.height() * 1.3;
  const qreal gap = metrics.height() * 1.2;
  std::vector<QPointF> positions;
  qreal x = 0;
  qreal y = 0;
  for (const LegendEntry& entry : entries) {
    const qreal w = entryWidth(entry, device);
    // With a width of 100 and a gap of 10, entries of 60 and 50 do not fit together, as the second
    // would end at 120. The test of x keeps an entry wider than a whole line from leaving an empty
    // line above it.
    if (x > 0 && x + w > width) {
      x = 0;
      y += line;
    }
    positions.emplace_back(x, y);
    x += w + gap;
  }
  *height = y + line;
  return positions;
}

// Both ends start at zero, so the range includes zero whatever the balances are, and goes below it
// only for a negative balance.
std::pair<double, double> ChartRenderer::balanceRange() const {
  double low = 0;
  double high = 0;
  for (const BalanceCurve& curve : data_.curves) {
    for (const ChartPoint& point : curve.points) {
      low = std::min(low, double(point.balanceCents));
      high = std::max(high, double(point.balanceCents));
    }
  }
  return {low, high};
}

// Takes the stacked extent of each year and not its single figures, since a bar is as high as its
// interest and principal together.
std::pair<double, double> ChartRenderer::barsRange() const {
  double low = 0;
  double high = 0;
  for (const YearBar& bar : data_.years) {
    const auto [down, up] = barExtent(bar);
    low = std::min(low, down);
    high = std::max(high, up);
  }
  return {low, high};
}

// Measures the labels as paintAmountAxis writes them, with the axis's own decimals, since the
// widest decides how far from the left edge the plots begin.
qreal ChartRenderer::labelWidth(const AmountAxis& axis, const QFontMetricsF& metrics) const {
  qreal width = 0;
  for (const double value : axis.values()) {
    width = std::max(width, metrics.horizontalAdvance(format_.axisAmount(value, axis.decimals)));
  }
  return width;
}

// Works in a fixed order: margins and title, the headers' heights, the plots' heights, the amount
// axes for those heights, and only then the widths, because the amount labels are known once their
// axes are. The time axis comes last, as it depends on the width left over.
ChartRenderer::Layout ChartRenderer::layOut(const QRectF& area, QPaintDevice* device) const {
  Layout layout;
  layout.area = area;
  if (data_.isEmpty()) return layout;
  const QFontMetricsF metrics = metricsOf(style_.font, device);
  const qreal line = metrics.height();
  const qreal pad = line * 0.6;
  const QRectF inner = area.adjusted(pad, pad, -pad, -pad);
  qreal top = inner.top();
  if (!data_.title.isEmpty()) {
    // Each line break adds one line in the text's font below the heading, so a title of three
    // lines counts two here.
    const qreal lines = qreal(data_.title.count(u'\n'));
    const qreal height = metricsOf(titleFont(), device).height() + line * lines + line * 0.8;
    layout.title = QRectF(inner.left(), top, inner.width(), height);
    top += height;
  }

  // Heights: each panel a header, half a line, the plot and its time labels.
  qreal balanceHeader = 0;
  qreal barsHeader = 0;
  flow(balanceLegend(), inner.width(), device, &balanceHeader);
  flow(barsLegend(), inner.width(), device, &barsHeader);
  const qreal timeLabels = line * 1.5;
  const qreal room = inner.bottom() - top - balanceHeader - timeLabels - line / 2;
  // What the bars cost besides their plot: the header, the time labels, a line between the panels
  // and half a line below the header. The steps at the end of this method use up the same amounts.
  const qreal barsExtra = barsHeader + timeLabels + line * 1.5;
  // Where the two panels would be too low to read, the balance has it all.
  const bool bars = !data_.years.empty() && room - barsExtra >= line * 10;
  // At least one line high, so that a very low area still gives the balance a plot with some
  // height.
  const qreal plots = std::max<qreal>(line, bars ? room - barsExtra : room);
  // With 500 of room and 100 of extra, the 400 left are split into 240 for the balance and 160 for
  // the bars.
  const qreal balanceHeight = bars ? plots * 0.6 : plots;
  const qreal barsHeight = plots - balanceHeight;
  // One tick for every 2.2 line heights, but two at the least: a plot 250 high with lines of 20
  // asks for 5.
  const auto ticks = [&](qreal height) { return std::max(2, int(height / (line * 2.2))); };
  const auto [balanceLow, balanceHigh] = balanceRange();
  layout.balanceAxis = AmountAxis::covering(balanceLow, balanceHigh, ticks(balanceHeight));
  const auto [barsLow, barsHigh] = barsRange();
  layout.barsAxis = AmountAxis::covering(barsLow, barsHigh, ticks(barsHeight));

  // Widths: the amounts' labels on the left, half a time label on the right.
  qreal labels = labelWidth(layout.balanceAxis, metrics);
  // Both plots share one left edge, so that a month lies at the same x in each; the wider labels
  // decide it.
  if (bars) labels = std::max(labels, labelWidth(layout.barsAxis, metrics));
  const qreal left = inner.left() + labels + line * 0.5;
  // Chooses the label measured as a sample: a span of 25 months takes a year, one of 24 still a
  // month.
  const bool years = data_.lastMonth() - data_.firstMonth() > 24;
  const QString sample =
      years ? format_.year(ChartData::monthOf(data_.lastMonth()).year) : format_.monthOfOrdinal(data_.lastMonth());
  // The label at the right edge is centred on its tick, so half of it has to fit beside the plot.
  const qreal right = inner.right() - metrics.horizontalAdvance(sample) / 2;
  const qreal width = std::max<qreal>(line, right - left);
  // The room a label takes with its spacing, twice its own width for years and 1.4 times for
  // months; how many of these fit into the plot goes to the time axis.
  const qreal timeLabel = metrics.horizontalAdvance(sample) * (years ? 2.0 : 1.4);
  layout.timeAxis = TimeAxis::covering(data_.firstMonth(), data_.lastMonth(), int(width / timeLabel));

  layout.balanceHeader = QRectF(inner.left(), top, inner.width(), balanceHeader);
  top += balanceHeader + line / 2;
  layout.balancePlot = QRectF(left, top, width, balanceHeight);
  top += balanceHeight + timeLabels + line;
  // Without the panel barsPlot stays empty, and that is what paint, monthAt and paintReadout test
  // to tell whether there are bars.
  if (bars) {
    layout.barsHeader = QRectF(inner.left(), top, inner.width(), barsHeader);
    top += barsHeader + line / 2;
    layout.barsPlot = QRectF(left, top, width, barsHeight);
  }
  return layout;
}

void ChartRenderer::paint(QPainter& painter, const QRectF& area, std::optional<int> readoutMonth) const {
  painter.save();
  // Intersecting keeps a clip the caller has already set on the painter.
  painter.setClipRect(area, Qt::IntersectClip);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(area, style_.background);
  painter.setFont(style_.font);
  if (data_.isEmpty()) {
    paintEmpty(painter, area);
    // The early return needs its own restore, to match the save above and give the caller's
    // painter back as it was.
    painter.restore();
    return;
  }
  const Layout layout = layOut(area, painter.device());
  if (!layout.title.isEmpty()) paintTitle(painter, layout.title);
  paintHeader(painter, layout.balanceHeader, balanceLegend());
  paintAmountAxis(painter, layout.balancePlot, layout.balanceAxis);
  paintTimeAxis(painter, layout.balancePlot, layout.timeAxis);
  if (!layout.barsPlot.isEmpty()) {
    paintHeader(painter, layout.barsHeader, barsLegend());
    paintAmountAxis(painter, layout.barsPlot, layout.barsAxis);
    paintTimeAxis(painter, layout.barsPlot, layout.timeAxis);
    paintBars(painter, layout);
  }
  // Drawn after the axes so that the grid lies under the curves; the marks and the readout follow
  // and lie above them.
  paintCurves(painter, layout);
  paintMarks(painter, layout);
  // A month outside the payments is moved to the nearest one, so that the line stays within the
  // plot.
  if (readoutMonth) paintReadout(painter, layout, clampedMonth(*readoutMonth));
  painter.restore();
}

// The first line in the title's font, the others in the text's; a line
// wider than the chart ends in an ellipsis.
void ChartRenderer::paintTitle(QPainter& painter, const QRectF& area) const {
  painter.setPen(style_.text);
  qreal top = area.top();
  const QStringList lines = data_.title.split(u'\n');
  for (qsizetype k = 0; k < lines.size(); ++k) {
    const QFont font = k == 0 ? titleFont() : style_.font;
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    painter.drawText(QRectF(area.left(), top, area.width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(lines[k], Qt::ElideRight, area.width()));
    top += metrics.height();
  }
  // The axes' labels are written in whatever font the painter holds, so the text's font is put
  // back.
  painter.setFont(style_.font);
}

void ChartRenderer::paintEmpty(QPainter& painter, const QRectF& area) const {
  painter.setPen(style_.axis);
  painter.drawText(area, Qt::AlignCenter, tr("No schedule to chart"));
}

void ChartRenderer::paintHeader(QPainter& painter, const QRectF& header,
                                const std::vector<LegendEntry>& entries) const {
  const QFontMetricsF metrics(style_.font, painter.device());
  qreal height = 0;
  const std::vector<QPointF> positions = flow(entries, header.width(), painter.device(), &height);
  const qreal line = metrics.height();
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const LegendEntry& entry = entries[k];
    const QPointF at = header.topLeft() + positions[k];
    const QRectF row(at.x(), at.y(), header.right() - at.x(), line);
    if (entry.caption) {
      painter.setFont(captionFont());
      painter.setPen(style_.text);
      painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
      painter.setFont(style_.font);
      continue;
    }
    const qreal middle = row.center().y();
    if (entry.filled) {
      painter.fillRect(QRectF(at.x() + line * 0.5, middle - line * 0.35, line * 0.7, line * 0.7), entry.colour);
    } else {
      QPen pen(entry.colour, std::max(1.5, line * 0.15), entry.dash, Qt::FlatCap);
      painter.setPen(pen);
      // The sample is 1.8 line heights long and the text begins at 2.2, which leaves 0.4 between
      // them.
      painter.drawLine(QPointF(at.x(), middle), QPointF(at.x() + line * 1.8, middle));
    }
    painter.setPen(style_.text);
    painter.drawText(row.adjusted(line * 2.2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entry.text);
  }
}

void ChartRenderer::paintAmountAxis(QPainter& painter, const QRectF& plot, const AmountAxis& axis) const {
  const QFontMetricsF metrics(style_.font, painter.device());
  const qreal line = metrics.height();
  for (const double value : axis.values()) {
    const qreal y = yOf(plot, axis, value);
    // Zero is set apart by the axis colour, since with negative amounts it lies inside the plot
    // and not on its lower edge.
    painter.setPen(QPen(value == 0 ? style_.axis : style_.grid, 1));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(style_.text);
    // A box much wider than a usual label, ending 0.4 of a line before the plot, so that the
    // labels line up on the right. layOut keeps half a line free there.
    const QRectF label(plot.left() - line * 20, y - line / 2, line * 20 - line * 0.4, line);
    painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, format_.axisAmount(value, axis.decimals));
  }
  painter.setPen(QPen(style_.axis, 1));
  painter.drawLine(plot.topLeft(), plot.bottomLeft());
}

void ChartRenderer::paintTimeAxis(QPainter& painter, const QRectF& plot, const TimeAxis& axis) const {
  const QFontMetricsF metrics(style_.font, painter.device());
  const qreal line = metrics.height();
  for (const int month : axis.ticks) {
    const qreal x = xOf(plot, axis, month);
    painter.setPen(QPen(style_.grid, 1));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(QPen(style_.axis, 1));
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + line * 0.3));
    const QString text = axis.years ? format_.year(ChartData::monthOf(month).year) : format_.monthOfOrdinal(month);
    painter.setPen(style_.text);
    // The box reaches five lines to either side of the tick, which centres the label under it.
    painter.drawText(QRectF(x - line * 5, plot.bottom() + line * 0.3, line * 10, line), Qt::AlignHCenter | Qt::AlignTop,
                     text);
  }
  painter.setPen(QPen(style_.axis, 1));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

namespace {

// The values last worked out for a few points of a curve, by index.
class Recent {
 public:
  // Gives the kept value when the point is among the last four worked out, else calls work and
  // overwrites the oldest entry. Entries are told apart by the index alone, so one object may
  // serve only one curve, one layout and one kind of value.
  template <typename Work>
  qreal of(std::size_t point, const Work& work) {
    for (const Entry& entry : entries_)
      if (entry.point == point) return entry.value;
    const qreal value = work();
    // next_ only counts up, and the remainder turns it into a place in the ring: with four entries
    // the fifth value goes to index 0 again.
    entries_[next_++ % entries_.size()] = {point, value};
    return value;
  }

 private:
  struct Entry {
    // The largest std::size_t, an index no curve reaches, so an unused entry does not match a real
    // point.
    std::size_t point = std::size_t(-1);
    qreal value = 0;
  };
  std::array<Entry, 4> entries_;
  std::size_t next_ = 0;
};

// The first of the points from..end-1 with the lowest y and the first with
// the highest, as a scan comparing each point's y would find them. y falls
// as the balance grows (or rises, on a plot turned over), so the extremes
// lie at the highest and the lowest balance, found without working out a y
// a point; a balance next to an extreme that shares its y (where a cent is
// less than the rounding of y) sends the column to that scan.
template <typename YAt, typename YOfCents>
std::pair<std::size_t, std::size_t> extremes(const BalanceCurve& curve, std::size_t from, std::size_t end,
                                             const YAt& yAt, const YOfCents& yOfCents) {
  const auto scan = [&] {
    std::size_t lowest = from;
    std::size_t highest = from;
    qreal lowY = yAt(from);
    qreal highY = lowY;
    for (std::size_t q = from + 1; q < end; ++q) {
      const qreal y = yAt(q);
      // The strict comparison keeps the first of equal values, a result that the shorter way below
      // has to reproduce.
      if (y < lowY) {
        lowY = y;
        lowest = q;
      }
      if (y > highY) {
        highY = y;
        highest = q;
      }
    }
    return std::pair{lowest, highest};
  };
  std::size_t most = from;
  std::size_t least = from;
  for (std::size_t q = from + 1; q < end; ++q) {
    const std::int64_t cents = curve.points[q].balanceCents;
    // Strict as in the scan, so that of equal balances the first one is kept.
    if (cents > curve.points[most].balanceCents) most = q;
    if (cents < curve.points[least].balanceCents) least = q;
  }
  const std::int64_t mostCents = curve.points[most].balanceCents;
  const std::int64_t leastCents = curve.points[least].balanceCents;
  const qreal atMost = yAt(most);
  const qreal atLeast = yAt(least);
  // One y for the highest and the lowest balance is one y for them all.
  if (atMost == atLeast) return {from, from};
  // As equal values have returned above, this holds only when a y is not a number, and the scan
  // then decides.
  if (!(atMost < atLeast || atMost > atLeast)) return scan();
  // Tries the balance one cent inside each extreme. If it lands on the same y, an earlier point
  // with a slightly different balance may share that y, and only the scan finds the first of them.
  if (yOfCents(mostCents - 1) == atMost || yOfCents(leastCents + 1) == atLeast) return scan();
  // The pair is ordered by y and not by amount: on an upright plot the highest balance has the
  // lowest y and comes first.
  return atMost < atLeast ? std::pair{most, least} : std::pair{least, most};
}

}  // namespace

// Where several months fall on one column of the device's pixels only the
// first, the lowest, the highest and the last of them are drawn: the line
// looks the same, and a curve of 999 years costs the painter a few points a
// pixel instead of a dozen, which the raster engine would keep buffers for.
QPolygonF ChartRenderer::curveLine(const BalanceCurve& curve, const Layout& layout, qreal pixelsPerUnit) const {
  // A point's x and y are asked for again by the search and by the points
  // drawn: the last few of each are kept.
  Recent recentX;
  // A cache of its own, because x and y of a point would be stored under the same index.
  Recent recentY;
  const auto xAt = [&](std::size_t p) {
    return recentX.of(p, [&] { return xOf(layout.balancePlot, layout.timeAxis, curve.monthOf(p)); });
  };
  const auto yOfCents = [&](std::int64_t cents) { return yOf(layout.balancePlot, layout.balanceAxis, double(cents)); };
  const auto yAt = [&](std::size_t p) { return recentY.of(p, [&] { return yOfCents(curve.points[p].balanceCents); }); };
  // The scale is zero under a quarter turn and negative on a mirrored painter; a unit then counts
  // as a pixel.
  const qreal scale = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  // Rounding down gathers everything on one pixel: at a scale of 2, x values of 10.1 and 10.4 give
  // column 20 and 10.5 gives 21.
  const auto columnOf = [&](std::size_t p) { return std::floor(xAt(p) * scale); };
  const std::size_t count = curve.points.size();
  QPolygonF line;
  const auto add = [&line](const QPointF& point) {
    // A point equal to the one before is dropped, so a column with a single month adds one point
    // and not four.
    if (line.isEmpty() || line.constLast() != point) line << point;
  };
  // x grows with the month, so a column's points run on together: its end
  // is searched for, first where the column before would put it, and only
  // the balances in between are visited one by one.
  std::size_t span = 1;
  for (std::size_t p = 0; p < count;) {
    const qreal column = columnOf(p);
    const auto differs = [&](std::size_t q) { return columnOf(q) != column; };
    std::size_t low = p + 1;  // the column's end lies in [low, high]
    std::size_t high = count;
    // Guesses a column as wide as the one before and then goes on in doubling steps until a point
    // differs: from p = 100 with a span of 12, the probes are 112, 113, 115 and 119.
    std::size_t probe = p + span;
    for (std::size_t step = 1; probe < count; step *= 2) {
      if (differs(probe)) {
        high = probe;
        break;
      }
      // A probe still in the column proves that all points before it are in it too, so the end
      // lies beyond the probe.
      low = probe + 1;
      probe += step;
    }
    // If the point just before the upper bound is still in the column, the column ends exactly
    // there and the halving below is skipped. This also settles the last column, where the probes
    // run off the end.
    if (high > low && !differs(high - 1)) low = high;
    // Points before low are in the column, and the one at high, if there is one, is not. The loop
    // stops where both meet, at the first point of the next column. As low starts at p + 1, a
    // column holds at least one point and the outer loop moves on.
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (differs(middle)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    const std::size_t end = low;
    const auto [lowest, highest] = extremes(curve, p, end, yAt, yOfCents);
    const QPointF first(xAt(p), yAt(p));
    const QPointF lowPoint(xAt(lowest), yAt(lowest));
    const QPointF highPoint(xAt(highest), yAt(highest));
    add(first);
    // The extremes go in by their x, so that the line runs from left to right and does not double
    // back.
    add(lowPoint.x() <= highPoint.x() ? lowPoint : highPoint);
    add(lowPoint.x() <= highPoint.x() ? highPoint : lowPoint);
    add(QPointF(xAt(end - 1), yAt(end - 1)));
    // The next column starts its search from this width.
    span = end - p;
    p = end;
  }
  return line;
}

void ChartRenderer::paintCurves(QPainter& painter, const Layout& layout) const {
  const qreal line = QFontMetricsF(style_.font, painter.device()).height();
  painter.save();
  // A line's height of room at the top and the sides keeps the stroke whole where a curve runs
  // along the plot's edge.
  painter.setClipRect(layout.balancePlot.adjusted(-line, -line, line, 1));
  // The later curves first, so that the schedule itself lies on top.
  for (int k = int(data_.curves.size()) - 1; k >= 0; --k) {
    // m11 is the horizontal scale from the layout's units to the device's, so the points are
    // thinned out by the device's columns.
    const QPolygonF polygon = curveLine(data_.curves[std::size_t(k)], layout, painter.deviceTransform().m11());
    QPen pen(style_.curveColour(k), std::max(1.5, line * 0.16), ChartStyle::curveDash(k), Qt::FlatCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPolyline(polygon);
  }
  painter.restore();
}

// A thin line across the balance plot at each change of the terms: dashed
// for a new rate, dotted for a lump sum, so that they differ without colour.
void ChartRenderer::paintMarks(QPainter& painter, const Layout& layout) const {
  const QRectF& plot = layout.balancePlot;
  const qreal line = QFontMetricsF(style_.font, painter.device()).height();
  painter.save();
  for (const ChartMark& mark : data_.marks) {
    const qreal x = xOf(plot, layout.timeAxis, mark.month);
    const bool rate = mark.kind == ChartMark::Kind::RateChange;
    painter.setPen(QPen(style_.text, std::max(1.0, line * 0.08), rate ? Qt::DashLine : Qt::DotLine));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  }
  painter.restore();
}

void ChartRenderer::paintBars(QPainter& painter, const Layout& layout) const {
  const QRectF& plot = layout.barsPlot;
  for (const YearBar& bar : data_.years) {
    // A bar starts at the month before its first payment: payments in months 13 to 24 fill the
    // stretch from 12 to 24, and the next year starts where this one ends.
    const qreal x0 = xOf(plot, layout.timeAxis, bar.firstMonth - 1);
    const qreal x1 = xOf(plot, layout.timeAxis, bar.lastMonth);
    // A bar 50 wide gives up 6 on each side and is drawn 38 wide; one narrower than 4 keeps its
    // full width, so that it stays visible.
    const qreal inset = x1 - x0 >= 4 ? (x1 - x0) * 0.12 : 0;
    double up = 0;
    double down = 0;
    for (const auto& [value, colour] :
         {std::pair{double(bar.interestCents), style_.interest}, {double(bar.principalCents), style_.principal}}) {
      // A reference to the pile on the value's side of zero, which the addition below moves on for
      // the next part. Interest of 300 and principal of 700 fill 0 to 300 and 300 to 1000.
      double& base = value >= 0 ? up : down;
      const qreal y0 = yOf(plot, layout.barsAxis, base);
      const qreal y1 = yOf(plot, layout.barsAxis, base + value);
      base += value;
      // For a negative value y1 lies below y0, so the two are put in order to give the rectangle a
      // positive height.
      painter.fillRect(QRectF(QPointF(x0 + inset, std::min(y0, y1)), QPointF(x1 - inset, std::max(y0, y1))), colour);
    }
  }
}

std::optional<int> ChartRenderer::monthAt(const Layout& layout, const QPointF& point) const {
  if (data_.isEmpty() || layout.balancePlot.isEmpty()) return std::nullopt;
  const QRectF& plot = layout.balancePlot;
  // The pointer counts over both panels and the space between them, so the test reaches down to
  // the lower edge of the bars where they are shown.
  const qreal bottom = layout.barsPlot.isEmpty() ? plot.bottom() : layout.barsPlot.bottom();
  if (point.x() < plot.left() || point.x() > plot.right() || point.y() < plot.top() || point.y() > bottom) {
    return std::nullopt;
  }
  const TimeAxis& axis = layout.timeAxis;
  // The way back from an x to a month: on an axis from 100 to 460, a point a quarter of the way
  // across gives 190. Rounding then picks the nearest month.
  const double month = axis.first + (point.x() - plot.left()) / plot.width() * (axis.last - axis.first);
  return clampedMonth(int(std::lround(month)));
}

int ChartRenderer::clampedMonth(int month) const {
  // An empty chart has no months to serve as bounds, and std::clamp requires the lower bound not
  // to exceed the upper one.
  if (data_.isEmpty()) return month;
  // The first month comes before any payment, so the range starts one later: with curves from 100
  // to 460, a month of 100 becomes 101.
  return std::clamp(month, data_.firstMonth() + 1, data_.lastMonth());
}

// Draws a dashed line through both panels, a dot on each curve, a frame around the loan year's bar
// and last the box, which has to cover whatever lies under it.
void ChartRenderer::paintReadout(QPainter& painter, const Layout& layout, int month) const {
  const qreal line = QFontMetricsF(style_.font, painter.device()).height();
  const qreal x = xOf(layout.balancePlot, layout.timeAxis, month);
  const qreal bottom = layout.barsPlot.isEmpty() ? layout.balancePlot.bottom() : layout.barsPlot.bottom();
  painter.setPen(QPen(style_.axis, 1, Qt::DashLine));
  painter.drawLine(QPointF(x, layout.balancePlot.top()), QPointF(x, bottom));
  for (std::size_t k = 0; k < data_.curves.size(); ++k) {
    const ChartPoint* point = data_.curves[k].pointAt(month);
    // Before its first payment or after its last a curve gets no dot, though the box still has a
    // row for it.
    if (!point) continue;
    const QPointF at(x, yOf(layout.balancePlot, layout.balanceAxis, double(point->balanceCents)));
    painter.setPen(QPen(style_.background, 1.5));
    painter.setBrush(style_.curveColour(int(k)));
    painter.drawEllipse(at, line * 0.3, line * 0.3);
  }
  // Without the panel there is no plot to map a bar into, so the loop runs over an empty vector.
  // Either branch yields a temporary, which the range loop keeps alive until it ends.
  for (const YearBar& bar : layout.barsPlot.isEmpty() ? std::vector<YearBar>{} : data_.years) {
    if (month < bar.firstMonth || month > bar.lastMonth) continue;
    const qreal x0 = xOf(layout.barsPlot, layout.timeAxis, bar.firstMonth - 1);
    const qreal x1 = xOf(layout.barsPlot, layout.timeAxis, bar.lastMonth);
    // The frame spans both stacked parts and takes the bar's months without the inset of
    // paintBars, so it stands a little outside a wide bar.
    const auto [down, up] = barExtent(bar);
    painter.setPen(QPen(style_.text, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(x0, yOf(layout.barsPlot, layout.barsAxis, up)),
                            QPointF(x1, yOf(layout.barsPlot, layout.barsAxis, down))));
  }
  painter.setBrush(Qt::NoBrush);
  paintReadoutBox(painter, layout, month, x);
}

// The box lies beside the readout's line, on whichever side has room.
void ChartRenderer::paintReadoutBox(QPainter& painter, const Layout& layout, int month, qreal x) const {
  const ChartReadout readout = ChartReadout::of(data_, format_, month);
  const QFont bold = captionFont();
  const QFontMetricsF metrics(style_.font, painter.device());
  const QFontMetricsF boldMetrics(bold, painter.device());
  const qreal line = metrics.height();
  const qreal swatch = line * 1.4;
  // One width for each of up to three columns, the widest cell in any row, so that the cells line
  // up. The limit of 3 in both loops over the cells keeps the index within this vector.
  std::vector<qreal> widths(3, 0);
  for (const ChartReadout::Row& row : readout.rows) {
    for (int c = 0; c < row.cells.size() && c < 3; ++c) {
      // Headings are measured in bold, as they are drawn, and a row with a curve needs room for
      // its swatch before the first cell.
      const qreal w = (row.heading ? boldMetrics : metrics).horizontalAdvance(row.cells[c]) +
                      (c == 0 && row.curve >= 0 ? swatch : 0);
      widths[std::size_t(c)] = std::max(widths[std::size_t(c)], w);
    }
  }
  const qreal gap = line;
  const qreal pad = line * 0.5;
  // A column without text takes no gap either: widths of 80, 60 and 0 with a gap of 16 and a
  // padding of 8 make 80 + 76 + 16 = 172.
  const qreal width =
      widths[0] + (widths[1] > 0 ? gap + widths[1] : 0) + (widths[2] > 0 ? gap + widths[2] : 0) + 2 * pad;
  const qreal height = line * qreal(readout.rows.size()) + 2 * pad;
  const QRectF& plot = layout.balancePlot;
  qreal left = x + line * 0.8;
  if (left + width > layout.area.right()) left = x - line * 0.8 - width;
  // Pulled in from the right edge first and from the left edge last, so that a box wider than the
  // chart still shows its beginning.
  left = std::max(std::min(left, layout.area.right() - width), layout.area.left());
  const QRectF box(left, plot.top() + line * 0.3, width, height);
  painter.setPen(QPen(style_.axis, 1));
  painter.setBrush(style_.readoutBackground);
  painter.drawRect(box);
  painter.setBrush(Qt::NoBrush);
  qreal y = box.top() + pad;
  for (const ChartReadout::Row& row : readout.rows) {
    painter.setFont(row.heading ? bold : style_.font);
    qreal cellLeft = box.left() + pad;
    if (row.curve >= 0) {
      painter.setPen(QPen(style_.curveColour(row.curve), std::max(1.5, line * 0.16), ChartStyle::curveDash(row.curve),
                          Qt::FlatCap));
      painter.drawLine(QPointF(cellLeft, y + line / 2), QPointF(cellLeft + line, y + line / 2));
    }
    painter.setPen(style_.text);
    for (int c = 0; c < row.cells.size() && c < 3; ++c) {
      const qreal w = widths[std::size_t(c)];
      const QRectF cell(cellLeft, y, w, line);
      if (c == 0) {
        painter.drawText(cell.adjusted(row.curve >= 0 ? swatch : 0, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         row.cells[c]);
      } else {
        painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, row.cells[c]);
      }
      cellLeft += w + gap;
    }
    y += line;
  }
  painter.setFont(style_.font);
}
