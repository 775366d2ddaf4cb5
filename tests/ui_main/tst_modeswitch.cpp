// SPDX-License-Identifier: MIT
// The four calculation modes as the user switches between them: layout,
// captions, hidden controls, tab order, focus and the table built at once;
// values that survive any number of switches; the grid's hint per mode.

#include <QLabel>
#include <QStatusTipEvent>

#include "inputpanel.h"
#include "mainwindowfixture.h"
#include "statusline.h"

using namespace gesture;

namespace {

struct Layout {
  QStringList captions;  // rows 1 to 3
  QStringList rows;      // input names, rows 1 to 3
  QString hiddenInput;
  QString left, leftCaption, right, rightCaption;
  QString hiddenSelector;
  QString golden;  // the core's table at the defaults
  QString hint;
};

const QString kLoanSteps = QStringLiteral("Increment Loan Amounts By");
const QString kRateSteps = QStringLiteral("Increment Interest Rates By");
const QString kPaymentSteps = QStringLiteral("Increment Payments By");

const Layout kLayouts[4] = {
    {{"Loan", "Years", "Rate"},
     {"loanInput", "yearsInput", "rateInput"},
     "paymentInput",
     "loanStepSelector",
     kLoanSteps,
     "rateStepSelector",
     kRateSteps,
     "paymentStepSelector",
     "payment",
     "Grid is displaying Payment Amounts"},
    {{"PMT", "Years", "Rate"},
     {"paymentInput", "yearsInput", "rateInput"},
     "loanInput",
     "paymentStepSelector",
     kPaymentSteps,
     "rateStepSelector",
     kRateSteps,
     "loanStepSelector",
     "loans",
     "Grid is displaying Loan Amounts"},
    {{"Loan", "Years", "PMT"},
     {"loanInput", "yearsInput", "paymentInput"},
     "rateInput",
     "loanStepSelector",
     kLoanSteps,
     "paymentStepSelector",
     kPaymentSteps,
     "rateStepSelector",
     "rates",
     "Grid is displaying Interest Rates"},
    {{"Loan", "Rate", "PMT"},
     {"loanInput", "rateInput", "paymentInput"},
     "yearsInput",
     "loanStepSelector",
     kLoanSteps,
     "paymentStepSelector",
     kPaymentSteps,
     "rateStepSelector",
     "term",
     "Grid is displaying Term in Months"},
};

}  // namespace

class TestModeSwitch : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void switchLaysOutAndBuilds_data();
  void switchLaysOutAndBuilds();
  void arrowsWalkTheModes();
  void tabWalksTheLayout_data();
  void tabWalksTheLayout();
  void sameItemChangesNothing();
  void valuesSurviveSwitches();
  void gridHint_data();
  void gridHint();

 private:
  QWidget* named(const QString& name) const { return parts::inputPanel(*w_)->findChild<QWidget*>(name); }

  std::unique_ptr<MainWindowFixture> f_;
  MainWindow* w_ = nullptr;
};

void TestModeSwitch::init() {
  f_ = std::make_unique<MainWindowFixture>();
  w_ = f_->window.get();
  QVERIFY(f_->ready());
}

void TestModeSwitch::cleanup() {
  w_ = nullptr;
  f_.reset();
}

void TestModeSwitch::switchLaysOutAndBuilds_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("mode");
  QTest::newRow("PMT to Loans") << 0 << 1;
  QTest::newRow("PMT to Rates") << 0 << 2;
  QTest::newRow("PMT to Term") << 0 << 3;
  QTest::newRow("Loans back to PMT") << 1 << 0;
  QTest::newRow("Term to Loans") << 3 << 1;
  QTest::newRow("Loans to Rates") << 1 << 2;
  QTest::newRow("Rates to Term") << 2 << 3;
}

void TestModeSwitch::switchLaysOutAndBuilds() {
  QFETCH(int, from);
  QFETCH(int, mode);
  if (from != 0) clickItem(parts::modeSelector(*w_), from);
  QCOMPARE(int(w_->mode()), from);
  clickItem(parts::modeSelector(*w_), mode);
  const Layout& l = kLayouts[mode];
  InputPanel& p = *parts::inputPanel(*w_);

  QCOMPARE(int(w_->mode()), mode);
  QCOMPARE(parts::modeSelector(*w_)->itemIndex(), mode);
  const QLabel* labels[3] = {p.rowOneLabel(), p.rowTwoLabel(), p.rowThreeLabel()};
  const int rowY[3] = {9, 37, 65};
  for (int row = 0; row < 3; ++row) {
    QCOMPARE(labels[row]->text(), l.captions[row]);
    QWidget* input = named(l.rows[row]);
    QVERIFY(input->isVisible());
    QCOMPARE(input->geometry(), QRect(50, rowY[row], 93, 23));
  }
  QVERIFY(named(l.hiddenInput)->isHidden());
  QCOMPARE(named(l.left)->geometry(), QRect(282, 14, 150, 78));
  QCOMPARE(named(l.right)->geometry(), QRect(451, 14, 150, 78));
  QVERIFY(named(l.left)->isVisible());
  QVERIFY(named(l.right)->isVisible());
  QVERIFY(named(l.hiddenSelector)->isHidden());
  QCOMPARE(p.leftStepsLabel()->text(), l.leftCaption);
  QCOMPARE(p.rightStepsLabel()->text(), l.rightCaption);
  QCOMPARE(QApplication::focusWidget(), named(l.rows[0]));

  // Built at once: the new corner, and headers and body of the new mode.
  QCOMPARE(gridRows(*parts::spreadGrid(*w_)), goldenRows(l.golden));
  QCOMPARE(parts::spreadGrid(*w_)->selection(), QPoint(4, 6));
  QVERIFY(parts::printButton(*w_)->isEnabled());

  // Tab: the three rows, the mode selector, the shown selectors left to
  // right, the grid, and round again.
  QList<QWidget*> expected{named(l.rows[1]), named(l.rows[2]),       parts::modeSelector(*w_), named(l.left),
                           named(l.right),   parts::spreadGrid(*w_), named(l.rows[0])};
  QList<QWidget*> visited;
  for (int i = 0; i < expected.size(); ++i) {
    leave(QApplication::focusWidget());
    visited.append(parts::focusedControl());
  }
  QCOMPARE(visited, expected);
  QVERIFY(f_->messages.texts.isEmpty());
}

// Each arrow key chooses the next mode and builds its table; the focus stays
// on the item chosen, so the next arrow goes on, and Tab then leaves for the
// new layout's left increment selector.
void TestModeSwitch::arrowsWalkTheModes() {
  RadioGroup* modes = parts::modeSelector(*w_);
  modes->setFocus(Qt::TabFocusReason);
  QTRY_COMPARE(QApplication::focusWidget(), modes->button(0));
  for (const auto& [key, mode] : {std::pair{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}}) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(int(w_->mode()), mode);
    QCOMPARE(QApplication::focusWidget(), modes->button(mode));
    QCOMPARE(gridRows(*parts::spreadGrid(*w_)), goldenRows(kLayouts[mode].golden));
  }
  leave(QApplication::focusWidget());
  QCOMPARE(parts::focusedControl(), named(kLayouts[2].left));
  QVERIFY(f_->messages.texts.isEmpty());
}

void TestModeSwitch::tabWalksTheLayout_data() {
  QTest::addColumn<QList<int>>("switches");
  QTest::addColumn<bool>("backwards");
  for (const bool backwards : {false, true}) {
    const char* way = backwards ? "Shift+Tab" : "Tab";
    QTest::addRow("%s at start-up", way) << QList<int>{} << backwards;
    QTest::addRow("%s in Loans", way) << QList<int>{1} << backwards;
    QTest::addRow("%s in Rates", way) << QList<int>{2} << backwards;
    QTest::addRow("%s in Term", way) << QList<int>{3} << backwards;
    QTest::addRow("%s back in PMT", way) << QList<int>{1, 0} << backwards;
    QTest::addRow("%s in Loans after Term", way) << QList<int>{3, 1} << backwards;
    QTest::addRow("%s in Rates after Loans and Term", way) << QList<int>{1, 3, 2} << backwards;
  }
}

// A whole round from the first input, either way, in whichever layout the
// switches left: the three rows, the mode selector, the shown increment
// selectors left to right, the grid, and the first input again.
void TestModeSwitch::tabWalksTheLayout() {
  QFETCH(QList<int>, switches);
  QFETCH(bool, backwards);
  for (int mode : switches) clickItem(parts::modeSelector(*w_), mode);
  const int mode = switches.isEmpty() ? 0 : switches.back();
  const Layout& l = kLayouts[mode];
  QList<QWidget*> round{named(l.rows[0]), named(l.rows[1]), named(l.rows[2]),      parts::modeSelector(*w_),
                        named(l.left),    named(l.right),   parts::spreadGrid(*w_)};
  if (backwards) std::reverse(round.begin() + 1, round.end());
  // Twice round: a selector's item that had the focus once is no tab stop
  // of its own the second time.
  round += round;
  round.append(round.front());
  named(l.rows[0])->setFocus(Qt::TabFocusReason);
  QList<QWidget*> visited{parts::focusedControl()};
  for (int i = 1; i < round.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (backwards) {
      QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    // The group hands the focus on to its checked item from the event loop.
    QCoreApplication::processEvents();
    visited.append(parts::focusedControl());
  }
  QCOMPARE(visited, round);
  QVERIFY(f_->messages.texts.isEmpty());
}

void TestModeSwitch::sameItemChangesNothing() {
  typeInto(parts::yearsInput(*w_), QStringLiteral("15"));
  const QStringList before = gridRows(*parts::spreadGrid(*w_));
  clickItem(parts::modeSelector(*w_), 0);
  QCOMPARE(int(w_->mode()), 0);
  // The click took the focus from the years input, which built its table;
  // the mode selector itself did nothing more.
  QCOMPARE(parts::focusedControl(), parts::modeSelector(*w_));
  QCOMPARE(parts::spreadGrid(*w_)->cell(0, 0), QStringLiteral(" Loan / Rate"));
  QCOMPARE(parts::spreadGrid(*w_)->cell(4, 6), QStringLiteral(" $999.45"));
  QVERIFY(gridRows(*parts::spreadGrid(*w_)) != before);
}

// Hidden inputs keep what the user typed, selectors keep their items.
void TestModeSwitch::valuesSurviveSwitches() {
  typeInto(parts::loanInput(*w_), QStringLiteral("150000"));
  typeInto(parts::rateInput(*w_), QStringLiteral("7.5"));
  clickItem(parts::loanStepSelector(*w_), 5);
  clickItem(parts::modeSelector(*w_), 1);
  QCOMPARE(QApplication::focusWidget(), parts::paymentInput(*w_));
  typeInto(parts::paymentInput(*w_), QStringLiteral("900"));
  clickItem(parts::paymentStepSelector(*w_), 7);
  clickItem(parts::modeSelector(*w_), 3);
  typeInto(parts::rateInput(*w_), QStringLiteral("6.25"));
  clickItem(parts::modeSelector(*w_), 2);
  typeInto(parts::yearsInput(*w_), QStringLiteral("20"));
  for (int mode : {3, 1, 2, 0}) clickItem(parts::modeSelector(*w_), mode);

  QCOMPARE(parts::loanInput(*w_)->text(), QStringLiteral("150000"));
  QCOMPARE(parts::yearsInput(*w_)->text(), QStringLiteral("20"));
  QCOMPARE(parts::rateInput(*w_)->text(), QStringLiteral("6.25"));
  QCOMPARE(parts::paymentInput(*w_)->text(), QStringLiteral("900"));
  QCOMPARE(parts::loanStepSelector(*w_)->itemIndex(), 5);
  QCOMPARE(parts::rateStepSelector(*w_)->itemIndex(), 3);
  QCOMPARE(parts::paymentStepSelector(*w_)->itemIndex(), 7);
  QCOMPARE(int(w_->mode()), 0);
  // The payment table of those values: loan steps of 2500.
  QCOMPARE(parts::spreadGrid(*w_)->cell(0, 6), QStringLiteral(" $150,000"));
  QCOMPARE(parts::spreadGrid(*w_)->cell(0, 7), QStringLiteral(" $152,500"));
  QCOMPARE(parts::spreadGrid(*w_)->cell(4, 0), QStringLiteral("  6.25%"));
  QVERIFY(f_->messages.texts.isEmpty());
}

void TestModeSwitch::gridHint_data() {
  QTest::addColumn<int>("mode");
  for (int mode = 0; mode < 4; ++mode) QTest::addRow("mode %d", mode) << mode;
}

// The status line shows the hint of the mode the grid is in, and what lies
// under the mouse from then on.
void TestModeSwitch::gridHint() {
  QFETCH(int, mode);
  StatusLine& status = *parts::statusLine(*w_);
  if (mode != 0) clickItem(parts::modeSelector(*w_), mode);
  SpreadGridView* grid = parts::spreadGrid(*w_);
  QTest::mouseMove(grid, grid->cellRect(3, 3).center());
  QTRY_COMPARE(status.text(), kLayouts[mode].hint);
  QCOMPARE(grid->hint(), kLayouts[mode].hint);
  // Over the tool bar the status line shows the button's hint.
  QTest::mouseMove(parts::helpButton(*w_), QPoint(5, 5));
  QTRY_COMPARE(status.text(), QStringLiteral("Help"));
}

QUORVANE_WINDOW_TEST_MAIN(TestModeSwitch)
#include "tst_modeswitch.moc"
