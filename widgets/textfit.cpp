// SPDX-License-Identifier: MIT
#include "textfit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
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

int TextFit::readableMinimum(int pixelSize) { return std::max(7, (pixelSize * 3 + 2) / 4); }

// The font with its letters drawn just close enough together for text to
// fit, within the cap; the font unchanged when no squeeze within it does.
QFont TextFit::squeezed(const QFont& font, const QString& text, qreal width, const QPaintDevice* device) {
  QFont tight = font;
  double squeeze = 0;
  // Advances are rounded after the spacing is applied, so the squeeze is
  // grown until the measured line fits.
  // A squeezed line keeps a pixel to spare: devices round the tighter
  // advances differently (a printed PDF draws it a little wider).
  const qreal room = width - 1;
  for (int attempt = 0; attempt < 8 && text.size() > 1; ++attempt) {
    const double excess = metricsOf(tight, device).horizontalAdvance(text) - room;
    if (excess <= 0) return tight;
    if (squeeze >= kMostSqueezePerLetter) break;
    squeeze = std::min(squeeze + std::max(excess / (text.size() - 1), 0.01), kMostSqueezePerLetter);
    tight.setLetterSpacing(QFont::AbsoluteSpacing, -squeeze);
  }
  return metricsOf(tight, device).horizontalAdvance(text) <= room ? tight : font;
}

TextFit::Fitted TextFit::fit(const QString& text, const QFont& font, qreal width, int minimumPixelSize,
                             const QPaintDevice* device) {
  if (metricsOf(font, device).horizontalAdvance(text) <= width) return {font, text, false};
  const QString trimmed = text.trimmed();
  const int designSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  const int minimum = std::min(designSize, std::max(1, minimumPixelSize));
  for (int size = designSize; size >= minimum; --size) {
    const QFont smaller = sized(font, size);
    const QFont tight = squeezed(smaller, trimmed, width, device);
    if (metricsOf(tight, device).horizontalAdvance(trimmed) <= width) return {tight, trimmed, false};
  }
  QFont smallest = sized(font, minimum);
  smallest.setLetterSpacing(QFont::AbsoluteSpacing, -kMostSqueezePerLetter);
  const QString elided = metricsOf(smallest, device).elidedText(trimmed, Qt::ElideRight, width);
  return {smallest, elided, elided != trimmed};
}

TextFit::Fitted TextFit::draw(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                              int minimumPixelSize) {
  const QFont design = painter.font();
  const Fitted fitted = fit(text, design, rect.width(), minimumPixelSize, painter.device());
  QRectF place = rect;
  if ((flags & Qt::AlignTop) && fitted.font != design) {
    place.translate(0,
                    metricsOf(design, painter.device()).ascent() - metricsOf(fitted.font, painter.device()).ascent());
  }
  painter.setFont(fitted.font);
  painter.drawText(place, flags, fitted.text);
  painter.setFont(design);
  return fitted;
}

void TextFit::fitToWidth(QLabel& label) {
  // Kept on the label between fits: the font it was designed with, and the
  // whole text behind an elided one.
  static constexpr char kDesignFont[] = "textFitDesignFont";
  static constexpr char kElided[] = "textFitElided";
  if (!label.property(kDesignFont).isValid()) label.setProperty(kDesignFont, label.font());
  const QFont design = label.property(kDesignFont).value<QFont>();
  const bool stillElided = label.property(kElided).toString() == label.text() && !label.toolTip().isEmpty();
  const QString text = stillElided ? label.toolTip() : label.text();
  const Fitted fitted = fit(text, design, label.contentsRect().width(), readableMinimum(design.pixelSize()), &label);
  // Only a change is set: a font set on the label stops it following its
  // window's font.
  if (fitted.font != label.font()) label.setFont(fitted.font);
  if (fitted.text != label.text()) label.setText(fitted.text);
  label.setToolTip(fitted.elided ? text : QString());
  label.setProperty(kElided, fitted.elided ? fitted.text : QString());
}
