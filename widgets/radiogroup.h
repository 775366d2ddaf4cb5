// SPDX-License-Identifier: MIT
#pragma once
// A framed group of radio buttons in columns, filled column by column. The
// buttons are Qt's own in an exclusive QButtonGroup: Tab lands on the
// checked one, the arrow keys move within the group, and a screen reader
// hears the group's name and the checked item. Choosing another item, with
// the mouse, the keys or setItemIndex, raises clicked(); choosing the item
// already chosen raises nothing. The items are never tab stops of their
// own, wherever the tab order moves the group.

#include <QGroupBox>
#include <QList>
#include <QRadioButton>
#include <QStringList>

class QButtonGroup;
class QKeyEvent;
class QMouseEvent;
class QProxyStyle;

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);
  ~RadioGroup() override;

  QStringList items() const { return items_; }
  int columns() const { return columns_; }

  int itemIndex() const { return index_; }
  void setItemIndex(int index);

  // The button of one item, and its area in widget coordinates; both follow
  // the control's size and font.
  QRadioButton* button(int index) const;
  QRect itemRect(int index) const;

  QSize sizeHint() const override;

  // True while clicked() is told for an arrow key's choice, which keeps the
  // focus on the item chosen so that the arrows can go on through the
  // group; a click or setItemIndex tells it false.
  bool choosingByKey() const { return choosingByKey_; }

 signals:
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  int itemsPerColumn() const;
  void placeButtons();
  QRadioButton* tabStop() const;
  void onToggled(int index, bool checked);
  bool refusesPress(QRadioButton* radio, const QMouseEvent& press);
  bool choseByArrow(QRadioButton* radio, QKeyEvent& key);

  QStringList items_;
  int columns_;
  int index_ = -1;
  QButtonGroup* buttons_;
  QList<QRadioButton*> radios_;
  QProxyStyle* compact_;
  // While an arrow key is handled, a change is told once it is done.
  bool holdingChoice_ = false;
  bool choiceHeld_ = false;
  bool choosingByKey_ = false;
};
