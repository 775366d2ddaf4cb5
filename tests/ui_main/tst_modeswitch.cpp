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
    {{"Loan", "Years", "Rate"}, {"loanInput", "yearsInput", "rateInput"}, "paymentInput",
     "loanStepSelector", kLoanSteps, "rateStepSelector", kRateSteps, "paymentStepSelector", "payment",
     "Grid is displaying Payment Amounts"},
    {{"PMT", "Years", "Rate"}, {"paymentInput", "yearsInput", "rateInput"}, "loanInput",
     "paymentStepSelector", kPaymentSteps, "rateStepSelector", kRateSteps, "loanStepSelector", "loans",
     "Grid is displaying Loan Amounts"},
    {{"Loan", "Years", "PMT"}, {"loanInput", "yearsInput", "paymentInput"}, "rateInput",
     "loanStepSelector", kLoanSteps, "paymentStepSelector", kPaymentSteps, "rateStepSelector", "rates",
     "Grid is displaying Interest Rates"},
    {{"Loan", "Rate", "PMT"}, {"loanInput", "rateInput", "paymentInput"}, "yearsInput",
     "loanStepSelector", kLoanSteps, "paymentStepSelector", kPaymentSteps, "rateStepSelector", "term",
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
  void sameItemChangesNothing();
  void valuesSurviveSwitches();
  void gridHint_data();
  void gridHint();

 private:
  QWidget* named(const QString& name) const { return w_->Panel1()->findChild<QWidget*>(name); }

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
  if (from != 0) clickItem(w_->modeSelector(), from);
  QCOMPARE(w_->CalcMode(), from);
  clickItem(w_->modeSelector(), mode);
  const Layout& l = kLayouts[mode];
  InputPanel& p = *w_->Panel1();

  QCOMPARE(w_->CalcMode(), mode);
  QCOMPARE(w_->modeSelector()->itemIndex(), mode);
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
  QCOMPARE(gridRows(*w_->spreadGrid()), goldenRows(l.golden));
  QCOMPARE(w_->spreadGrid()->selection(), QPoint(4, 6));
  QVERIFY(w_->printButton()->isEnabled());

  // Tab: the three rows, then the shown selectors in their fixed order, then
  // the mode selector, and round again.
  QList<QWidget*> expected{named(l.rows[1]), named(l.rows[2])};
  for (const char* selector : {"rateStepSelector", "loanStepSelector", "paymentStepSelector"}) {
    if (QString::fromLatin1(selector) != l.hiddenSelector) expected.append(named(selector));
  }
  expected << w_->modeSelector() << named(l.rows[0]);
  QList<QWidget*> visited;
  for (int i = 0; i < expected.size(); ++i) {
    leave(QApplication::focusWidget());
    visited.append(QApplication::focusWidget());
  }
  QCOMPARE(visited, expected);
  QVERIFY(f_->messages.texts.isEmpty());
}

void TestModeSwitch::sameItemChangesNothing() {
  Type(w_->yearsInput(), QStringLiteral("15"));
  const QStringList before = gridRows(*w_->spreadGrid());
  clickItem(w_->modeSelector(), 0);
  QCOMPARE(w_->CalcMode(), 0);
  // The click took the focus from the years input, which built its table;
  // the mode selector itself did nothing more.
  QCOMPARE(QApplication::focusWidget(), w_->modeSelector());
  QCOMPARE(w_->spreadGrid()->cell(0, 0), QStringLiteral(" Loan / Rate"));
  QCOMPARE(w_->spreadGrid()->cell(4, 6), QStringLiteral(" $999.45"));
  QVERIFY(gridRows(*w_->spreadGrid()) != before);
}

// Hidden inputs keep what the user typed, selectors keep their items.
void TestModeSwitch::valuesSurviveSwitches() {
  Type(w_->loanInput(), QStringLiteral("150000"));
  Type(w_->rateInput(), QStringLiteral("7.5"));
  clickItem(w_->loanStepSelector(), 5);
  clickItem(w_->modeSelector(), 1);
  QCOMPARE(QApplication::focusWidget(), w_->paymentInput());
  Type(w_->paymentInput(), QStringLiteral("900"));
  clickItem(w_->paymentStepSelector(), 7);
  clickItem(w_->modeSelector(), 3);
  Type(w_->rateInput(), QStringLiteral("6.25"));
  clickItem(w_->modeSelector(), 2);
  Type(w_->yearsInput(), QStringLiteral("20"));
  for (int mode : {3, 1, 2, 0}) clickItem(w_->modeSelector(), mode);

  QCOMPARE(w_->loanInput()->text(), QStringLiteral("150000"));
  QCOMPARE(w_->yearsInput()->text(), QStringLiteral("20"));
  QCOMPARE(w_->rateInput()->text(), QStringLiteral("6.25"));
  QCOMPARE(w_->paymentInput()->text(), QStringLiteral("900"));
  QCOMPARE(w_->loanStepSelector()->itemIndex(), 5);
  QCOMPARE(w_->rateStepSelector()->itemIndex(), 3);
  QCOMPARE(w_->paymentStepSelector()->itemIndex(), 7);
  QCOMPARE(w_->CalcMode(), 0);
  // The payment table of those values: loan steps of 2500.
  QCOMPARE(w_->spreadGrid()->cell(0, 6), QStringLiteral(" $150,000"));
  QCOMPARE(w_->spreadGrid()->cell(0, 7), QStringLiteral(" $152,500"));
  QCOMPARE(w_->spreadGrid()->cell(4, 0), QStringLiteral("  6.25%"));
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
  StatusLine& status = *w_->statusLine();
  if (mode != 0) clickItem(w_->modeSelector(), mode);
  SpreadGridView* grid = w_->spreadGrid();
  QTest::mouseMove(grid, grid->cellRect(3, 3).center());
  QTRY_COMPARE(status.text(), kLayouts[mode].hint);
  QCOMPARE(grid->hint(), kLayouts[mode].hint);
  // Over the tool bar the status line shows the button's hint.
  QTest::mouseMove(w_->helpButton(), QPoint(5, 5));
  QTRY_COMPARE(status.text(), QStringLiteral("Help"));
}

QUORVANE_WINDOW_TEST_MAIN(TestModeSwitch)
#include "tst_modeswitch.moc"
