#pragma once
// The one rule for a text wider than its place, shared by the grid's cells
// and the printed chart's boxes: it is drawn in a smaller size of its font,
// down to a readable minimum, and only then cut short with "…". Digits are
// never cut off silently.

#include <QFont>
#include <QRectF>
#include <QString>

class QPaintDevice;
class QPainter;

class TextFit {
 public:
  struct Fitted {
    QFont font;
    QString text;         // as drawn: the whole text, or its start and "…"
    bool elided = false;  // then the whole text has to be shown elsewhere
  };

  // Three quarters of the design size, never below 7 pixels.
  static int readableMinimum(int pixelSize);

  // What to draw `text` with in `width` (in the font's pixels, measured for
  // device, the screen when null). A text that fits keeps the font; one
  // that does not first gives up the blanks around it, then shrinks pixel
  // by pixel to minimumPixelSize, and is elided at that size.
  static Fitted fit(const QString& text, const QFont& font, qreal width, int minimumPixelSize,
                    const QPaintDevice* device = nullptr);

  // Fits the text to rect in the painter's font and draws it there with
  // flags; with Qt::AlignTop a smaller font keeps the baseline of the
  // painter's font. The painter's font is left as it was.
  static Fitted draw(QPainter& painter, const QRectF& rect, int flags, const QString& text, int minimumPixelSize);
};
