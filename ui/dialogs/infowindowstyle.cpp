#include "infowindowstyle.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QShortcut>
#include <algorithm>

#include "pixelfont.h"

QFont InfoWindowStyle::font() { return PixelFont::arial(11); }

void InfoWindowStyle::apply(QDialog& dialog, const QString& caption, const QSize& clientSize) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setFont(font());
  dialog.setFixedSize(clientSize);
}

bool InfoWindowStyle::isDialogKey(int key) {
  return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The windows were laid out for another platform's rendering of Arial, whose
// lines run a few pixels narrower than here. Losing the end of a line would
// be worse than a hardly visible squeeze, which is capped so that text never
// becomes hard to read.
void InfoWindowStyle::fitToWidth(QLabel& label) {
  constexpr double kMostSqueezePerLetter = 0.6;
  const QString text = label.text();
  const int room = label.contentsRect().width();
  if (text.size() < 2) return;
  QFont font = label.font();
  double squeeze = 0;
  // Advances are rounded after the spacing is applied, so the squeeze is
  // grown until the measured line fits.
  for (int attempt = 0; attempt < 8; ++attempt) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, -squeeze);
    const double excess = QFontMetricsF(font).horizontalAdvance(text) - room;
    if (excess <= 0 || squeeze >= kMostSqueezePerLetter) break;
    squeeze = std::min(squeeze + std::max(excess / (text.size() - 1), 0.01), kMostSqueezePerLetter);
  }
  if (squeeze > 0) label.setFont(font);
}

void InfoWindowStyle::closeWithKeys(QDialog& dialog, QAbstractButton& closeButton) {
  //: The key that presses a Close button, whose caption shows no letter.
  closeButton.setShortcut(QKeySequence(QCoreApplication::translate("InfoWindowStyle", "Alt+C")));
  auto* closeKey = new QShortcut(QKeySequence::Close, &dialog);
  QObject::connect(closeKey, &QShortcut::activated, &closeButton, &QAbstractButton::click);
}
