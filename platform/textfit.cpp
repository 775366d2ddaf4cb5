/*
 * Finds the largest font size at which a text fits a width, and elides the text only when the
 * smallest allowed size is still too wide. Drawing goes through the same fitting, measured for the
 * painter's own device, so measured and drawn widths agree.
 */
#include "textfit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

QFontMetricsF metricsOf(const QFont& font, const QPaintDevice* device) {
  // QFontMetricsF takes a non-const device, but only reads its resolution.
  return device ? QFontMetricsF(font, const_cast<QPaintDevice*>(device)) : QFontMetricsF(font);
}

QFont sized(QFont font, int pixelSize) {
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace

// Adding 2 before dividing rounds to the nearest pixel: 13 gives 41 / 4 = 10, while 8 gives 6 and
// is raised to 7.
int TextFit::readableMinimum(int pixelSize) { return std::max(7, (pixelSize * 3 + 2) / 4); }

TextFit::Fitted TextFit::fit(const QString& text, const QFont& font, qreal width, int minimumPixelSize,
                             const QPaintDevice* device) {
  if (metricsOf(font, device).horizontalAdvance(text) <= width) return {font, text, false};
  const QString trimmed = text.trimmed();
  // A font set in points reports -1 here, so the resolved size is used.
  const int designSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  // Never above the design size, so the loop runs at least once and cannot enlarge the text.
  const int minimum = std::min(designSize, std::max(1, minimumPixelSize));
  for (int size = designSize; size >= minimum; --size) {
    const QFont smaller = sized(font, size);
    if (metricsOf(smaller, device).horizontalAdvance(trimmed) <= width) return {smaller, trimmed, false};
  }
  const QFont smallest = sized(font, minimum);
  const QString elided = metricsOf(smallest, device).elidedText(trimmed, Qt::ElideRight, width);
  return {smallest, elided, elided != trimmed};
}

TextFit::Fitted TextFit::draw(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                              int minimumPixelSize) {
  const QFont design = painter.font();
  const Fitted fitted = fit(text, design, rect.width(), minimumPixelSize, painter.device());
  QRectF place = rect;
  if ((flags & Qt::AlignTop) && fitted.font != design) {
    // Moves the smaller font down by the difference in ascent: 12 against 9 gives 3.
    place.translate(0, metricsOf(design, painter.device()).ascent() - metricsOf(fitted.font, painter.device()).ascent());
  }
  painter.setFont(fitted.font);
  painter.drawText(place, flags, fitted.text);
  painter.setFont(design);
  return fitted;
}
