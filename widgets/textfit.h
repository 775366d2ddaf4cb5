// SPDX-License-Identifier: MIT
#pragma once
// The one rule for a text wider than its place, shared by the grid's cells,
// the printed chart's boxes and the information windows' fixed captions: it
// is drawn in a narrower font, its letters a little closer (never more than
// a readable squeeze) and then in smaller sizes down to a readable minimum,
// and only then cut short with "…", the whole text then shown elsewhere (a
// tool tip). Digits are never cut off silently. The windows were laid out
// for another platform's rendering of Arial, a few pixels narrower than
// here, which the squeeze alone usually makes up.

#include <QFont>
#include <QRectF>
#include <QString>

class QLabel;
class QPaintDevice;
class QPainter;

class TextFit {
 public:
  struct Fitted {
    QFont font;
    QString text;         // as drawn: the whole text, or its start and "…"
    bool elided = false;  // then the whole text has to be shown elsewhere
  };

  // The most the spacing between two letters shrinks, in pixels.
  static constexpr double kMostSqueezePerLetter = 0.6;

  // Three quarters of the design size, never below 7 pixels.
  static int readableMinimum(int pixelSize);

  // What to draw `text` with in `width` (in the font's pixels, measured for
  // device, the screen when null). A text that fits keeps the font; one
  // that does not first gives up the blanks around it, then is squeezed and
  // shrunk pixel by pixel to minimumPixelSize, and is elided at that size.
  static Fitted fit(const QString& text, const QFont& font, qreal width, int minimumPixelSize,
                    const QPaintDevice* device = nullptr);

  // Fits the text to rect in the painter's font and draws it there with
  // flags; with Qt::AlignTop a smaller font keeps the baseline of the
  // painter's font. The painter's font is left as it was.
  static Fitted draw(QPainter& painter, const QRectF& rect, int flags, const QString& text, int minimumPixelSize);

  // The same rule for a one-line label of fixed width: its font shrinks as
  // far as it must, an elided text keeps the whole one as its tool tip.
  // The label's font when first fitted is its design font: call again after
  // the text changes, and a text that fits gets that font back.
  static void fitToWidth(QLabel& label);

 private:
  static QFont squeezed(const QFont& font, const QString& text, qreal width, const QPaintDevice* device);
};
