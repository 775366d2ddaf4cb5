// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <QtTest>

#include "spreadgridview.h"

namespace {

// Used in two roles: as a colour given to a column in colourLookup(), and as the background
// expected of a selected cell without the focus.
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// A window with an input and the grid, so that the grid can gain and lose
// the focus; it records the status tips that reach it.
class GridWindow : public QWidget {
 public:
  // The input and the grid are created by their member initialisers before this body runs,
  // although they are declared below it. The layout then makes them children of the window, which
  // deletes them.
  GridWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(input);
    layout->addWidget(grid);
    grid->setFixedSize(612, 257);
    show();
    // Activation completes later, through the event loop, so tests wait for the active window
    // before they rely on the focus.
    activateWindow();
  }
  QStringList tips;
  QLineEdit* input = new QLineEdit;
  SpreadGridView* grid = new SpreadGridView;

 protected:
  bool event(QEvent* event) override {
    // Qt offers a status tip to the widget and then to its parents until one takes it, so a tip
    // sent to the grid ends up here.
    if (event->type() == QEvent::StatusTip) {
      tips << static_cast<QStatusTipEvent*>(event)->tip();
      return true;
    }
    return QWidget::event(event);
  }
};

// grab() renders the widget afresh, so the result does not depend on what covers the window. The
// position counts image pixels, which equal widget coordinates at a device pixel ratio of 1.
QColor pixelAt(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

// Whether any pixel of the cell has the colour (the text's, for instance).
bool cellShows(SpreadGridView* grid, int col, int row, const QColor& colour) {
  // Grabbed once ahead of the loops, as every grab paints the whole grid.
  const QImage image = grid->grab().toImage();
  const QRect cell = grid->cellRect(col, row);
  // QRect's bottom() and right() are the last pixels inside the cell, hence the <= in both loops.
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      // The match is exact, so blended pixels at the edges of letters do not count; one pixel in
      // the full colour is enough.
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

}  // namespace

class TestSpreadGridView : public QObject {
  Q_OBJECT

 private slots:
  void colourLookup_data();
  void colourLookup();
  void layoutAtDesignSize();
  void scaledCellsStayFlush();
  void selectionColours_data();
  void selectionColours();
  void clicks_data();
  void clicks();
  void keyboardMoves_data();
  void keyboardMoves();
  void hintWhileMouseOver();
};

void TestSpreadGridView::colourLookup_data() {
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("row");
  QTest::addColumn<QColor>("expected");
  // Uncoloured body cells take the palette's Base colour, header cells its Button colour.
  const QColor base = QApplication::palette().color(QPalette::Base);
  const QColor fixed = QApplication::palette().color(QPalette::Button);
  // Column 4 and row 6 are both coloured and cross here; the column's yellow must win.
  QTest::newRow("column before row") << 4 << 6 << kYellow;
  QTest::newRow("column") << 4 << 3 << kYellow;
  QTest::newRow("row") << 2 << 6 << kGreen;
  QTest::newRow("grid colour") << 2 << 3 << base;
  QTest::newRow("header row never coloured") << 4 << 0 << fixed;
  QTest::newRow("header column never coloured") << 0 << 6 << fixed;
}

void TestSpreadGridView::colourLookup() {
  QFETCH(int, col);
  QFETCH(int, row);
  QFETCH(QColor, expected);
  SpreadGridView grid;
  grid.setRowColour(6, kGreen);
  grid.setColumnColour(4, kYellow);
  QCOMPARE(grid.cellColour(col, row), expected);
}

// 75 x 20 cells with a line after each, inside a two-pixel border: the
// eight columns exactly fill the 612 pixels of the window.
void TestSpreadGridView::layoutAtDesignSize() {
  SpreadGridView grid;
  QCOMPARE(grid.colCount(), 8);
  QCOMPARE(grid.rowCount(), 12);
  QCOMPARE(grid.cellRect(0, 0), QRect(2, 2, 75, 20));
  // The last cell starts at 2 + 7 * 76 = 534 and 2 + 11 * 21 = 233. Adding the cell, its line and
  // the border gives 534 + 75 + 1 + 2 = 612 and 233 + 20 + 1 + 2 = 256, the size hint below.
  QCOMPARE(grid.cellRect(7, 11), QRect(2 + 7 * 76, 2 + 11 * 21, 75, 20));
  QCOMPARE(grid.sizeHint(), QSize(612, 256));
  // With this policy Qt gives no focus on a click either, so the focus that clicks() expects has
  // to be taken by the grid itself.
  QCOMPARE(grid.focusPolicy(), Qt::NoFocus);  // never a tab stop
}

void TestSpreadGridView::scaledCellsStayFlush() {
  SpreadGridView grid;
  grid.applyScale(1.37, 1.61);
  for (int col = 0; col + 1 < grid.colCount(); ++col) {
    // right() is the cell's last pixel, so + 1 is the line and + 2 the next cell. Any other
    // distance would mean a gap or an overlap from rounding.
    QCOMPARE(grid.cellRect(col + 1, 3).left(), grid.cellRect(col, 3).right() + 2);
  }
  for (int row = 0; row + 1 < grid.rowCount(); ++row) {
    QCOMPARE(grid.cellRect(2, row + 1).top(), grid.cellRect(2, row).bottom() + 2);
  }
  // The far edge is rounded once from the full width: 2 + 608 * 1.37 = 834.96, so 835. Adding up
  // eight rounded steps of 104 would give only 834. The border of 2 is not scaled.
  QCOMPARE(grid.cellRect(7, 11).right() + 1 + 1, qRound(2 + 8 * 76 * 1.37));
  // cellAt() must undo cellRect() at an uneven scale too, or clicks would land in the wrong cell.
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
  grid->setCell(2, 3, QStringLiteral(" $786.70"));
  grid->setSelection(2, 3);
  if (focused) {
    grid->setFocus();
  } else {
    window.input->setFocus();
  }
  QCOMPARE(grid->hasFocus(), focused);
  // Read 3 pixels in from the corner, a spot that must show plain background in both cases, clear
  // of the text and the focus mark.
  QCOMPARE(pixelAt(grid, grid->cellRect(2, 3).topLeft() + QPoint(3, 3)), background);
  QCOMPARE(cellShows(grid, 2, 3, kRed), redText);
}

void TestSpreadGridView::clicks_data() {
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("clicks");
  QTest::newRow("body") << 2 << 3 << 1;
  // Unlike a key press that moves nothing, a click on the selected cell is still reported.
  QTest::newRow("centre, already selected") << 4 << 6 << 1;
  QTest::newRow("last body cell") << 7 << 11 << 1;
  QTest::newRow("header row") << 3 << 0 << 0;
  QTest::newRow("header column") << 0 << 5 << 0;
  QTest::newRow("corner") << 0 << 0 << 0;
}

void TestSpreadGridView::clicks() {
  QFETCH(int, col);
  QFETCH(int, row);
  QFETCH(int, clicks);
  GridWindow window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // The selection is set before the spy exists, so only the mouse click can be counted. The input
  // holds the focus first, so the grid has to gain it from the click.
  window.grid->setSelection(4, 6);
  window.input->setFocus();
  QSignalSpy clicked(window.grid, &SpreadGridView::clicked);
  QTest::mouseClick(window.grid, Qt::LeftButton, {}, window.grid->cellRect(col, row).center());
  QCOMPARE(clicked.count(), clicks);
  QVERIFY(window.grid->hasFocus());  // any click takes the focus
  // A click on a header leaves the selection at (4, 6).
  QCOMPARE(window.grid->selection(), clicks ? QPoint(col, row) : QPoint(4, 6));
}

void TestSpreadGridView::keyboardMoves_data() {
  // Points are column and row with the headers counted, so the body runs from (1, 1) to (7, 11).
  QTest::addColumn<QPoint>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QPoint>("to");
  QTest::newRow("right") << QPoint(4, 6) << int(Qt::Key_Right) << 0 << QPoint(5, 6);
  QTest::newRow("down") << QPoint(4, 6) << int(Qt::Key_Down) << 0 << QPoint(4, 7);
  QTest::newRow("not into the header row") << QPoint(4, 1) << int(Qt::Key_Up) << 0 << QPoint(4, 1);
  QTest::newRow("not into the header column") << QPoint(1, 6) << int(Qt::Key_Left) << 0 << QPoint(1, 6);
  QTest::newRow("not past the end") << QPoint(7, 11) << int(Qt::Key_Right) << 0 << QPoint(7, 11);
  QTest::newRow("home") << QPoint(4, 6) << int(Qt::Key_Home) << 0 << QPoint(1, 6);
  QTest::newRow("ctrl+end") << QPoint(4, 6) << int(Qt::Key_End) << int(Qt::ControlModifier) << QPoint(7, 11);
  // A page reaches beyond the five rows left above, so the move stops at row 1 and keeps its
  // column.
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
  window.grid->setSelection(from.x(), from.y());
  QSignalSpy clicked(window.grid, &SpreadGridView::clicked);
  QTest::keyClick(window.grid, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
  QCOMPARE(window.grid->selection(), to);
  // A move by key is reported through the same signal as a click, once however far it goes; a key
  // that cannot move the selection reports nothing.
  QCOMPARE(clicked.count(), to == from ? 0 : 1);
}

// A hint set from the mouse-move event reaches the status line at once,
// without leaving and re-entering the grid.
void TestSpreadGridView::hintWhileMouseOver() {
  GridWindow window;
  QVERIFY(QTest::qWaitForWindowActive(&window));
  SpreadGridView* grid = window.grid;
  // The hint is set inside the handler, while the pointer is already over the grid, so no enter
  // event follows that could deliver it.
  QObject::connect(grid, &SpreadGridView::mouseMoved, grid,
                   [grid] { grid->setHint(QStringLiteral("Grid is displaying Payment Amounts")); });
  QTest::mouseMove(grid, grid->cellRect(3, 3).center());
  // The second move stays within the grid, going from row 3 to row 4 of the same column.
  QTest::mouseMove(grid, grid->cellRect(3, 4).center());
  QVERIFY(grid->underMouse());
  QCOMPARE(grid->hint(), QStringLiteral("Grid is displaying Payment Amounts"));
  QVERIFY(!window.tips.isEmpty());
  QCOMPARE(window.tips.last(), QStringLiteral("Grid is displaying Payment Amounts"));
}

QTEST_MAIN(TestSpreadGridView)
#include "tst_spreadgridview.moc"
