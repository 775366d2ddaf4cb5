// SPDX-License-Identifier: MIT
// The spread grid as assistive technology reads it, through the interface
// Qt hands out for it: a table of the body cells with the header row and
// column as its headers, the selected cell as the current one, and one
// notification when the table has been written anew.

#include <QAccessible>
#include <QApplication>
#include <QVBoxLayout>
#include <QtTest>

#include "accessibleevents.h"
#include "spreadgridaccessible.h"
#include "spreadgridview.h"

namespace {

using accessibleevents::described;
using accessibleevents::recorded;

// A grid holding a corner of the payment table around 150,000 at 8.75%.
void fill(SpreadGridView& grid) {
  // setCell() takes the column first and counts the headers, so row 0 and column 0 hold the header
  // texts. The payment at (4, 6) is therefore the body cell that the accessible table calls row 5,
  // column 3.
  grid.setCell(0, 0, QStringLiteral(" Loan / Rate"));
  grid.setCell(4, 0, QStringLiteral("  8.75%"));
  grid.setCell(5, 0, QStringLiteral("  9%"));
  grid.setCell(0, 6, QStringLiteral(" $150,000"));
  grid.setCell(0, 7, QStringLiteral(" $151,000"));
  grid.setCell(4, 6, QStringLiteral(" $1,180.05"));
  grid.setCell(5, 7, QStringLiteral(" $1,214.97"));
}

}  // namespace

class TestSpreadGridAccessible : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs initTestCase() once, then init() and cleanup() around each test function and
  // around each data row of cells().
  void initTestCase();
  void init();
  void cleanup();
  void table();
  void cells_data();
  void cells();
  void currentCell();
  void rebuildIsOneNotification();

 private:
  // Parentless, so cleanup() has to delete it; the layout makes the grid its child, and the grid
  // goes with it.
  QWidget* window_ = nullptr;
  SpreadGridView* grid_ = nullptr;
  // Owned by Qt's accessibility cache, not by the test, so it must not be deleted here.
  QAccessibleInterface* table_ = nullptr;
};

void TestSpreadGridAccessible::initTestCase() {
  // The factory has to be in place before init() asks for an interface, because Qt keeps the first
  // interface it makes for an object.
  QAccessible::installFactory(&SpreadGridAccessible::create);
  // A failure here stops the run before any test function, since without the recorder the
  // notification checks would mean nothing.
  QVERIFY(accessibleevents::listen());
}

void TestSpreadGridAccessible::init() {
  window_ = new QWidget;
  auto* layout = new QVBoxLayout(window_);
  layout->addWidget(new QWidget);
  grid_ = new SpreadGridView;
  layout->addWidget(grid_);
  fill(*grid_);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_));
  table_ = QAccessible::queryAccessibleInterface(grid_);
  QVERIFY(table_);
  // Showing and filling the grid may already have left entries, and the tests compare the record
  // with what they trigger themselves.
  recorded().clear();
}

void TestSpreadGridAccessible::cleanup() {
  // Dropped before the window is deleted, because the interface does not outlive its grid.
  table_ = nullptr;
  delete window_;
}

void TestSpreadGridAccessible::table() {
  QCOMPARE(table_->role(), QAccessible::Table);
  QCOMPARE(table_->text(QAccessible::Name), QStringLiteral("Spread table"));
  // The description is the text of the corner cell without its leading blank.
  QCOMPARE(table_->text(QAccessible::Description), QStringLiteral("Loan / Rate"));
  QAccessibleTableInterface* table = table_->tableInterface();
  QVERIFY(table);
  // The counts leave the headers out: 12 grid rows and 8 grid columns give 11 and 7.
  QCOMPARE(table->rowCount(), 11);
  QCOMPARE(table->columnCount(), 7);
  QCOMPARE(table->columnDescription(3), QStringLiteral("8.75%"));
  QCOMPARE(table->rowDescription(5), QStringLiteral("$150,000"));
  // Headers and body, every cell of the grid once.
  QCOMPARE(table_->childCount(), 96);
  // Children run row by row with the headers included, so body cell (5, 3) is grid row 6, column
  // 4, and its index is 6 * 8 + 4 = 52.
  QCOMPARE(table_->indexOfChild(table->cellAt(5, 3)), 6 * 8 + 4);
  // Body rows end at 10; one row further gives null, not a header or a wrapped cell.
  QCOMPARE(table->cellAt(11, 0), nullptr);
}

void TestSpreadGridAccessible::cells_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("rowHeader");
  QTest::addColumn<QString>("columnHeader");
  QTest::newRow("entered values") << 5 << 3 << "$1,180.05"
                                  << "$150,000"
                                  << "8.75%";
  QTest::newRow("one step on") << 6 << 4 << "$1,214.97"
                               << "$151,000"
                               << "9%";
  // Body cell (0, 0) is grid cell (1, 1), which fill() leaves blank along with both its headers.
  // The header cells must still exist, only with empty names.
  QTest::newRow("empty") << 0 << 0 << ""
                         << ""
                         << "";
}

// Texts without the grid's leading blanks, with the headers a reader says
// before them.
void TestSpreadGridAccessible::cells() {
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(QString, name);
  QFETCH(QString, rowHeader);
  QFETCH(QString, columnHeader);
  QAccessibleInterface* cell = table_->tableInterface()->cellAt(row, column);
  QVERIFY(cell);
  QCOMPARE(cell->role(), QAccessible::Cell);
  QCOMPARE(cell->text(QAccessible::Name), name);
  QCOMPARE(cell->parent(), table_);
  // cellRect() wants the column first and counts the headers, hence the swap and the + 1. Only
  // sizes are compared, as the accessible rectangle is in screen coordinates and the grid's is in
  // its own.
  QCOMPARE(cell->rect().size(), grid_->cellRect(column + 1, row + 1).size());
  QAccessibleTableCellInterface* place = cell->tableCellInterface();
  QVERIFY(place);
  QCOMPARE(place->rowIndex(), row);
  QCOMPARE(place->columnIndex(), column);
  const QList<QAccessibleInterface*> rowHeaders = place->rowHeaderCells();
  const QList<QAccessibleInterface*> columnHeaders = place->columnHeaderCells();
  QCOMPARE(rowHeaders.size(), 1);
  QCOMPARE(columnHeaders.size(), 1);
  QCOMPARE(rowHeaders.front()->role(), QAccessible::RowHeader);
  QCOMPARE(rowHeaders.front()->text(QAccessible::Name), rowHeader);
  QCOMPARE(columnHeaders.front()->role(), QAccessible::ColumnHeader);
  QCOMPARE(columnHeaders.front()->text(QAccessible::Name), columnHeader);
}

// The selected cell is the current one; it has the focus when the grid has.
void TestSpreadGridAccessible::currentCell() {
  grid_->setSelection(4, 6);
  QAccessibleTableInterface* table = table_->tableInterface();
  QAccessibleInterface* centre = table->cellAt(5, 3);
  QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{centre});
  QVERIFY(centre->state().selected);
  QVERIFY(!table->cellAt(0, 0)->state().selected);
  // A selected cell alone is no focus child; the grid itself must have the focus.
  QCOMPARE(table_->focusChild(), nullptr);
  // A widget has the focus only in an active window, so activation must be complete before
  // setFocus().
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_));
  // Cleared again so that the focus entry looked for below can only come from setFocus().
  recorded().clear();
  grid_->setFocus();
  QCOMPARE(table_->focusChild(), centre);
  QVERIFY(centre->state().focused);
  QVERIFY(recorded().contains(described(QAccessible::Focus, "cell 5,3")));
  recorded().clear();
  QTest::keyClick(grid_, Qt::Key_Right);
  QCOMPARE(table_->focusChild(), table->cellAt(5, 4));
  // The whole list is compared, so one key press must give exactly these two entries, the
  // selection before the focus.
  QCOMPARE(recorded(),
           (QStringList{described(QAccessible::Selection, "cell 5,4"), described(QAccessible::Focus, "cell 5,4")}));
}

void TestSpreadGridAccessible::rebuildIsOneNotification() {
  fill(*grid_);
  QVERIFY(recorded().isEmpty());  // single cells tell nothing
  grid_->notifyTableRebuilt();
  // Ranges are zero-based, inclusive and without headers: 11 body rows read as 0-10, 7 columns as
  // 0-6.
  QCOMPARE(recorded(), (QStringList{described(QAccessible::TableModelChanged, "rows 0-10 columns 0-6"),
                                    described(QAccessible::VisibleDataChanged)}));
}

QTEST_MAIN(TestSpreadGridAccessible)
#include "tst_spreadgridaccessible.moc"
