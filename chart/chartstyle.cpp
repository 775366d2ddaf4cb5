// SPDX-License-Identifier: MIT
#include "chartstyle.h"

#include <iterator>

#include "contrastcolour.h"

namespace {

// Colours that colour-blind readers can still tell apart (Okabe and Ito),
// in a darker set for light backgrounds and a lighter one for dark ones.
const std::vector<QColor>& lightBackgroundCurves() {
  static const std::vector<QColor> colours{QColor(0x00, 0x5a, 0x9c), QColor(0xc0, 0x50, 0x00), QColor(0x00, 0x80, 0x5e),
                                           QColor(0xa0, 0x4c, 0x8c), QColor(0x8a, 0x6d, 0x00), QColor(0x2f, 0x8f, 0xcf),
                                           QColor(0x4a, 0x4a, 0x4a), QColor(0x8c, 0x2d, 0x2d)};
  return colours;
}

const std::vector<QColor>& darkBackgroundCurves() {
  static const std::vector<QColor> colours{QColor(0x6c, 0xb4, 0xf0), QColor(0xf0, 0x9a, 0x50), QColor(0x4c, 0xd0, 0xa4),
                                           QColor(0xe0, 0x9c, 0xcc), QColor(0xf0, 0xd0, 0x50), QColor(0xa8, 0xd8, 0xf8),
                                           QColor(0xc8, 0xc8, 0xc8), QColor(0xf0, 0x80, 0x80)};
  return colours;
}

QColor mixed(const QColor& a, const QColor& b, qreal share) {
  const QColor x = a.toRgb();
  const QColor y = b.toRgb();
  return QColor::fromRgbF(float(x.redF() * (1 - share) + y.redF() * share),
                          float(x.greenF() * (1 - share) + y.greenF() * share),
                          float(x.blueF() * (1 - share) + y.blueF() * share));
}

ChartStyle withColours(const QColor& background, const QColor& text) {
  const bool dark = ContrastColour::isDark(background);
  ChartStyle style;
  style.background = background;
  style.text = text;
  style.axis = mixed(background, text, 0.6);
  style.grid = mixed(background, text, dark ? 0.22 : 0.15);
  style.readoutBackground = mixed(background, text, 0.06);
  style.curves = dark ? darkBackgroundCurves() : lightBackgroundCurves();
  style.interest = dark ? QColor(0xe8, 0x8a, 0x40) : QColor(0xd8, 0x70, 0x20);
  style.principal = dark ? QColor(0x3c, 0xb8, 0x9c) : QColor(0x2a, 0x8a, 0x74);
  return style;
}

}  // namespace

ChartStyle ChartStyle::paper() {
  ChartStyle style = withColours(Qt::white, Qt::black);
  style.font = QFont(QStringLiteral("Arial"));
  style.font.setPixelSize(12);
  return style;
}

ChartStyle ChartStyle::fromPalette(const QPalette& palette, const QFont& font) {
  ChartStyle style = withColours(palette.color(QPalette::Base), palette.color(QPalette::Text));
  style.font = font;
  return style;
}

QColor ChartStyle::curveColour(int index) const {
  return curves.empty() ? text : curves[std::size_t(index) % curves.size()];
}

// Five dashes against eight colours: the first 40 curves each have a
// colour and dash of their own (a count of dashes that divided the count of
// colours would give the ninth curve the first one's look).
Qt::PenStyle ChartStyle::curveDash(int index) {
  static const Qt::PenStyle dashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
  return dashes[index % std::size(dashes)];
}
