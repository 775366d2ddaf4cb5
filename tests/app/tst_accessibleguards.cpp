// SPDX-License-Identifier: MIT
// The guards in front of Qt's accessible tables and texts: requests that
// name rows, columns or offsets outside them are answered as empty or
// refused, and everything inside still reaches Qt's own interfaces.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest>
#include <climits>

#include "accessiblefactories.h"

// Checks the accessible interfaces of a table view, a line edit and a read-only text page at and
// beyond their limits. The factories are installed once for the whole run, and each test then
// builds its own widget and asks Qt for its interface, so no widget state passes from one test to
// the next. Two tests take their cases from a data function, which runs first and fills the rows.
// Calls that must fail stand beside calls that must work, so a guard that refused everything would
// fail too.
class TestAccessibleGuards : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this before the first test. Qt keeps the interface it has made for an object, so a
  // factory installed after the first query would not reach that object.
  void initTestCase() { AccessibleFactories::install(); }
  void cellsOutsideTheTableAreEmpty_data();
  void cellsOutsideTheTableAreEmpty();
  void cellsInsideTheTableAreQtsOwn();
  void rowsAndColumnsOutsideAreRefused();
  void editsOutsideTheTextAreRefused_data();
  void editsOutsideTheTextAreRefused();
  void readsOutsideTheTextAreEmpty();
  void readOnlyTextTakesNoEdit();
};

namespace {

// Three rows of two columns.
struct Table {
  // Declared before the view and so destroyed after it; setModel does not hand the model over to
  // the view.
  QStandardItemModel model{3, 2};
  QTableView view;
  Table() {
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 2; ++column)
        model.setItem(row, column, new QStandardItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
    view.setModel(&model);
  }
  // Repeated calls return the same pointer for the same view, and the comparisons with a cell's
  // parent rely on that.
  QAccessibleInterface* accessible() { return QAccessible::queryAccessibleInterface(&view); }
  QAccessibleTableInterface* table() { return accessible()->tableInterface(); }
};

}  // namespace

void TestAccessibleGuards::cellsOutsideTheTableAreEmpty_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::newRow("largest") << INT_MAX << INT_MAX;
  QTest::newRow("negative") << -1 << -1;
  // Valid rows are 0 to 2 and valid columns 0 to 1, so 3 and 0 here, like 0 and 2 below, are the
  // nearest misses, with only one index wrong.
  QTest::newRow("one row past") << 3 << 0;
  QTest::newRow("one column past") << 0 << 2;
  QTest::newRow("smallest") << INT_MIN << 0;
}

void TestAccessibleGuards::cellsOutsideTheTableAreEmpty() {
  QFETCH(int, row);
  QFETCH(int, column);
  Table t;
  QAccessibleInterface* cell = t.table()->cellAt(row, column);
  // An outside cell is an object and not a null pointer: a caller can go on asking it questions
  // and gets zero extents, row -1 and empty texts.
  QVERIFY(cell);
  QAccessibleTableCellInterface* asCell = cell->tableCellInterface();
  QVERIFY(asCell);
  QCOMPARE(asCell->rowExtent(), 0);
  QCOMPARE(asCell->columnExtent(), 0);
  QVERIFY(!asCell->isSelected());
  QCOMPARE(asCell->rowIndex(), -1);
  QVERIFY(asCell->columnHeaderCells().isEmpty());
  QCOMPARE(t.accessible()->indexOfChild(cell), -1);
  QVERIFY(cell->text(QAccessible::Name).isEmpty());
}

void TestAccessibleGuards::cellsInsideTheTableAreQtsOwn() {
  Table t;
  QAccessibleInterface* accessible = t.accessible();
  QCOMPARE(accessible->role(), QAccessible::Table);
  QCOMPARE(t.table()->rowCount(), 3);
  QAccessibleInterface* cell = t.table()->cellAt(2, 1);
  QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("r2c1"));
  QCOMPARE(cell->tableCellInterface()->rowExtent(), 1);
  QCOMPARE(cell->parent(), accessible);
  // The way there and back must end at the same object, so an equal but newly made cell would not
  // do.
  QCOMPARE(accessible->child(accessible->indexOfChild(cell)), cell);
  // One past the last child is no child, not a header of a row that is
  // not there.
  QVERIFY(!accessible->child(accessible->childCount()));
  QVERIFY(!accessible->child(-1));
}

void TestAccessibleGuards::rowsAndColumnsOutsideAreRefused() {
  Table t;
  QAccessibleTableInterface* table = t.table();
  // The number 3 is the row count and so the first row outside; the column loop below uses 2 for
  // the same reason.
  for (int outside : {-1, 3, INT_MAX}) {
    QVERIFY(!table->isRowSelected(outside));
    QVERIFY(!table->selectRow(outside));
    QVERIFY(!table->unselectRow(outside));
    QVERIFY(table->rowDescription(outside).isEmpty());
  }
  for (int outside : {-1, 2, INT_MAX}) {
    QVERIFY(!table->isColumnSelected(outside));
    QVERIFY(!table->selectColumn(outside));
    QVERIFY(table->columnDescription(outside).isEmpty());
  }
  // Row 1 must still be selectable after the refusals.
  QVERIFY(table->selectRow(1));
  QVERIFY(table->isRowSelected(1));
}

void TestAccessibleGuards::editsOutsideTheTextAreRefused_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("end");
  QTest::addColumn<QString>("expected");
  QTest::newRow("insert at the largest offset") << "insert" << INT_MAX << 0 << "150000";
  QTest::newRow("insert before the text") << "insert" << -1 << 0 << "150000";
  QTest::newRow("insert just past the end") << "insert" << 7 << 0 << "150000";
  // The text has six characters, so offset 6 appends while 7 is already outside.
  QTest::newRow("insert at the end") << "insert" << 6 << 0 << "1500009";
  QTest::newRow("insert inside") << "insert" << 1 << 0 << "1950000";
  // The range is refused as a whole; cut down to the text, it would have deleted all six
  // characters.
  QTest::newRow("delete a range reaching past") << "delete" << -5 << INT_MAX << "150000";
  QTest::newRow("delete a reversed range") << "delete" << 4 << 2 << "150000";
  QTest::newRow("delete inside") << "delete" << 0 << 1 << "50000";
  QTest::newRow("replace past the end") << "replace" << 2 << INT_MAX << "150000";
  // The end is exclusive: characters 0 to 2, "150", give way to "9", and "000" remains.
  QTest::newRow("replace inside") << "replace" << 0 << 3 << "9000";
}

void TestAccessibleGuards::editsOutsideTheTextAreRefused() {
  QFETCH(QString, edit);
  QFETCH(int, start);
  QFETCH(int, end);
  QFETCH(QString, expected);
  QLineEdit line(QStringLiteral("150000"));
  QAccessibleEditableTextInterface* editable = QAccessible::queryAccessibleInterface(&line)->editableTextInterface();
  QVERIFY(editable);
  // The edit column must hold one of these three words, since another word would run no edit at
  // all. Insert rows leave the end at 0 because it is not used.
  if (edit == QLatin1String("insert")) editable->insertText(start, QStringLiteral("9"));
  if (edit == QLatin1String("delete")) editable->deleteText(start, end);
  if (edit == QLatin1String("replace")) editable->replaceText(start, end, QStringLiteral("9"));
  QCOMPARE(line.text(), expected);
}

void TestAccessibleGuards::readsOutsideTheTextAreEmpty() {
  QLineEdit line(QStringLiteral("150000"));
  line.show();
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&line)->textInterface();
  QVERIFY(text);
  // Unlike the edits, a read is cut at the end of the text: -1 as the end means up to the end, and
  // 2 to INT_MAX gives the last four characters. A start outside gives nothing.
  QCOMPARE(text->text(0, -1), QStringLiteral("150000"));
  QCOMPARE(text->text(2, INT_MAX), QStringLiteral("0000"));
  QVERIFY(text->text(INT_MAX, -INT_MAX).isEmpty());
  QVERIFY(text->text(-3, 2).isEmpty());
  int start = 0;
  int end = 0;
  QVERIFY(text->textAtOffset(INT_MAX, QAccessible::WordBoundary, &start, &end).isEmpty());
  // Both offsets began at 0, so -1 shows that the call wrote its answer.
  QCOMPARE(start, -1);
  QVERIFY(text->attributes(-1, &start, &end).isEmpty());
  QVERIFY(text->characterRect(INT_MAX).isNull());
  QVERIFY(!text->characterRect(1).isNull());
  // The rectangles past the end, asked for one after the other, stay empty,
  // also once the text has grown.
  for (int offset = 7; offset < 1000; ++offset) QVERIFY(text->characterRect(offset).isNull());
  line.setText(QStringLiteral("1500000000"));
  // Offset 8 was past the end of six characters and lies inside ten, so an empty rectangle
  // remembered from the loop would show up here.
  QVERIFY(!text->characterRect(8).isNull());
  text->setCursorPosition(INT_MAX);
  QCOMPARE(text->cursorPosition(), line.cursorPosition());
  text->setSelection(0, -5, INT_MAX);
  QVERIFY(!line.hasSelectedText());
}

void TestAccessibleGuards::readOnlyTextTakesNoEdit() {
  QTextBrowser page;
  page.setPlainText(QStringLiteral("Help"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&page);
  // A read-only page may offer no editing interface or one whose calls change nothing; both pass.
  if (QAccessibleEditableTextInterface* editable = accessible->editableTextInterface()) {
    editable->insertText(0, QStringLiteral("x"));
    editable->deleteText(0, 2);
  }
  QCOMPARE(page.toPlainText(), QStringLiteral("Help"));
}

QTEST_MAIN(TestAccessibleGuards)
#include "tst_accessibleguards.moc"
