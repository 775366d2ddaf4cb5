// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <QtTest>

#include "spreadgridview.h"

namespace {

// Builds a small table model and a real, active window around a grid view, then drives the view
// with clicks and keys and checks its geometry, its painted pixels and the signals it sends. Cells
// are named by column first and row second, with column 0 and row 0 as the headers, so the body
// runs from (1, 1) to (7, 11). Tests that need focus or activation wait for the window to become
// active before they check anything. The colour constants serve both as model data and as expected
// pixels, so they must match exactly.
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// A table as the window's model gives it: 11 x 7 body cells, the headers as
// header data, the corner, and a yellow column 4 and a green row 6.
class TableModel : public QStandardItemModel {
 public:
  // Grid positions count from 1 in the body while the model's items count from 0, hence the "- 1"
  // in each setter. Each text carries its own position, row first: the cell at column 5, row 9
  // holds " $9.5". The model takes ownership of the items.
  TableModel() : QStandardItemModel(11, 7) {
    for (int col = 1; col <= 7; ++col) {
      setHorizontalHeaderItem(col - 1, new QStandardItem(QStringLiteral("  %1%").arg(col)));
      for (int row = 1; row <= 11; ++row) {
        auto* cell = new QStandardItem(QStringLiteral(" $%1.%2").arg(row).arg(col));
        if (col == 4) cell->setBackground(kYellow);
        // Column 4 keeps its yellow where it crosses row 6, so the cell at (4, 6) is yellow and
        // the rest of the row green.
        if (row == 6 && col != 4) cell->setBackground(kGreen);
        setItem(row - 1, col - 1, cell);
      }
    }
    for (int row = 1; row <= 11; ++row)
      setVerticalHeaderItem(row - 1, new QStandardItem(QStringLiteral(" $%1").arg(row)));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    // The corner belongs to neither header, so its role is answered whatever the section and
    // orientation. Every other role must go on to the base class, which holds the header items set
    // in the constructor.
    if (role == SpreadGridView::kCornerRole) return QStringLiteral(" Loan / Rate");
    return QStandardItemModel::headerData(section, orientation, role);
  }
};

// A window with an input and the grid, so that the grid can gain and lose
// the focus; it records the status tips that reach it.
class GridWindow : public QWidget {
 public:
  // The members below are initialised before this body runs, so the model and both widgets already
  // exist here. The widgets are created without a parent; adding them to the layout makes them
  // children of the window, which then deletes them.
  GridWindow() {
    grid->setModel(&model);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(input);
    layout->addWidget(grid);
    grid->setFixedSize(612, 257);
    show();
    activateWindow();
  }
  QStringList tips;
  TableModel model;
  QLineEdit* input = new QLineEdit;
  SpreadGridView* grid = new SpreadGridView;

 protected:
  bool event(QEvent* event) override {
    // A status tip that a child does not consume travels up to its parents, which is how the
    // grid's tips arrive here. Returning true ends the journey; every other event must reach
    // QWidget, or showing, layout and activation would stop working.
    if (event->type() == QEvent::StatusTip) {
      tips << static_cast<QStatusTipEvent*>(event)->tip();
      return true;
    }
    return QWidget::event(event);
  }
};

// The point is in widget coordinates but indexes the image directly, so this relies on one image
// pixel per widget pixel.
QColor pixelAt(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

// Whether any pixel of the cell has the colour (the text's, for instance).
bool cellShows(SpreadGridView* grid, int col, int row, const QColor& colour) {
  // The grid is grabbed once, outside the loops, as each grab paints the whole widget. The match
  // is exact, so blended pixels at the edge of a letter do not count, and right() and bottom() are
  // the last pixels inside the cell, hence "<=".
  const QImage image = grid->grab().toImage();
  const QRect cell = grid->cellRect(col, row);
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

}  // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name. Each row runs the test anew with its own window, so no
// selection or focus carries over.
class TestSpreadGridView : public QObject {
  Q_OBJECT

 private slots:
  void cellColours_data();
  void cellColours();
  void headersShowTheirTexts();
  void layoutAtDesignSize();
  void scaledCellsStayFlush();
  void selectionColours_data();
  void selectionColours();
  void clicks_data();
  void clicks();
  void keyboardMoves_data();
  void keyboardMoves();
  void hintWhileMouseOver();
  // Last: a double-click leaves the test's mouse state behind.
  void doubleClicks_data();
  void doubleClicks();
};

// What each cell shows away from the current cell: its own colour, else the
// grid's; the headers the button colour, whatever the model says.
void TestSpreadGridView::cellColours_data() {
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("row");
  QTest::addColumn<QColor>("expected");
  const QColor base = QApplication::palette().color(QPalette::Base);
  const QColor fixed = QApplication::palette().color(QPalette::Button);
  QTest::newRow("cross") << 4 << 3 << kYellow;
  QTest::newRow("row") << 2 << 6 << kGreen;
  QTest::newRow("plain") << 2 << 3 << base;
  // Column 4 is yellow and row 6 green in the body, so these two header rows show that neither
  // colour spreads into the headers.
  QTest::newRow("header row") << 4 << 0 << fixed;
  QTest::newRow("header column") << 0 << 6 << fixed;
  QTest::newRow("corner") << 0 << 0 << fixed;
}

void TestSpreadGridView::cellColours() {
  QFETCH(int, col);
  QFETCH(int, row);
  QFETCH(QColor, expected);
  GridWindow window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // The last body cell is made current because none of the rows samples it; otherwise the
  // selection's own colours could replace the ones expected. The sampled point lies three pixels
  // in from the cell's corner, to read background and not text.
  window.grid->setCurrentCell(7, 11);
  QCOMPARE(pixelAt(window.grid, window.grid->cellRect(col, row).topLeft() + QPoint(3, 3)), expected);
}

// The corner and the headers show their texts, whole.
void TestSpreadGridView::headersShowTheirTexts() {
  GridWindow window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(window.grid->cell(0, 0), QStringLiteral(" Loan / Rate"));
  QCOMPARE(window.grid->cell(3, 0), QStringLiteral("  3%"));
  QCOMPARE(window.grid->cell(0, 2), QStringLiteral(" $2"));
  QCOMPARE(window.grid->cell(5, 9), QStringLiteral(" $9.5"));
  for (QPoint cell : {QPoint(0, 0), QPoint(3, 0), QPoint(0, 2)}) {
    // The two checks complement each other: the first says the text fits without being cut, the
    // second that text was really painted.
    QVERIFY(!window.grid->fittedCell(cell.x(), cell.y()).elided);
    QVERIFY(cellShows(window.grid, cell.x(), cell.y(), QApplication::palette().color(QPalette::Text)));
  }
}

// At the window's width every cell shows whole: 75 x 20 pixels, a line
// after each, inside the two-pixel frame, the eight columns filling it.
// Typing in the grid moves nothing.
void TestSpreadGridView::layoutAtDesignSize() {
  GridWindow window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  SpreadGridView& grid = *window.grid;
  QCOMPARE(grid.colCount(), 8);
  QCOMPARE(grid.rowCount(), 12);
  // At 612 pixels wide the frame leaves 608, which is 8 columns of 75 pixels plus a line each.
  const QRect inside = grid.rect().adjusted(2, 2, -2, -2);
  for (int col = 0; col < 8; ++col) {
    for (int row = 0; row < 12; ++row) {
      const QRect cell = grid.cellRect(col, row);
      QVERIFY(inside.contains(cell));
      QCOMPARE(cell.size(), QSize(75, 20));
      QVERIFY(!grid.fittedCell(col, row).elided);
      // QRect::right() is the last pixel inside, so right() + 1 is the line and right() + 2 the
      // next cell. Column 0 spans 2 to 76, the line is at 77 and column 1 starts at 78.
      if (col > 0) QCOMPARE(cell.left(), grid.cellRect(col - 1, row).right() + 2);
      if (row > 0) QCOMPARE(cell.top(), grid.cellRect(col, row - 1).bottom() + 2);
    }
  }
  // Column 7 starts at 2 + 7 * 76 = 534 and ends at 608, so its line falls on 609, the last pixel
  // inside the frame.
  QCOMPARE(grid.cellRect(7, 0).right() + 1, inside.right());
  QCOMPARE(grid.sizeHint().width(), 612);
  QCOMPARE(grid.focusPolicy(), Qt::TabFocus);  // a Tab stop; clicks take the focus through ClickFocus
  grid.setFocus();
  grid.setCurrentCell(2, 3);
  // These characters begin the texts of row 7, so a view that searched as one types could jump
  // there from row 3.
  QTest::keyClicks(&grid, QStringLiteral(" $7"));
  QCOMPARE(grid.selection(), QPoint(2, 3));
}

void TestSpreadGridView::scaledCellsStayFlush() {
  // Declared before the grid so that it is destroyed after it.
  TableModel model;
  SpreadGridView grid;
  grid.setModel(&model);
  grid.resize(qRound(612 * 1.37), qRound(257 * 1.61));
  grid.applyScale(1.37, 1.61);
  for (int col = 0; col + 1 < grid.colCount(); ++col) {
    QCOMPARE(grid.cellRect(col + 1, 3).left(), grid.cellRect(col, 3).right() + 2);
  }
  for (int row = 0; row + 1 < grid.rowCount(); ++row) {
    QCOMPARE(grid.cellRect(2, row + 1).top(), grid.cellRect(2, row).bottom() + 2);
  }
  // The scaled edge is rounded once, from the total: 2 + 8 * 76 * 1.37 = 834.96 gives 835.
  // Rounding each column by itself would give 104 pixels eight times and end at 834, so the error
  // must not add up across columns.
  QCOMPARE(grid.cellRect(7, 11).right() + 1 + 1, qRound(2 + 8 * 76 * 1.37));
  // cellAt() has to undo cellRect() at the new scale too.
  QCOMPARE(grid.cellAt(grid.cellRect(5, 9).center()), std::optional<QPoint>(QPoint(5, 9)));
}

// The selected cell: yellow with red text while the grid lacks the focus,
// its ordinary colours with the focus mark while it has it.
void TestSpreadGridView::selectionColours_data() {
  QTest::addColumn<bool>("focused");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<bool>("redText");
  QTest::newRow("without focus") << false << kYellow << true;
  QTest::newRow("with focus") << true << QApplication::palette().color(QPalette::Base) << false;
}

void TestSpreadGridView::selectionColours() {
  QFETCH(bool, focused);
  QFETCH(QColor, background);
  QFETCH(bool, redText);
  GridWindow window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  SpreadGridView* grid = window.grid;
  // This cell has no colour of its own in the model, so any yellow comes from the selection, and
  // with the focus the palette's base colour must return.
  grid->setCurrentCell(2, 3);
  if (focused) {
    grid->setFocus();
  } else {
    window.input->setFocus();
  }
  QCOMPARE(grid->hasFocus(), focused);
  QCOMPARE(pixelAt(grid, grid->cellRect(2, 3).topLeft() + QPoint(3, 3)), background);
  QCOMPARE(cellShows(grid, 2, 3, kRed), redText);
}

void TestSpreadGridView::clicks_data() {
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("row");
  QTest::addColumn<bool>("selects");
  QTest::newRow("body") << 2 << 3 << true;
  // The selection is the same before and after this click, so only the move of the focus shows
  // that it was taken.
  QTest::newRow("centre, already selected") << 4 << 6 << true;
  QTest::newRow("last body cell") << 7 << 11 << true;
  QTest::newRow("header row") << 3 << 0 << false;
  QTest::newRow("header column") << 0 << 5 << false;
  QTest::newRow("corner") << 0 << 0 << false;
}

void TestSpreadGridView::clicks() {
  QFETCH(int, col);
  QFETCH(int, row);
  QFETCH(bool, selects);
  GridWindow window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // The start differs from every header position, and the focus begins in the input, so a click on
  // a header must leave both as they were.
  window.grid->setCurrentCell(4, 6);
  window.input->setFocus();
  // Simulated clicks go straight to the widget named, so the test looks up the child that lies
  // under the point, as a real click would find it, and converts the point to that child's
  // coordinates.
  QWidget* target = window.grid->childAt(window.grid->cellRect(col, row).center());
  QVERIFY(target);
  const QPoint at = target->mapFrom(window.grid, window.grid->cellRect(col, row).center());
  QTest::mouseClick(target, Qt::LeftButton, {}, at);
  QCOMPARE(window.grid->hasFocus(), selects);
  QCOMPARE(window.grid->selection(), selects ? QPoint(col, row) : QPoint(4, 6));
}

// A double-click asks for the cell's schedule; a header has none.
void TestSpreadGridView::doubleClicks_data() { clicks_data(); }

void TestSpreadGridView::doubleClicks() {
  QFETCH(int, col);
  QFETCH(int, row);
  QFETCH(bool, selects);
  GridWindow window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QSignalSpy opened(window.grid, &SpreadGridView::openRequested);
  QWidget* target = window.grid->childAt(window.grid->cellRect(col, row).center());
  const QPoint at = target->mapFrom(window.grid, window.grid->cellRect(col, row).center());
  // The single click comes first, and the count of one below covers the whole sequence, so it must
  // not ask for a schedule by itself.
  QTest::mouseClick(target, Qt::LeftButton, {}, at);
  QTest::mouseDClick(target, Qt::LeftButton, {}, at);
  QCOMPARE(opened.count(), selects ? 1 : 0);
  // Checked only for body cells, since the list is empty for a header and first() needs an entry.
  if (selects) QCOMPARE(opened.first(), (QList<QVariant>{col, row}));
}

void TestSpreadGridView::keyboardMoves_data() {
  QTest::addColumn<QPoint>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QPoint>("to");
  // The values must have exactly the types of their columns, so keys and modifiers are stored as
  // int and cast back in the test.
  QTest::newRow("right") << QPoint(4, 6) << int(Qt::Key_Right) << 0 << QPoint(5, 6);
  QTest::newRow("down") << QPoint(4, 6) << int(Qt::Key_Down) << 0 << QPoint(4, 7);
  QTest::newRow("not into the header row") << QPoint(4, 1) << int(Qt::Key_Up) << 0 << QPoint(4, 1);
  QTest::newRow("not into the header column") << QPoint(1, 6) << int(Qt::Key_Left) << 0 << QPoint(1, 6);
  QTest::newRow("not past the end") << QPoint(7, 11) << int(Qt::Key_Right) << 0 << QPoint(7, 11);
  // Home stops at column 1, not at the header column 0, and stays in its row.
  QTest::newRow("home") << QPoint(4, 6) << int(Qt::Key_Home) << 0 << QPoint(1, 6);
  QTest::newRow("ctrl+end") << QPoint(4, 6) << int(Qt::Key_End) << int(Qt::ControlModifier) << QPoint(7, 11);
  QTest::newRow("page up") << QPoint(4, 6) << int(Qt::Key_PageUp) << 0 << QPoint(4, 1);
}

void TestSpreadGridView::keyboardMoves() {
  QFETCH(QPoint, from);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QPoint, to);
  GridWindow window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.grid->setFocus();
  window.grid->setCurrentCell(from.x(), from.y());
  QTest::keyClick(window.grid, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
  QCOMPARE(window.grid->selection(), to);
  // Enter asks for the schedule of the cell the keys moved to.
  QSignalSpy opened(window.grid, &SpreadGridView::openRequested);
  QTest::keyClick(window.grid, Qt::Key_Return);
  QCOMPARE(opened.count(), 1);
  QCOMPARE(opened.first(), (QList<QVariant>{to.x(), to.y()}));
  QCOMPARE(window.grid->selection(), to);
}

// A hint set from the mouse-move event reaches the status line at once,
// without leaving and re-entering the grid.
void TestSpreadGridView::hintWhileMouseOver() {
  GridWindow window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  SpreadGridView* grid = window.grid;
  QObject::connect(grid, &SpreadGridView::mouseMoved, grid,
                   [grid] { grid->setHint(QStringLiteral("Grid is displaying Payment Amounts")); });
  // The handler connected above runs on mouse movement, so the hint is set while the pointer is
  // already inside the grid.
  QTest::mouseMove(grid->viewport(), grid->viewport()->mapFrom(grid, grid->cellRect(3, 3).center()));
  QTest::mouseMove(grid->viewport(), grid->viewport()->mapFrom(grid, grid->cellRect(3, 4).center()));
  QVERIFY(grid->underMouse());
  QCOMPARE(grid->hint(), QStringLiteral("Grid is displaying Payment Amounts"));
  // last() needs a non-empty list, so this comes first. Only the latest tip is compared, which
  // leaves room for others before it.
  QVERIFY(!window.tips.isEmpty());
  QCOMPARE(window.tips.last(), QStringLiteral("Grid is displaying Payment Amounts"));
}

QTEST_MAIN(TestSpreadGridView)
#include "tst_spreadgridview.moc"
