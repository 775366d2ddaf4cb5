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
    {{"Loan", "Years", "Rate"}, {"edtLoan", "edtTerm", "edtInterest"}, "edtPayment",
     "rgLoan", kLoanSteps, "rgInterest", kRateSteps, "rgPayments", "payment",
     "Grid is displaying Payment Amounts"},
    {{"PMT", "Years", "Rate"}, {"edtPayment", "edtTerm", "edtInterest"}, "edtLoan",
     "rgPayments", kPaymentSteps, "rgInterest", kRateSteps, "rgLoan", "loans",
     "Grid is displaying Loan Amounts"},
    {{"Loan", "Years", "PMT"}, {"edtLoan", "edtTerm", "edtPayment"}, "edtInterest",
     "rgLoan", kLoanSteps, "rgPayments", kPaymentSteps, "rgInterest", "rates",
     "Grid is displaying Interest Rates"},
    {{"Loan", "Rate", "PMT"}, {"edtLoan", "edtInterest", "edtPayment"}, "edtTerm",
     "rgLoan", kLoanSteps, "rgPayments", kPaymentSteps, "rgInterest", "term",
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
  QWidget* Named(const QString& name) const { return w_->Panel1()->findChild<QWidget*>(name); }

  std::unique_ptr<MainWindowFixture> f_;
  TfrmMain* w_ = nullptr;
};

void TestModeSwitch::init() {
  f_ = std::make_unique<MainWindowFixture>();
  w_ = f_->window.get();
  QVERIFY(f_->Ready());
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
  if (from != 0) ClickItem(w_->rgCalculate(), from);
  QCOMPARE(w_->CalcMode(), from);
  ClickItem(w_->rgCalculate(), mode);
  const Layout& l = kLayouts[mode];
  InputPanel& p = *w_->Panel1();

  QCOMPARE(w_->CalcMode(), mode);
  QCOMPARE(w_->rgCalculate()->ItemIndex(), mode);
  const QLabel* labels[3] = {p.lbl1(), p.lbl2(), p.lbl3()};
  const int rowY[3] = {9, 37, 65};
  for (int row = 0; row < 3; ++row) {
    QCOMPARE(labels[row]->text(), l.captions[row]);
    QWidget* input = Named(l.rows[row]);
    QVERIFY(input->isVisible());
    QCOMPARE(input->geometry(), QRect(50, rowY[row], 93, 23));
  }
  QVERIFY(Named(l.hiddenInput)->isHidden());
  QCOMPARE(Named(l.left)->geometry(), QRect(282, 14, 150, 78));
  QCOMPARE(Named(l.right)->geometry(), QRect(451, 14, 150, 78));
  QVERIFY(Named(l.left)->isVisible());
  QVERIFY(Named(l.right)->isVisible());
  QVERIFY(Named(l.hiddenSelector)->isHidden());
  QCOMPARE(p.lblLeft()->text(), l.leftCaption);
  QCOMPARE(p.lblRight()->text(), l.rightCaption);
  QCOMPARE(QApplication::focusWidget(), Named(l.rows[0]));

  // Built at once: the new corner, and headers and body of the new mode.
  QCOMPARE(GridRows(*w_->grdLS()), GoldenRows(l.golden));
  QCOMPARE(w_->grdLS()->Selection(), QPoint(4, 6));
  QVERIFY(w_->btnPrint()->isEnabled());

  // Tab: the three rows, then the shown selectors in their fixed order, then
  // the mode selector, and round again.
  QList<QWidget*> expected{Named(l.rows[1]), Named(l.rows[2])};
  for (const char* selector : {"rgInterest", "rgLoan", "rgPayments"}) {
    if (QString::fromLatin1(selector) != l.hiddenSelector) expected.append(Named(selector));
  }
  expected << w_->rgCalculate() << Named(l.rows[0]);
  QList<QWidget*> visited;
  for (int i = 0; i < expected.size(); ++i) {
    Leave(QApplication::focusWidget());
    visited.append(QApplication::focusWidget());
  }
  QCOMPARE(visited, expected);
  QVERIFY(f_->messages.texts.isEmpty());
}

void TestModeSwitch::sameItemChangesNothing() {
  Type(w_->edtTerm(), QStringLiteral("15"));
  const QStringList before = GridRows(*w_->grdLS());
  ClickItem(w_->rgCalculate(), 0);
  QCOMPARE(w_->CalcMode(), 0);
  // The click took the focus from the years input, which built its table;
  // the mode selector itself did nothing more.
  QCOMPARE(QApplication::focusWidget(), w_->rgCalculate());
  QCOMPARE(w_->grdLS()->Cell(0, 0), QStringLiteral(" Loan / Rate"));
  QCOMPARE(w_->grdLS()->Cell(4, 6), QStringLiteral(" $999.45"));
  QVERIFY(GridRows(*w_->grdLS()) != before);
}

// Hidden inputs keep what the user typed, selectors keep their items.
void TestModeSwitch::valuesSurviveSwitches() {
  Type(w_->edtLoan(), QStringLiteral("150000"));
  Type(w_->edtInterest(), QStringLiteral("7.5"));
  ClickItem(w_->rgLoan(), 5);
  ClickItem(w_->rgCalculate(), 1);
  QCOMPARE(QApplication::focusWidget(), w_->edtPayment());
  Type(w_->edtPayment(), QStringLiteral("900"));
  ClickItem(w_->rgPayments(), 7);
  ClickItem(w_->rgCalculate(), 3);
  Type(w_->edtInterest(), QStringLiteral("6.25"));
  ClickItem(w_->rgCalculate(), 2);
  Type(w_->edtTerm(), QStringLiteral("20"));
  for (int mode : {3, 1, 2, 0}) ClickItem(w_->rgCalculate(), mode);

  QCOMPARE(w_->edtLoan()->text(), QStringLiteral("150000"));
  QCOMPARE(w_->edtTerm()->text(), QStringLiteral("20"));
  QCOMPARE(w_->edtInterest()->text(), QStringLiteral("6.25"));
  QCOMPARE(w_->edtPayment()->text(), QStringLiteral("900"));
  QCOMPARE(w_->rgLoan()->ItemIndex(), 5);
  QCOMPARE(w_->rgInterest()->ItemIndex(), 3);
  QCOMPARE(w_->rgPayments()->ItemIndex(), 7);
  QCOMPARE(w_->CalcMode(), 0);
  // The payment table of those values: loan steps of 2500.
  QCOMPARE(w_->grdLS()->Cell(0, 6), QStringLiteral(" $150,000"));
  QCOMPARE(w_->grdLS()->Cell(0, 7), QStringLiteral(" $152,500"));
  QCOMPARE(w_->grdLS()->Cell(4, 0), QStringLiteral("  6.25%"));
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
  StatusLine& status = *w_->NStatusLine1();
  if (mode != 0) ClickItem(w_->rgCalculate(), mode);
  SpreadGridView* grid = w_->grdLS();
  QTest::mouseMove(grid, grid->CellRect(3, 3).center());
  QTRY_COMPARE(status.Text(), kLayouts[mode].hint);
  QCOMPARE(grid->Hint(), kLayouts[mode].hint);
  // Over the tool bar the status line shows the button's hint.
  QTest::mouseMove(w_->btnHelp(), QPoint(5, 5));
  QTRY_COMPARE(status.Text(), QStringLiteral("Help"));
}

QUORVANE_WINDOW_TEST_MAIN(TestModeSwitch)
#include "tst_modeswitch.moc"
