// SPDX-License-Identifier: MIT
#include "radiogroup.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "clickfocus.h"

RadioGroup::RadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QWidget(parent), items_(items), columns_(std::max(columns, 1)) {
  // A tab stop; clicks on an item take the focus through ClickFocus.
  setFocusPolicy(Qt::TabFocus);
}

void RadioGroup::setItemIndex(int index) {
  if (index < -1 || index >= items_.size() || index == index_) return;
  index_ = index;
  update();
  notifyChoice();
  emit clicked();
}

// The checked item's radio button reports the change, and has the focus
// when the group has it.
void RadioGroup::notifyChoice() {
  if (!QAccessible::isActive() || index_ < 0) return;
  QAccessible::State checked;
  checked.checked = true;
  QAccessibleStateChangeEvent change(this, checked);
  change.setChild(index_);
  QAccessible::updateAccessibility(&change);
  if (!hasFocus()) return;
  QAccessibleEvent focused(this, QAccessible::Focus);
  focused.setChild(index_);
  QAccessible::updateAccessibility(&focused);
}

int RadioGroup::itemsPerColumn() const {
  return std::max<int>(1, (static_cast<int>(items_.size()) + columns_ - 1) / columns_);
}

// The items share the space below a caption line and above a small margin,
// any remainder split evenly above and below.
QRect RadioGroup::itemRect(int index) const {
  if (index < 0 || index >= items_.size()) return {};
  const int textHeight = fontMetrics().height();
  const int perColumn = itemsPerColumn();
  const int itemWidth = (width() - 10) / columns_;
  const int space = height() - textHeight - 5;
  const int itemHeight = space / perColumn;
  const int topMargin = textHeight + 1 + (space % perColumn) / 2 - textHeight / 2;
  return QRect(itemWidth * (index / perColumn) + 8, (index % perColumn) * itemHeight + topMargin, itemWidth - 2,
               itemHeight);
}

int RadioGroup::itemAt(QPoint position) const {
  for (int i = 0; i < items_.size(); ++i) {
    if (itemRect(i).contains(position)) return i;
  }
  return -1;
}

QSize RadioGroup::sizeHint() const { return QSize(150, 78); }

// A compact indicator, about the height of a capital letter, so that three
// columns of four-digit captions fit into 150 pixels.
void RadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics = fontMetrics();
  const int frameTop = metrics.height() / 2 - 2;
  qDrawShadeRect(&painter, QRect(0, frameTop, width(), height() - frameTop), palette(), true, 1, 0);
  const int indicator = std::max(9, metrics.height() - 2);
  const int gap = std::max(3, metrics.height() / 4);
  for (int i = 0; i < items_.size(); ++i) {
    const QRect item = itemRect(i);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state |= i == index_ ? QStyle::State_On : QStyle::State_Off;
    if (i == pressedItem()) option.state |= QStyle::State_Sunken;
    option.rect = QRect(item.left(), item.center().y() - indicator / 2 + 1, indicator, indicator);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
    const QRect label(option.rect.right() + 1 + gap, item.top(), item.right() - option.rect.right() - gap,
                      item.height());
    style()->drawItemText(&painter, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), items_[i], QPalette::WindowText);
    if (i == index_ && hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      const int textWidth =
          metrics.horizontalAdvance(QString(items_[i]).replace(QStringLiteral("&&"), QStringLiteral("&")));
      focus.rect =
          QRect(label.left() - 2, item.center().y() - metrics.height() / 2 - 1, textWidth + 4, metrics.height() + 2);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }
}

void RadioGroup::setPressed(int item, bool inside) {
  if (item == pressed_ && inside == pressedInside_) return;
  pressed_ = item;
  pressedInside_ = item >= 0 && inside;
  update();
}

void RadioGroup::mousePressEvent(QMouseEvent* event) {
  setPressed(-1, false);
  if (event->button() != Qt::LeftButton) return;
  const int item = itemAt(event->position().toPoint());
  if (item < 0 || !ClickFocus::take(this)) return;
  // A message box raised by the focus change took the release with it.
  if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
  setPressed(item, true);
}

void RadioGroup::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || pressed_ < 0) return;
  const int item = pressed_;
  setPressed(-1, false);
  if (itemAt(event->position().toPoint()) == item) setItemIndex(item);
}

// Like a push button, the item looks pressed only while the mouse is on it.
void RadioGroup::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_ < 0) return;
  if (!(event->buttons() & Qt::LeftButton)) {
    setPressed(-1, false);
    return;
  }
  setPressed(pressed_, itemAt(event->position().toPoint()) == pressed_);
}

void RadioGroup::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (pressed_ < 0) return;
  if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
    setPressed(pressed_, false);
  } else {
    setPressed(-1, false);
  }
}

void RadioGroup::keyPressEvent(QKeyEvent* event) {
  const int count = static_cast<int>(items_.size());
  if (count == 0) return QWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: setItemIndex(index_ <= 0 ? count - 1 : index_ - 1); break;
    case Qt::Key_Down:
    case Qt::Key_Right: setItemIndex(index_ < 0 || index_ == count - 1 ? 0 : index_ + 1); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void RadioGroup::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

// A window that opens over this one takes the mouse with the focus: the
// release will not come here.
void RadioGroup::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  pressed_ = -1;
  pressedInside_ = false;
  update();
}
