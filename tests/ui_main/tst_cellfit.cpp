// SPDX-License-Identifier: MIT
// Values wider than their grid column, in the window as a user sees it:
// every digit is either drawn, in a smaller size where needed, or the cell
// is elided with "…" and its tool tip holds the whole text.
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

#include "mainwindowfixture.h"

namespace {

// Swiss notation as the regional settings would give it.
const quorvane::RegionalSettings kSwiss{".", "'", "CHF", 2, 12};

// Every column `width` pixels wide, the line after it besides.
void narrowColumns(SpreadGridView& grid, int width) {
  // The row header counts as the grid's column 0 but is no section to setColumnWidth(), so it is
  // sized through the vertical header. The loop then stops one short of colCount(): with 8 grid
  // columns it sizes sections 0 to 6.
  grid.verticalHeader()->setFixedWidth(width + 1);
  for (int col = 0; col + 1 < grid.colCount(); ++col) grid.setColumnWidth(col, width + 1);
}

}  // namespace

class TestCellFit : public QObject {
  Q_OBJECT

 private slots:
  void noDigitIsCutSilently_data();
  void noDigitIsCutSilently();
  void elidedCellShowsItsTextAsToolTip();
};

void TestCellFit::noDigitIsCutSilently_data() {
  QTest::addColumn<quorvane::RegionalSettings>("regional");
  QTest::addColumn<QString>("loan");
  QTest::addColumn<int>("columnWidth");
  QTest::addColumn<QString>("centre");
  QTest::addColumn<bool>("someElided");
  QTest::newRow("Swiss, loan 2,500,000") << kSwiss << "2500000" << 75 << " CHF 19'667.51" << false;
  // Multiplying the loan multiplies the payment, so 2,500,000 gives 25 times the 786.70 of a
  // 100,000 loan. At 1e30 the centre is expected in exponent form without a currency, whatever the
  // region.
  QTest::newRow("Swiss, loan 1e30") << kSwiss << "1e30" << 75 << " 7.867004056E27" << false;
  QTest::newRow("United States, loan 1e30")
      << quorvane::RegionalSettings::unitedStates() << "1e30" << 75 << " 7.867004056E27" << false;
  QTest::newRow("Swiss, loan 2,500,000 in narrow columns") << kSwiss << "2500000" << 45 << " CHF 19'667.51" << true;
}

// setText() moves no focus, so the table is built by calling rebuildTable() directly. The cells
// are then checked one by one, headers included.
void TestCellFit::noDigitIsCutSilently() {
  QFETCH(quorvane::RegionalSettings, regional);
  QFETCH(QString, loan);
  QFETCH(int, columnWidth);
  QFETCH(QString, centre);
  QFETCH(bool, someElided);
  MainWindow window(regional);
  window.show();
  parts::loanInput(window)->setText(loan);
  window.rebuildTable();
  SpreadGridView* grid = parts::spreadGrid(window);
  narrowColumns(*grid, columnWidth);
  // cell() returns the whole text, whatever the column width; what is drawn comes from
  // fittedCell().
  QCOMPARE(grid->cell(4, 6), centre);
  bool anyElided = false;
  for (int col = 0; col < grid->colCount(); ++col) {
    for (int row = 0; row < grid->rowCount(); ++row) {
      const QString text = grid->cell(col, row);
      const TextFit::Fitted shown = grid->fittedCell(col, row);
      const QString where = QStringLiteral("(%1, %2) '%3' as '%4'").arg(col).arg(row).arg(text, shown.text);
      // The text is measured in the font chosen for this cell, which may be smaller than the
      // grid's, and has to leave 4 pixels of the width free.
      QVERIFY2(QFontMetricsF(shown.font).horizontalAdvance(shown.text) <= grid->cellRect(col, row).width() - 4,
               qPrintable(where));
      if (shown.elided) {
        anyElided = true;
        // chopped(1) takes off the "…"; what remains must be the beginning of the full text, as
        // "CHF 19" is of "CHF 19'667.51".
        QVERIFY2(shown.text.endsWith(QChar(0x2026)) && text.trimmed().startsWith(shown.text.chopped(1)),
                 qPrintable(where));
        QCOMPARE(grid->cellToolTip(col, row), text.trimmed());
      } else {
        // Without eliding, the leading blank is the one thing that may be given up to gain room.
        QVERIFY2(shown.text == text || shown.text == text.trimmed(), qPrintable(where));
        QVERIFY(grid->cellToolTip(col, row).isEmpty());
      }
    }
  }
  // Keeps the loop from passing for the wrong reason: at 75 pixels no cell may be elided, at 45 at
  // least one must be.
  QCOMPARE(anyElided, someElided);
}

void TestCellFit::elidedCellShowsItsTextAsToolTip() {
  MainWindow window(kSwiss);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  parts::loanInput(window)->setText(QStringLiteral("2500000"));
  window.rebuildTable();
  SpreadGridView* grid = parts::spreadGrid(window);
  narrowColumns(*grid, 45);
  const QPoint centre = grid->cellRect(4, 6).center();
  QCursor::setPos(grid->mapToGlobal(centre));
  // cellRect() is in the grid's coordinates, while the event goes to the viewport, which starts
  // beyond the headers.
  const QPoint inView = grid->viewport()->mapFrom(grid, centre);
  QHelpEvent help(QEvent::ToolTip, inView, grid->mapToGlobal(centre));
  QApplication::sendEvent(grid->viewport(), &help);
  QTRY_COMPARE(QToolTip::text(), QStringLiteral("CHF 19'667.51"));
  // A cell that shows its whole text has no tip.
  narrowColumns(*grid, 75);
  QHelpEvent again(QEvent::ToolTip, inView, grid->mapToGlobal(centre));
  QApplication::sendEvent(grid->viewport(), &again);
  // QToolTip hides with a short delay, so the check has to retry.
  QTRY_VERIFY(!QToolTip::isVisible());
}

QUORVANE_WINDOW_TEST_MAIN(TestCellFit)
#include "tst_cellfit.moc"
