// The main window at start-up and under the user's hands in the payment
// mode: layout, menus, tool bar, when the table is built and when not, the
// years range, the inputs' key filter, the pop-up menu and the rescale.

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>

#include "flatglyphbutton.h"
#include "formscaler.h"
#include "hyperlinklabel.h"
#include "inputpanel.h"
#include "mainmenus.h"
#include "mainwindowfixture.h"
#include "quorvaneconfig.h"
#include "statusline.h"
#include "toolbarpanel.h"

using namespace gesture;

namespace {

const QColor kYellow(255, 255, 0);
const QString kWelcome = QStringLiteral("    Welcome to Brindlecote Software's Quorvane");
const QString kYearsRange = QStringLiteral("The number of years must be between 1 and 999.");
const QString kUnidentified = QStringLiteral("An unidentified error has occurred.");

// One line per entry: the caption, " (off)" when disabled, the shortcut in
// brackets, " >" for a submenu; "-" for a separator.
QStringList Entries(const QMenu* menu) {
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      entries.append(QStringLiteral("-"));
      continue;
    }
    QString entry = action->text();
    if (!action->isEnabled()) entry += QStringLiteral(" (off)");
    if (!action->shortcut().isEmpty()) entry += QStringLiteral(" [") + action->shortcut().toString() + u']';
    if (action->menu()) entry += QStringLiteral(" >");
    entries.append(entry);
  }
  return entries;
}

QMenu* MenuNamed(const TfrmMain& window, const QString& name) {
  if (name == QStringLiteral("mnuPop")) return window.mnuPop();
  return window.MainMenu1()->findChild<QMenu*>(name);
}

bool PrintEnabled(const TfrmMain& w) {
  const bool button = w.btnPrint()->isEnabled();
  if (button != w.mnuPopPrint()->isEnabled() || button != w.mnuFilePrint()->isEnabled()) {
    qWarning("the print commands disagree");
  }
  return button;
}

NumericEdit* InputNamed(const TfrmMain& w, const QString& name) {
  return w.Panel1()->findChild<NumericEdit*>(name);
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startUpWindow();
  void startUpPanel();
  void startUpGrid();
  void startUpTabOrder();
  void menus_data();
  void menus();
  void leavingAnInputRebuilds_data();
  void leavingAnInputRebuilds();
  void toolbarClickBuildsNothing();
  void gridClicks();
  void yearsRange_data();
  void yearsRange();
  void keyFilter_data();
  void keyFilter();
  void popupMenu_data();
  void popupMenu();
  void enlargedWindowScales();

 private:
  std::unique_ptr<MainWindowFixture> f_;
  TfrmMain* w_ = nullptr;
};

void TestMainWindow::init() {
  f_ = std::make_unique<MainWindowFixture>();
  w_ = f_->window.get();
  QVERIFY(f_->Ready());
}

void TestMainWindow::cleanup() {
  w_ = nullptr;
  f_.reset();
}

void TestMainWindow::startUpWindow() {
  QCOMPARE(w_->windowTitle(), QStringLiteral("Quorvane 1.5"));
  QCOMPARE(w_->Client()->size(), QSize(612, 414));
  const Qt::WindowFlags flags = w_->windowFlags();
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(w_->minimumSize() != w_->maximumSize());  // resizable
  const QPoint offCentre = w_->geometry().center() - w_->screen()->availableGeometry().center();
  QVERIFY2(offCentre.manhattanLength() <= 4, "centred on the screen");

  QCOMPARE(w_->Panel2()->geometry(), QRect(0, 0, 612, 32));
  QCOMPARE(w_->Panel1()->geometry(), QRect(0, 32, 612, 97));
  QCOMPARE(w_->grdLS()->geometry(), QRect(0, 129, 612, 257));
  QCOMPARE(w_->NStatusLine1()->y(), 392);
  QCOMPARE(w_->NStatusLine1()->Text(), kWelcome);

  struct Button {
    FlatGlyphButton* button;
    int x;
    const char* hint;
    bool enabled;
  };
  for (const Button& b : {Button{w_->btnPrint(), 9, "Print Preview", false},
                          Button{w_->btnDisclaim(), 53, "Disclaimer", true}, Button{w_->btnHelp(), 96, "Help", true},
                          Button{w_->btnExit(), 576, "Exit", true}}) {
    QCOMPARE(b.button->geometry(), QRect(b.x, 4, 25, 24));
    QCOMPARE(b.button->Hint(), QString::fromLatin1(b.hint));
    QCOMPARE(b.button->statusTip(), QString::fromLatin1(b.hint));
    QCOMPARE(b.button->isEnabled(), b.enabled);
    QCOMPARE(b.button->focusPolicy(), Qt::NoFocus);
    QVERIFY(!b.button->icon().isNull());
  }
  namespace cfg = quorvane::config;
  const QString mail = QStringLiteral("mailto:");
  for (const auto& [link, target] : {std::pair{w_->UrlBrindlecote(), QString(cfg::kHomeUrl)},
                                     std::pair{w_->UrlSuggest(), QString(cfg::kSuggestUrl)},
                                     std::pair{w_->UrlEmailSupport(), mail + cfg::kSupportEmail},
                                     std::pair{w_->UrlEmailSuggest(), mail + cfg::kSuggestEmail}}) {
    QVERIFY(link->isHidden());
    QCOMPARE(link->Target(), target);
  }
  QVERIFY(!PrintEnabled(*w_));
  QCOMPARE(w_->CalcMode(), 0);
  QCOMPARE(QApplication::focusWidget(), w_->edtLoan());
  // The focus arrives with the text selected, so typing replaces it.
  QCOMPARE(w_->edtLoan()->selectedText(), QStringLiteral("100000.00"));
}

void TestMainWindow::startUpPanel() {
  struct Input {
    NumericEdit* input;
    QRect at;
    const char* text;
    int decimals;
  };
  for (const Input& i : {Input{w_->edtLoan(), {50, 9, 93, 23}, "100000.00", 2},
                         Input{w_->edtTerm(), {50, 37, 93, 23}, "30", 0},
                         Input{w_->edtInterest(), {50, 65, 93, 23}, "8.750", 3}}) {
    QCOMPARE(i.input->geometry(), i.at);
    QCOMPARE(i.input->text(), QString::fromLatin1(i.text));
    QCOMPARE(i.input->Decimals(), i.decimals);
    QVERIFY(i.input->isVisible());
    QCOMPARE(i.input->alignment(), Qt::AlignCenter);
    QCOMPARE(i.input->font().family(), QStringLiteral("Arial"));
    QCOMPARE(i.input->font().pixelSize(), 12);
    QVERIFY(i.input->font().bold());
    QCOMPARE(i.input->palette().color(QPalette::Base), QColor(Qt::white));
  }
  QVERIFY(w_->edtPayment()->isHidden());
  QCOMPARE(w_->edtPayment()->text(), QStringLiteral("786.70"));
  QCOMPARE(w_->edtTerm()->MinValue(), 1.0);
  QCOMPARE(w_->edtTerm()->MaxValue(), 999.0);

  InputPanel& p = *w_->Panel1();
  for (const auto& [label, text, right] :
       {std::tuple{p.lbl1(), "Loan", 46}, std::tuple{p.lbl2(), "Years", 46}, std::tuple{p.lbl3(), "Rate", 46}}) {
    QCOMPARE(label->text(), QString::fromLatin1(text));
    QCOMPARE(label->geometry().x() + label->geometry().width(), right);
    QVERIFY(label->alignment() & Qt::AlignRight);
  }
  QCOMPARE(p.lbl1()->y(), 13);
  QCOMPARE(p.lbl2()->y(), 41);
  QCOMPARE(p.lbl3()->y(), 69);
  QCOMPARE(p.Label7()->text(), QStringLiteral("Calculate:"));
  QCOMPARE(p.Label7()->pos(), QPoint(171, 1));
  QCOMPARE(p.lblLeft()->text(), QStringLiteral("Increment Loan Amounts By:"));
  QCOMPARE(p.lblLeft()->pos(), QPoint(292, 1));
  QCOMPARE(p.lblRight()->text(), QStringLiteral("Increment Interest Rates By:"));
  QCOMPARE(p.lblRight()->pos(), QPoint(462, 1));
  for (QLabel* label : {p.lbl1(), p.lbl2(), p.lbl3(), p.Label7(), p.lblLeft(), p.lblRight()}) {
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
  }

  struct Selector {
    RadioGroup* group;
    QRect at;
    QStringList items;
    int item;
    bool visible;
  };
  for (const Selector& s :
       {Selector{w_->rgCalculate(), {160, 14, 102, 78}, {"PMT (P && I)", "Loans", "Rates", "Term (months)"}, 0, true},
        Selector{w_->rgLoan(), {282, 14, 150, 78},
                 {"100", "250", "500", "1000", "2000", "2500", "3000", "4000", "5000"}, 3, true},
        Selector{w_->rgInterest(), {451, 14, 150, 78},
                 {".10", ".125", ".20", ".25", ".333", ".375", ".5", ".75", "1.0"}, 3, true},
        Selector{w_->rgPayments(), {282, 14, 150, 78},
                 {"10", "25", "50", "75", "100", "125", "150", "175", "200"}, 3, false}}) {
    QCOMPARE(s.group->geometry(), s.at);
    QCOMPARE(s.group->Items(), s.items);
    QCOMPARE(s.group->ItemIndex(), s.item);
    QCOMPARE(s.group->isVisible(), s.visible);
    QCOMPARE(s.group->font().pixelSize(), 11);
    // Every caption fits into its item.
    for (int i = 0; i < s.items.size(); ++i) {
      QVERIFY(s.group->ItemRect(i).bottom() < s.group->height());
      QVERIFY(s.group->ItemRect(i).right() < s.group->width());
    }
  }
  QCOMPARE(w_->rgCalculate()->Columns(), 1);
  QCOMPARE(w_->rgLoan()->Columns(), 3);
}

void TestMainWindow::startUpGrid() {
  const SpreadGridView& g = *w_->grdLS();
  QCOMPARE(g.ColCount(), 8);
  QCOMPARE(g.RowCount(), 12);
  QCOMPARE(g.focusPolicy(), Qt::NoFocus);
  QCOMPARE(g.font().family(), QStringLiteral("Arial"));
  QCOMPARE(g.font().pixelSize(), 11);
  const QStringList expected{
      " Loan / Rate\t8.00%\t8.25%\t8.50%\t8.75%\t9.00%\t9.25%\t9.50%",
      " $95,000\t\t\t\t\t\t\t", " $96,000\t\t\t\t\t\t\t", " $97,000\t\t\t\t\t\t\t",
      " $98,000\t\t\t\t\t\t\t", " $99,000\t\t\t\t\t\t\t", " $100,000\t\t\t\t\t\t\t",
      " $101,000\t\t\t\t\t\t\t", " $102,000\t\t\t\t\t\t\t", " $103,000\t\t\t\t\t\t\t",
      " $104,000\t\t\t\t\t\t\t", " $105,000\t\t\t\t\t\t\t"};
  QCOMPARE(GridRows(g), expected);
  QCOMPARE(g.Selection(), QPoint(4, 6));
  for (int col = 0; col < 8; ++col) QCOMPARE(g.ColWidth(col), 75);
  QCOMPARE(g.CellColour(4, 1), kYellow);
  QCOMPARE(g.CellColour(1, 6), kYellow);
  QCOMPARE(g.CellColour(4, 6), kYellow);
  QVERIFY(g.CellColour(1, 1) != kYellow);
  QVERIFY(g.CellColour(4, 0) != kYellow);  // headers are never coloured
  QVERIFY(g.CellColour(0, 6) != kYellow);
  QCOMPARE(g.SelectedBackground(), kYellow);
  QCOMPARE(g.SelectedText(), QColor(Qt::red));
  QCOMPARE(g.CellRect(1, 1).size(), QSize(75, 20));
  QVERIFY(g.CellRect(7, 11).bottom() < g.height());
  QVERIFY(g.CellRect(7, 11).right() < g.width());
}

// Hidden controls are skipped; the selectors come before the inputs.
void TestMainWindow::startUpTabOrder() {
  const std::vector<QWidget*> expected{w_->edtTerm(),    w_->edtInterest(), w_->rgCalculate(),
                                       w_->rgInterest(), w_->rgLoan(),      w_->edtLoan()};
  std::vector<QWidget*> visited;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Leave(QApplication::focusWidget());
    visited.push_back(QApplication::focusWidget());
  }
  QCOMPARE(visited, expected);
  QVERIFY(f_->messages.texts.isEmpty());
}

void TestMainWindow::menus_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QStringList>("entries");
  QTest::newRow("File") << "mnuFile" << "&File"
                        << QStringList{"&Reset (off)", "-", "Prin&t Setup...", "&Print (off)", "-", "E&xit"};
  QTest::newRow("Internet") << "mnuInternet" << "&Internet"
                            << QStringList{"&Brindlecote on the Web >", "Contact Brindlecote by &Email >"};
  QTest::newRow("Internet, web") << "mnuInternetWeb" << "&Brindlecote on the Web"
                                 << QStringList{"&Home Page", "&Suggestion Box"};
  QTest::newRow("Internet, e-mail") << "mnuInternetEmail" << "Contact Brindlecote by &Email"
                                    << QStringList{"&Send Suggestions", "Contact &Tech Support"};
  QTest::newRow("Help") << "mnuHelp" << "&Help"
                        << QStringList{"&Contents [F1]", "-", "&Search for Help On...", "&How to Use Help", "-",
                                       "Contact Tech Support by &Email >", "-", "Check for &Update ...", "-",
                                       "&About..."};
  QTest::newRow("Help, e-mail") << "mnuHelpEmail" << "Contact Tech Support by &Email"
                                << QStringList{QString::fromUtf8(quorvane::config::kSupportEmail)};
  QTest::newRow("pop-up") << "mnuPop" << "" << QStringList{"&Print Preview (off)", "&About...", "-", "E&xit"};
}

void TestMainWindow::menus() {
  QFETCH(QString, menu);
  QFETCH(QString, title);
  QFETCH(QStringList, entries);
  const QMenu* found = MenuNamed(*w_, menu);
  QVERIFY(found);
  QCOMPARE(found->title(), title);
  QCOMPARE(Entries(found), entries);
  if (menu == QStringLiteral("mnuFile")) {
    QCOMPARE(w_->MainMenu1()->actions().size(), 3);
    QCOMPARE(w_->MainMenu1()->actions().front(), found->menuAction());
  }
}

void TestMainWindow::leavingAnInputRebuilds_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QPoint>("cell");
  QTest::addColumn<QString>("shown");
  QTest::newRow("loan") << "edtLoan" << "150000" << QPoint(0, 6) << " $150,000";
  QTest::newRow("years") << "edtTerm" << "15" << QPoint(4, 6) << " $999.45";
  QTest::newRow("rate") << "edtInterest" << "9" << QPoint(4, 0) << "  9%";
}

void TestMainWindow::leavingAnInputRebuilds() {
  QFETCH(QString, input);
  QFETCH(QString, typed);
  QFETCH(QPoint, cell);
  QFETCH(QString, shown);
  NumericEdit* edit = InputNamed(*w_, input);
  edit->FocusAndSelect();
  const QStringList before = GridRows(*w_->grdLS());
  QTest::keyClicks(edit, typed);
  QCOMPARE(edit->text(), typed);
  // Typing alone builds nothing.
  QCOMPARE(GridRows(*w_->grdLS()), before);
  Leave(edit);
  QCOMPARE(w_->grdLS()->Cell(cell.x(), cell.y()), shown);
  QCOMPARE(w_->grdLS()->Selection(), QPoint(4, 6));
  QVERIFY(PrintEnabled(*w_));
  QVERIFY(f_->messages.texts.isEmpty());
}

// The tool bar buttons take no focus, so the typed value stays unbuilt
// until the input is left.
void TestMainWindow::toolbarClickBuildsNothing() {
  Leave(w_->edtLoan());
  QVERIFY(PrintEnabled(*w_));
  const QStringList built = GridRows(*w_->grdLS());
  Type(w_->edtTerm(), QStringLiteral("15"));
  for (FlatGlyphButton* button : {w_->btnPrint(), w_->btnDisclaim(), w_->btnHelp(), w_->btnExit()}) {
    // Only the focus matters here, not the command behind the button.
    QObject::disconnect(button, nullptr, w_, nullptr);
    QSignalSpy clicked(button, &QToolButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(QApplication::focusWidget(), w_->edtTerm());
    QCOMPARE(GridRows(*w_->grdLS()), built);
  }
  Leave(w_->edtTerm());
  QCOMPARE(w_->grdLS()->Cell(4, 6), QStringLiteral(" $999.45"));
}

// Clicking a body cell (also the selected one) or moving the current cell
// with the keys builds the table; a header click does nothing.
void TestMainWindow::gridClicks() {
  SpreadGridView* grid = w_->grdLS();
  ClickCell(grid, 2, 3);
  QCOMPARE(QApplication::focusWidget(), grid);
  QCOMPARE(grid->Cell(4, 6), QStringLiteral(" $786.70"));
  QCOMPARE(grid->Selection(), QPoint(4, 6));

  // Changed behind the grid's back: only a build shows it.
  w_->edtLoan()->setText(QStringLiteral("150000.00"));
  const QStringList before = GridRows(*grid);
  for (const QPoint header : {QPoint(0, 3), QPoint(3, 0), QPoint(0, 0), QPoint(7, 0), QPoint(0, 11)}) {
    ClickCell(grid, header.x(), header.y());
    QCOMPARE(GridRows(*grid), before);
    QCOMPARE(grid->Selection(), QPoint(4, 6));
  }
  ClickCell(grid, 4, 6);
  QCOMPARE(grid->Cell(0, 6), QStringLiteral(" $150,000"));

  w_->edtLoan()->setText(QStringLiteral("120000.00"));
  QTest::keyClick(grid, Qt::Key_Right);
  QCOMPARE(grid->Cell(0, 6), QStringLiteral(" $120,000"));
  QCOMPARE(grid->Selection(), QPoint(4, 6));
  QVERIFY(f_->messages.texts.isEmpty());
}

void TestMainWindow::yearsRange_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("byClick");  // else by Tab
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("leaves");
  QTest::addColumn<QString>("centre");  // cell (4, 6) afterwards; empty: unchanged
  QTest::newRow("1000 by Tab") << "1000" << false << kYearsRange << false << "";
  QTest::newRow("1000 by click") << "1000" << true << kYearsRange << false << "";
  QTest::newRow("0 by Tab") << "0" << false << kYearsRange << false << "";
  QTest::newRow("-5 by click") << "-5" << true << kYearsRange << false << "";
  QTest::newRow("999") << "999" << false << "" << true << " $729.17";
  QTest::newRow("1") << "1" << true << "" << true << " $8,733.56";
  QTest::newRow("not a number") << "x30" << false << kUnidentified << true << "";
  QTest::newRow("not whole") << "30.5" << false << kUnidentified << true << "";
}

// Out of range, the input keeps the focus and nothing is built from it;
// a text that is not a number takes the conversion-error path instead.
void TestMainWindow::yearsRange() {
  QFETCH(QString, text);
  QFETCH(bool, byClick);
  QFETCH(QString, message);
  QFETCH(bool, leaves);
  QFETCH(QString, centre);
  NumericEdit* years = w_->edtTerm();
  // Entering the years input leaves the loan input, which builds the table.
  years->FocusAndSelect();
  const QStringList before = GridRows(*w_->grdLS());
  Paste(years, text);
  QCOMPARE(years->text(), text);
  if (byClick) {
    ClickItem(w_->rgLoan(), 0);
  } else {
    Leave(years);
  }
  QCOMPARE(f_->messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
  QCOMPARE(f_->messages.titles, message.isEmpty() ? QStringList() : QStringList{"Information"});
  QCOMPARE(QApplication::focusWidget() == years, !leaves);
  QCOMPARE(years->text(), text);
  if (centre.isEmpty()) {
    QCOMPARE(GridRows(*w_->grdLS()), before);
  } else {
    QCOMPARE(w_->grdLS()->Cell(4, 6), centre);
  }
  if (!leaves) {
    // Refused: the click did not choose the item.
    QCOMPARE(w_->rgLoan()->ItemIndex(), 3);
    QCOMPARE(years->selectedText(), text);
  }
}

void TestMainWindow::keyFilter_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<bool>("replace");  // else typed at the end
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("expected");
  QTest::newRow("letters") << "edtLoan" << false << "abcE" << "100000.00";
  QTest::newRow("minus") << "edtInterest" << true << "-" << "8.750";
  QTest::newRow("years separator") << "edtTerm" << false << ".5" << "305";
  QTest::newRow("second separator") << "edtLoan" << false << ".1" << "100000.001";
  QTest::newRow("leading zero") << "edtLoan" << true << "0" << "100000.00";
  QTest::newRow("zero after a digit") << "edtLoan" << true << "1005" << "1005";
  QTest::newRow("decimal rate") << "edtInterest" << true << "9.5" << "9.5";
  QTest::newRow("mixed") << "edtTerm" << true << "1a-5 ,x" << "15";
  QTest::newRow("blank") << "edtTerm" << true << " " << "30";
}

void TestMainWindow::keyFilter() {
  QFETCH(QString, input);
  QFETCH(bool, replace);
  QFETCH(QString, keys);
  QFETCH(QString, expected);
  NumericEdit* edit = InputNamed(*w_, input);
  edit->FocusAndSelect();
  if (!replace) QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, keys);
  QCOMPARE(edit->text(), expected);
}

void TestMainWindow::popupMenu_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("window") << "Client";
  QTest::newRow("tool bar") << "Panel2";
  QTest::newRow("input panel") << "Panel1";
  QTest::newRow("selector") << "rgInterest";
  QTest::newRow("grid") << "grdLS";
}

void TestMainWindow::popupMenu() {
  QFETCH(QString, control);
  QWidget* target = w_->findChild<QWidget*>(control);
  QVERIFY(target);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(target, &event);
  QTRY_VERIFY(w_->mnuPop()->isVisible());
  w_->mnuPop()->close();
}

// Controls, fonts and grid cells grow with the window; it never shrinks
// below its design size.
void TestMainWindow::enlargedWindowScales() {
  const int menu = w_->height() - w_->Client()->height();
  w_->resize(918, 621 + menu);
  QTRY_COMPARE(w_->Client()->size(), QSize(918, 621));
  QCOMPARE(w_->Scaler()->ScaleX(), 1.5);
  QCOMPARE(w_->grdLS()->geometry(), FormScaler::Scaled(QRect(0, 129, 612, 257), 1.5, 1.5));
  QCOMPARE(w_->edtLoan()->geometry(), FormScaler::Scaled(QRect(50, 9, 93, 23), 1.5, 1.5));
  QCOMPARE(w_->rgPayments()->geometry(), FormScaler::Scaled(QRect(282, 14, 150, 78), 1.5, 1.5));
  QCOMPARE(w_->edtLoan()->font().pixelSize(), 18);
  QCOMPARE(w_->grdLS()->font().pixelSize(), 17);
  const SpreadGridView& g = *w_->grdLS();
  QVERIFY(g.CellRect(7, 11).right() < g.width());
  QVERIFY(g.CellRect(7, 11).bottom() < g.height());
  QVERIFY(g.CellRect(1, 1).width() >= 112);

  // A mode switch places its controls at the current scale.
  ClickItem(w_->rgCalculate(), 1);
  QCOMPARE(w_->edtPayment()->geometry(), FormScaler::Scaled(QRect(50, 9, 93, 23), 1.5, 1.5));
  QCOMPARE(w_->rgPayments()->geometry(), FormScaler::Scaled(QRect(282, 14, 150, 78), 1.5, 1.5));

  w_->resize(300, 200);
  QTest::qWait(20);
  QVERIFY(w_->Client()->width() >= 612);
  QVERIFY(w_->Client()->height() >= 414);
}

QUORVANE_WINDOW_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
