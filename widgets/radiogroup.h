// SPDX-License-Identifier: MIT
#pragma once
// A framed group of radio items in columns, filled column by column, that is
// one stop in the tab order like a single control. Choosing another item,
// with the mouse, the arrow keys or SetItemIndex, raises clicked(); choosing
// the item already chosen raises nothing.

#include <QStringList>
#include <QWidget>

class RadioGroup : public QWidget {
  Q_OBJECT

 public:
  RadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);

  QStringList items() const { return items_; }
  int columns() const { return columns_; }

  int itemIndex() const { return index_; }
  void setItemIndex(int index);

  // The area of one item, in widget coordinates; follows the control's size
  // and font.
  QRect itemRect(int index) const;
  int itemAt(QPoint position) const;
  // The item drawn pressed: held down with the mouse over it; -1 for none.
  int pressedItem() const { return pressedInside_ ? pressed_ : -1; }

  QSize sizeHint() const override;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int itemsPerColumn() const;
  void setPressed(int item, bool inside);
  void notifyChoice();

  QStringList items_;
  int columns_;
  int index_ = -1;
  // The item the left button went down on, until it comes up again.
  int pressed_ = -1;
  bool pressedInside_ = false;
};
