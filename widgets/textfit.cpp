#include "textfit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

void TextFit::fitToWidth(QLabel& label) {
  const QString text = label.text();
  const int room = label.contentsRect().width();
  QFont font = label.font();
  double squeeze = 0;
  // Advances are rounded after the spacing is applied, so the squeeze is
  // grown until the measured line fits.
  for (int attempt = 0; attempt < 8; ++attempt) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, -squeeze);
    const double excess = QFontMetricsF(font).horizontalAdvance(text) - room;
    if (excess <= 0 || squeeze >= kMostSqueezePerLetter || text.size() < 2) break;
    squeeze = std::min(squeeze + std::max(excess / (text.size() - 1), 0.01), kMostSqueezePerLetter);
  }
  // Only a change is set: a font set on the label stops it following its
  // window's font.
  if (font != label.font()) label.setFont(font);
}
