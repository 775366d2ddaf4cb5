// SPDX-License-Identifier: MIT
// The radio group from the keyboard and through the accessibility
// interfaces: Tab lands on the checked item, the arrow keys choose within
// the group, and a screen reader finds the group by name and the checked
// item as a checked radio button.

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>

#include "accessibleevents.h"
#include "radiogroup.h"

namespace {

// What the program told assistive technology had the focus, in order.
QList<QObject*>& focusTold() {
  static QList<QObject*> objects;
  return objects;
}

void recordFocus(QAccessibleEvent* event) {
  if (event->type() == QAccessible::Focus) focusTold().append(event->object());
}

// Two inputs around a group of nine items in three columns, the fifth
// checked.
struct Form {
  QWidget window;
  QLineEdit* before = new QLineEdit(&window);
  RadioGroup* group = new RadioGroup({".10", ".125", ".20", ".25", ".333", ".375", ".5", ".75", "1.0"}, 3, &window);
  QLineEdit* after = new QLineEdit(&window);

  Form() {
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* control : {static_cast<QWidget*>(before), static_cast<QWidget*>(group), static_cast<QWidget*>(after)})
      layout->addWidget(control);
    group->setFixedSize(150, 78);
    group->setAccessibleName(QStringLiteral("Increment Interest Rates By"));
    group->setItemIndex(4);
    window.show();
    window.activateWindow();
  }
};

}  // namespace

class TestRadioGroup : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void tabLandsOnTheCheckedItem_data();
  void tabLandsOnTheCheckedItem();
  void arrowsChooseWithinTheGroup_data();
  void arrowsChooseWithinTheGroup();
  void choiceByArrowIsToldLast();
  void sameItemRaisesNothing();
  void screenReaderHearsTheCheckedItem();
  void itemsFitTheirRoom();
};

void TestRadioGroup::initTestCase() {
  QVERIFY(accessibleevents::listen());
  QAccessible::installUpdateHandler(&recordFocus);
}

void TestRadioGroup::tabLandsOnTheCheckedItem_data() {
  QTest::addColumn<bool>("backwards");
  QTest::newRow("Tab") << false;
  QTest::newRow("Shift+Tab") << true;
}

// Whichever way Tab comes, it lands on the checked item, and the next Tab
// leaves the group.
void TestRadioGroup::tabLandsOnTheCheckedItem() {
  QFETCH(bool, backwards);
  Form f;
  QVERIFY(QTest::qWaitForWindowActive(&f.window));
  QLineEdit* start = backwards ? f.after : f.before;
  QLineEdit* end = backwards ? f.before : f.after;
  start->setFocus();
  const Qt::KeyboardModifiers shift = backwards ? Qt::ShiftModifier : Qt::NoModifier;
  QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab, shift);
  QTRY_COMPARE(QApplication::focusWidget(), f.group->button(4));
  QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab, shift);
  QCOMPARE(QApplication::focusWidget(), end);
}

void TestRadioGroup::arrowsChooseWithinTheGroup_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("item");
  // The items run down the columns: .333 is the middle of the middle one.
  QTest::newRow("Down") << int(Qt::Key_Down) << 5;
  QTest::newRow("Up") << int(Qt::Key_Up) << 3;
  QTest::newRow("Right") << int(Qt::Key_Right) << 7;
  QTest::newRow("Left") << int(Qt::Key_Left) << 1;
}

void TestRadioGroup::arrowsChooseWithinTheGroup() {
  QFETCH(int, key);
  QFETCH(int, item);
  Form f;
  QVERIFY(QTest::qWaitForWindowActive(&f.window));
  QSignalSpy clicked(f.group, &RadioGroup::clicked);
  f.group->setFocus(Qt::TabFocusReason);
  QTRY_COMPARE(QApplication::focusWidget(), f.group->button(4));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  QCOMPARE(f.group->itemIndex(), item);
  QCOMPARE(QApplication::focusWidget(), f.group->button(item));
  QCOMPARE(clicked.count(), 1);
  // Tab still leaves for the input after the group.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), f.after);
}

// What a choice runs may move the focus (a new mode puts it into the first
// input): an arrow key's choice is told after the key has moved the focus,
// so that the move stands, as after a click.
void TestRadioGroup::choiceByArrowIsToldLast() {
  Form f;
  QVERIFY(QTest::qWaitForWindowActive(&f.window));
  connect(f.group, &RadioGroup::clicked, f.after, [&f] { f.after->setFocus(); });
  f.group->setFocus(Qt::TabFocusReason);
  QTRY_COMPARE(QApplication::focusWidget(), f.group->button(4));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(f.group->itemIndex(), 5);
  QCOMPARE(QApplication::focusWidget(), f.after);
}

void TestRadioGroup::sameItemRaisesNothing() {
  Form f;
  QSignalSpy clicked(f.group, &RadioGroup::clicked);
  f.group->setItemIndex(4);
  QTest::mouseClick(f.group->button(4), Qt::LeftButton);
  QCOMPARE(clicked.count(), 0);
  QTest::mouseClick(f.group->button(6), Qt::LeftButton);
  QCOMPARE(clicked.count(), 1);
  QCOMPARE(f.group->itemIndex(), 6);
}

// The group is a named grouping of radio buttons; with the focus on it, the
// focused object is the checked item, which a screen reader announces.
void TestRadioGroup::screenReaderHearsTheCheckedItem() {
  Form f;
  QVERIFY(QTest::qWaitForWindowActive(&f.window));
  QAccessibleInterface* group = QAccessible::queryAccessibleInterface(f.group);
  QCOMPARE(group->role(), QAccessible::Grouping);
  QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Increment Interest Rates By"));
  QCOMPARE(group->childCount(), 9);
  f.before->setFocus();
  focusTold().clear();
  QTest::keyClick(f.before, Qt::Key_Tab);
  QTRY_COMPARE(QApplication::focusWidget(), f.group->button(4));
  QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
  QCOMPARE(focused->parent()->object(), f.group);
  QCOMPARE(focused->role(), QAccessible::RadioButton);
  QCOMPARE(focused->text(QAccessible::Name), QStringLiteral(".333"));
  QVERIFY(focused->state().checked && focused->state().focused);
  // The group's focus is told first, the checked item's last: the item is
  // what a screen reader says.
  QCOMPARE(focusTold(), (QList<QObject*>{f.group, f.group->button(4)}));
  for (int i = 0; i < group->childCount(); ++i) QCOMPARE(bool(group->child(i)->state().checked), i == 4);
}

// Each caption is drawn whole beside its indicator.
void TestRadioGroup::itemsFitTheirRoom() {
  Form f;
  for (int i = 0; i < 9; ++i) {
    QRadioButton* item = f.group->button(i);
    QStyleOptionButton option;
    option.initFrom(item);
    option.text = item->text();
    const QRect text = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
    QVERIFY2(item->fontMetrics().horizontalAdvance(item->text()) <= text.width(), qPrintable(item->text()));
    QVERIFY(f.group->rect().contains(item->geometry()));
  }
}

QTEST_MAIN(TestRadioGroup)
#include "tst_radiogroup.moc"
