// SPDX-License-Identifier: MIT
#include "toolbarglyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "pixelfont.h"

namespace {

using Drawing = std::function<void(QPainter&)>;

// One pixmap per size; the drawing works in 16 x 16 units.
QIcon render(const Drawing& draw) {
  // The drawing is repeated for each size instead of scaling one picture, with a fresh painter
  // each time, so pens and brushes do not carry over. At 24 pixels the factor is 1.5, and a 7-unit
  // edge becomes 10.5 pixels.
  QIcon icon;
  for (int size : {16, 20, 24, 32, 40, 48, 64}) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it must be cleared before the glyph is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    // The painter must let go of the pixmap before addPixmap copies it.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// The width is in drawing units and grows with the scale: 0.9 pixel at size 16, 3.6 pixels at size
// 64.
QPen outline(const QColor& colour = QColor(40, 40, 40)) {
  QPen pen(colour, 0.9);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

// Later shapes cover earlier ones, so the order gives the depth: the body starts at 6.0 and hides
// the lower end of the sheet, which reaches 6.5, while the second page is drawn over the body.
QIcon ToolbarGlyphs::print() {
  return render([](QPainter& p) {
    p.setPen(outline());
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));  // paper going in
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(1.5, 6.0, 13, 6), 1, 1);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.0, 7, 4.5));  // page coming out
    p.setPen(QPen(QColor(90, 90, 90), 0.7));
    p.drawLine(QPointF(5.8, 11.6), QPointF(10.2, 11.6));
    p.drawLine(QPointF(5.8, 13.0), QPointF(10.2, 13.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 40));
    p.drawEllipse(QPointF(12.3, 8.0), 0.8, 0.8);
  });
}

QIcon ToolbarGlyphs::disclaimer() {
  return render([](QPainter& p) {
    QPainterPath triangle;
    triangle.moveTo(8, 1.2);
    triangle.lineTo(15, 14.3);
    triangle.lineTo(1, 14.3);
    triangle.closeSubpath();
    p.setPen(outline(QColor(120, 80, 0)));
    p.setBrush(QColor(255, 204, 0));
    p.drawPath(triangle);
    // The mark is filled without an outline; its bar ends at 10.2 and its dot starts at 11.0,
    // which keeps a gap of 0.8 units.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(7.1, 5.0, 1.8, 5.2), 0.8, 0.8);
    p.drawEllipse(QPointF(8, 12.0), 1.0, 1.0);
  });
}

QIcon ToolbarGlyphs::help() {
  return render([](QPainter& p) {
    p.setPen(outline(QColor(10, 50, 120)));
    p.setBrush(QColor(30, 100, 210));
    p.drawEllipse(QPointF(8, 8), 6.6, 6.6);
    p.setFont(PixelFont::arial(11, true));
    p.setPen(Qt::white);
    // The text box is shifted down by half a unit, so the sign is centred at 8.5 while the disc is
    // centred at 8.
    p.drawText(QRectF(0, 0.5, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
  });
}

QIcon ToolbarGlyphs::exit() {
  return render([](QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(2.5, 1.5, 8, 13));  // door frame
    QPainterPath door;                    // the open door leaf
    door.moveTo(2.5, 1.5);
    door.lineTo(7.0, 3.0);
    door.lineTo(7.0, 15.5);
    door.lineTo(2.5, 14.5);
    door.closeSubpath();
    // The leaf is painted over the frame and shares its left edge; its free edge sits lower, from
    // 3.0 to 15.5, which makes it look swung open.
    p.setBrush(QColor(150, 90, 40));
    p.drawPath(door);
    p.setPen(QPen(QColor(0, 140, 0), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(8.5, 8), QPointF(14.5, 8));  // arrow out
    p.drawLine(QPointF(12.3, 5.8), QPointF(14.5, 8));
    p.drawLine(QPointF(12.3, 10.2), QPointF(14.5, 8));
  });
}
