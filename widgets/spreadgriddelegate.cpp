// SPDX-License-Identifier: MIT
#include "spreadgriddelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include "contrastcolour.h"

namespace {

// Paints a grid's body and header cells, and answers tool tip requests for texts too long for
// their cell. Both kinds of cell draw through drawText; helpEvent asks fit, which works from the
// same text rectangle and smallest size, so the tip follows the drawing. Each layer covers the one
// before: lines or dark ground, fill, text, then the focus frame.
const QColor kBodyLine(192, 192, 192);

}  // namespace

// Leaves its font set on the painter, so callers save and restore around it. The font must be
// sized in pixels: pixelSize() is -1 for one sized in points.
void SpreadGridDelegate::drawText(QPainter& painter, const QRect& cell, const QString& text, const QFont& font) {
  painter.setFont(font);
  TextFit::draw(painter, textRect(cell), Qt::AlignCenter | Qt::TextSingleLine, text,
                TextFit::readableMinimum(font.pixelSize()));
}

// Takes the whole section and cuts it down itself, whereas drawText expects the cell already cut.
TextFit::Fitted SpreadGridDelegate::fit(const QString& text, const QRect& section, const QFont& font,
                                        const QWidget* widget) {
  return TextFit::fit(text, font, textRect(cellRect(section)).width(), TextFit::readableMinimum(font.pixelSize()),
                      widget);
}

void SpreadGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect cell = cellRect(option.rect);
  if (cell.isEmpty()) return;
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  const bool current = view && view->currentIndex() == index;
  const bool marked = current && view->hasFocus();
  const QVariant own = index.data(Qt::BackgroundRole);
  QColor background = own.isValid() ? own.value<QColor>() : option.palette.color(QPalette::Base);
  QColor text = own.isValid() ? ContrastColour::textOn(background) : option.palette.color(QPalette::Text);
  // Without the focus, the current cell shows the selection colours even over a background of its
  // own; with it, the cell keeps its colours and gets the frame below.
  if (current && !marked) {
    background = kSelectedBackground;
    text = kSelectedText;
  }
  painter->save();
  // right() is the last pixel inside: a section 80 wide from x = 0 has its line at x = 79.
  painter->fillRect(QRect(option.rect.right(), option.rect.top(), 1, option.rect.height()), kBodyLine);
  painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), kBodyLine);
  painter->fillRect(cell, background);
  painter->setPen(text);
  drawText(*painter, cell, index.data(Qt::DisplayRole).toString(), option.font);
  if (marked) {
    QStyleOptionFocusRect focus;
    focus.initFrom(option.widget);
    focus.rect = cell.adjusted(1, 1, -1, -1);
    focus.backgroundColor = background;
    option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
  }
  painter->restore();
}

void SpreadGridDelegate::paintHeaderCell(QPainter& painter, const QRect& section, const QString& text,
                                         const QFont& font, const QPalette& palette) {
  const QRect cell = cellRect(section);
  painter.save();
  painter.fillRect(section, palette.color(QPalette::Dark));
  if (!cell.isEmpty()) {
    painter.fillRect(cell, palette.color(QPalette::Button));
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(cell.topLeft(), cell.topRight());
    painter.drawLine(cell.topLeft(), cell.bottomLeft());
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    // Drawn after the light edges, the bottom and right edges own the two corners they share with
    // them.
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.setPen(palette.color(QPalette::Text));
    drawText(painter, cell, text, font);
  }
  painter.restore();
}

// A text drawn elided shows whole in the tool tip; one that fits has none.
bool SpreadGridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
  const QString text = index.data(Qt::DisplayRole).toString();
  if (fit(text, option.rect, option.font, view).elided) {
    QToolTip::showText(event->globalPos(), text.trimmed(), view, option.rect);
  } else {
    QToolTip::hideText();
    // Ignored, the request can go on to the parent widget.
    event->ignore();
  }
  return true;
}
