// SPDX-License-Identifier: MIT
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
#include <QStatusTipEvent>
#include <QToolButton>

#include "formscaler.h"
#include "hyperlinklabel.h"
#include "inputpanel.h"
#include "mainmenus.h"

#include "mainwindowfixture.h"
#include "paymentchart.h"
#include "previewwindow.h"
#include "quorvaneconfig.h"
#include "statusline.h"
#include "toolbarpanel.h"

using namespace gesture;

namespace {

const QColor kYellow(255, 255, 0);
// The four leading blanks are part of the text and are compared too.
const QString kWelcome = QStringLiteral("    Welcome to Brindlecote Software's Quorvane");
// The limits belong to the range: 0 and 1000 bring this message, 1 and 999 do not.
const QString kYearsRange = QStringLiteral("The number of years must be between 1 and 999.");
// Stands alone for a number of years that is not whole, and is followed by a line naming the input
// when the text is not a number.
const QString kUnidentified = QStringLiteral("An unidentified error has occurred.");

// One line per entry: the caption, " (off)" when disabled, the shortcut in
// brackets, " >" for a submenu; "-" for a separator.
QStringList menuEntries(const QMenu* menu) {
  // The marks are added in a fixed order, so a disabled entry with a shortcut reads "&Print (off)
  // [Ctrl+P]". The captions keep their "&", which puts the access keys under test as well.
  // toString() gives the portable spelling of a shortcut, the same on every platform.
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

// The pop-up menu has an accessor of its own. The others are searched for below the menu bar at
// any depth, so a submenu such as "webMenu" is found by its name alone. An unknown name gives
// null, which menus() checks.
QMenu* menuNamed(const MainWindow& window, const QString& name) {
  if (name == QStringLiteral("popupMenu")) return parts::popupMenu(window);
  return window.menuBar()->findChild<QMenu*>(name);
}

// The tool bar button, the pop-up item and File > Print together, so that a
// command left behind by the others fails the comparison.
QList<bool> printCommandsEnabled(const MainWindow& w) {
  return {parts::printButton(w)->isEnabled(), parts::popupPrintAction(w)->isEnabled(),
          parts::printAction(w)->isEnabled()};
}
// The commands are off in a new window, whose table has headers but no values, and on once a build
// has filled it.
const QList<bool> kPrintOn{true, true, true};
const QList<bool> kPrintOff{false, false, false};

// Lets a data row name its input as a string. The name must be the object name of an input in the
// panel, since the callers use the result without a check.
NumericEdit* inputNamed(const MainWindow& w, const QString& name) {
  return parts::inputPanel(w)->findChild<NumericEdit*>(name);
}

}  // namespace

// A new window is made for every test function and every data row, so a test may type, click and
// resize without restoring anything. Tests that need a built table have to bring the build about
// themselves, usually by leaving an input.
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
  void incrementLooksPressedUnderTheMouse();
  void savedChartIsNamedInTheStatusLine();
  void yearsRange_data();
  void yearsRange();
  void keyFilter_data();
  void keyFilter();
  void pointTypedInACommaLocale_data();
  void pointTypedInACommaLocale();
  void popupMenu_data();
  void popupMenu();
  void enlargedWindowScales();
  void toolbarGlyphsAtTheirShownSize_data();
  void toolbarGlyphsAtTheirShownSize();

 private:
  // Owns the window and collects the messages it shows; w_ is a borrowed pointer into it and is
  // valid only while the fixture lives.
  std::unique_ptr<MainWindowFixture> f_;
  MainWindow* w_ = nullptr;
};

// A failed check here makes Qt Test skip the test function, so the tests can rely on a window that
// is ready.
void TestMainWindow::init() {
  f_ = std::make_unique<MainWindowFixture>();
  w_ = f_->window.get();
  QVERIFY(f_->ready());
}

// The borrowed pointer is cleared before its owner goes. f_ may already be empty here, because
// pointTypedInACommaLocale() gives it up early.
void TestMainWindow::cleanup() {
  w_ = nullptr;
  f_.reset();
}

void TestMainWindow::startUpWindow() {
  QCOMPARE(w_->windowTitle(), QStringLiteral("Quorvane 1.5"));
  // The client area leaves out the menu bar, so this size holds whatever height the style gives
  // the menus.
  QCOMPARE(parts::client(*w_)->size(), QSize(612, 414));
  const Qt::WindowFlags flags = w_->windowFlags();
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  // A window of fixed size would have equal minimum and maximum sizes.
  QVERIFY(w_->minimumSize() != w_->maximumSize());  // resizable
  // The horizontal and vertical distances are added up, and 4 pixels together are allowed for
  // rounding.
  const QPoint offCentre = w_->geometry().center() - w_->screen()->availableGeometry().center();
  QVERIFY2(offCentre.manhattanLength() <= 4, "centred on the screen");

  // The areas are stacked without gaps: the tool bar ends at 32, the panel at 32 + 97 = 129 and
  // the grid at 129 + 257 = 386. The status line follows 6 pixels further down.
  QCOMPARE(parts::toolbar(*w_)->geometry(), QRect(0, 0, 612, 32));
  QCOMPARE(parts::inputPanel(*w_)->geometry(), QRect(0, 32, 612, 97));
  QCOMPARE(parts::spreadGrid(*w_)->geometry(), QRect(0, 129, 612, 257));
  QCOMPARE(parts::statusLine(*w_)->y(), 392);
  QCOMPARE(parts::statusLine(*w_)->text(), kWelcome);

  struct Button {
    QToolButton* button;
    int x;
    const char* hint;
    bool enabled;
  };
  // Print Preview is the one button disabled at first, as there is no built table to show yet.
  for (const Button& b :
       {Button{parts::printButton(*w_), 9, "Print Preview", false},
        Button{parts::disclaimerButton(*w_), 53, "Disclaimer", true}, Button{parts::helpButton(*w_), 96, "Help", true},
        Button{parts::exitButton(*w_), 576, "Exit", true}}) {
    QCOMPARE(b.button->geometry(), QRect(b.x, 4, 25, 24));
    QCOMPARE(b.button->toolTip(), QString::fromLatin1(b.hint));
    QCOMPARE(b.button->statusTip(), QString::fromLatin1(b.hint));
    QCOMPARE(b.button->isEnabled(), b.enabled);
    // Without this a click would take the focus from an input and so build the table;
    // toolbarClickBuildsNothing() depends on it.
    QCOMPARE(b.button->focusPolicy(), Qt::NoFocus);
    QVERIFY(!b.button->icon().isNull());
  }
  namespace cfg = quorvane::config;
  const QString mail = QStringLiteral("mailto:");
  // The links are hidden in the window but must already carry their targets. The two mail links
  // need the "mailto:" scheme in front of the configured address.
  for (const auto& [link, target] : {std::pair{parts::homePageLink(*w_), QString(cfg::kHomeUrl)},
                                     std::pair{parts::suggestionPageLink(*w_), QString(cfg::kSuggestUrl)},
                                     std::pair{parts::supportMailLink(*w_), mail + cfg::kSupportEmail},
                                     std::pair{parts::suggestionMailLink(*w_), mail + cfg::kSuggestEmail}}) {
    QVERIFY(link->isHidden());
    QCOMPARE(link->target(), target);
  }
  QCOMPARE(printCommandsEnabled(*w_), kPrintOff);
  QCOMPARE(int(w_->mode()), 0);
  QCOMPARE(QApplication::focusWidget(), parts::loanInput(*w_));
  // The focus arrives with the text selected, so typing replaces it.
  QCOMPARE(parts::loanInput(*w_)->selectedText(), QStringLiteral("100000.00"));
}

void TestMainWindow::startUpPanel() {
  struct Input {
    NumericEdit* input;
    QRect at;
    const char* text;
    int decimals;
  };
  for (const Input& i : {Input{parts::loanInput(*w_), {50, 9, 93, 23}, "100000.00", 2},
                         Input{parts::yearsInput(*w_), {50, 37, 93, 23}, "30", 0},
                         Input{parts::rateInput(*w_), {50, 65, 93, 23}, "8.750", 3}}) {
    QCOMPARE(i.input->geometry(), i.at);
    QCOMPARE(i.input->text(), QString::fromLatin1(i.text));
    QCOMPARE(i.input->decimals(), i.decimals);
    QVERIFY(i.input->isVisible());
    QCOMPARE(i.input->alignment(), Qt::AlignCenter);
    QCOMPARE(i.input->font().family(), QStringLiteral("Arial"));
    QCOMPARE(i.input->font().pixelSize(), 12);
    QVERIFY(i.input->font().bold());
    QCOMPARE(i.input->palette().color(QPalette::Base), QColor(Qt::white));
  }
  QVERIFY(parts::paymentInput(*w_)->isHidden());
  // The hidden payment input already holds the payment that belongs to the three visible values:
  // 100,000 over 30 years at 8.75%.
  QCOMPARE(parts::paymentInput(*w_)->text(), QStringLiteral("786.70"));
  QCOMPARE(parts::yearsInput(*w_)->minValue(), 1.0);
  QCOMPARE(parts::yearsInput(*w_)->maxValue(), 999.0);

  InputPanel& p = *parts::inputPanel(*w_);
  for (const auto& [label, text, right] :
       {std::tuple{p.rowOneLabel(), "Loan", 46}, std::tuple{p.rowTwoLabel(), "Years", 46},
        std::tuple{p.rowThreeLabel(), "Rate", 46}}) {
    QCOMPARE(label->text(), QString::fromLatin1(text));
    // The right edge is computed as x + width because QRect::right() gives the last pixel inside,
    // one less. With the edge at 46, a label ends 4 pixels before its input at 50.
    QCOMPARE(label->geometry().x() + label->geometry().width(), right);
    QVERIFY(label->alignment() & Qt::AlignRight);
  }
  // The labels start 4 pixels below the tops of their inputs at 9, 37 and 65, which keeps the same
  // distance of 28 from row to row.
  QCOMPARE(p.rowOneLabel()->y(), 13);
  QCOMPARE(p.rowTwoLabel()->y(), 41);
  QCOMPARE(p.rowThreeLabel()->y(), 69);
  QCOMPARE(p.modeLabel()->text(), QStringLiteral("Calculate:"));
  QCOMPARE(p.modeLabel()->pos(), QPoint(171, 1));
  QCOMPARE(p.leftStepsLabel()->text(), QStringLiteral("Increment Loan Amounts By:"));
  QCOMPARE(p.leftStepsLabel()->pos(), QPoint(292, 1));
  QCOMPARE(p.rightStepsLabel()->text(), QStringLiteral("Increment Interest Rates By:"));
  QCOMPARE(p.rightStepsLabel()->pos(), QPoint(462, 1));
  for (QLabel* label :
       {p.rowOneLabel(), p.rowTwoLabel(), p.rowThreeLabel(), p.modeLabel(), p.leftStepsLabel(), p.rightStepsLabel()}) {
    // A caption wider than its label would be cut off, which the position checks above cannot
    // notice.
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
  }

  struct Selector {
    RadioGroup* group;
    QRect at;
    QStringList items;
    int item;
    bool visible;
  };
  // The payment steps and the loan steps occupy the same rectangle, so just one of the two may be
  // visible; in the payment mode it is the loan steps. Item 3 is the fourth caption: 1000 for the
  // loan, .25 for the rate and 75 for the payment. "&&" is how a caption spells one visible "&".
  for (const Selector& s :
       {Selector{
            parts::modeSelector(*w_), {160, 14, 102, 78}, {"PMT (P && I)", "Loans", "Rates", "Term (months)"}, 0, true},
        Selector{parts::loanStepSelector(*w_),
                 {282, 14, 150, 78},
                 {"100", "250", "500", "1000", "2000", "2500", "3000", "4000", "5000"},
                 3,
                 true},
        Selector{parts::rateStepSelector(*w_),
                 {451, 14, 150, 78},
                 {".10", ".125", ".20", ".25", ".333", ".375", ".5", ".75", "1.0"},
                 3,
                 true},
        Selector{parts::paymentStepSelector(*w_),
                 {282, 14, 150, 78},
                 {"10", "25", "50", "75", "100", "125", "150", "175", "200"},
                 3,
                 false}}) {
    QCOMPARE(s.group->geometry(), s.at);
    QCOMPARE(s.group->items(), s.items);
    QCOMPARE(s.group->itemIndex(), s.item);
    QCOMPARE(s.group->isVisible(), s.visible);
    QCOMPARE(s.group->font().pixelSize(), 11);
    // Every caption fits into its item.
    for (int i = 0; i < s.items.size(); ++i) {
      // bottom() and right() name the last pixel inside the item, so "less than" still allows an
      // item that reaches exactly to the edge.
      QVERIFY(s.group->itemRect(i).bottom() < s.group->height());
      QVERIFY(s.group->itemRect(i).right() < s.group->width());
    }
  }
  QCOMPARE(parts::modeSelector(*w_)->columns(), 1);
  // Nine steps in three columns make three rows, while the four modes stand below one another.
  QCOMPARE(parts::loanStepSelector(*w_)->columns(), 3);
}

// A new window shows the headers around an empty body: the loans and rates follow from the inputs,
// but the payments wait for the first build.
void TestMainWindow::startUpGrid() {
  const SpreadGridView& g = *parts::spreadGrid(*w_);
  // Both counts include the headers, which leaves a body of 7 by 11 cells.
  QCOMPARE(g.colCount(), 8);
  QCOMPARE(g.rowCount(), 12);
  QCOMPARE(g.focusPolicy(), Qt::TabFocus);
  QCOMPARE(g.font().family(), QStringLiteral("Arial"));
  QCOMPARE(g.font().pixelSize(), 11);
  // The inputs' values stand at the centre and the steps lead away from it. Row 6 has the loan of
  // $100,000, so row 1 has 100,000 - 5 × 1,000 = $95,000. Column 4 has 8.75%, so column 1 has 8.75
  // - 3 × 0.25 = 8.00%. The tabs separate seven empty cells in each body row.
  const QStringList expected{" Loan / Rate\t8.00%\t8.25%\t8.50%\t8.75%\t9.00%\t9.25%\t9.50%",
                             " $95,000\t\t\t\t\t\t\t",
                             " $96,000\t\t\t\t\t\t\t",
                             " $97,000\t\t\t\t\t\t\t",
                             " $98,000\t\t\t\t\t\t\t",
                             " $99,000\t\t\t\t\t\t\t",
                             " $100,000\t\t\t\t\t\t\t",
                             " $101,000\t\t\t\t\t\t\t",
                             " $102,000\t\t\t\t\t\t\t",
                             " $103,000\t\t\t\t\t\t\t",
                             " $104,000\t\t\t\t\t\t\t",
                             " $105,000\t\t\t\t\t\t\t"};
  QCOMPARE(gridRows(g), expected);
  // The centre of the body: three columns and five rows lie on either side of it.
  QCOMPARE(g.selection(), QPoint(4, 6));
  // The yellow cross through the centre, as the table shows it; the centre
  // cell red on yellow while the focus is in an input.
  const QImage shown = const_cast<SpreadGridView&>(g).grab().toImage();
  // Samples the picture 3 pixels inside the cell's corner, clear of the grid lines and of the
  // text.
  const auto background = [&](int col, int row) {
    return shown.pixelColor(g.cellRect(col, row).topLeft() + QPoint(3, 3));
  };
  for (int col = 0; col < 8; ++col) QCOMPARE(g.cellRect(col, 3).width(), 75);
  QCOMPARE(background(4, 1), kYellow);
  QCOMPARE(background(1, 6), kYellow);
  QCOMPARE(background(4, 6), kYellow);
  QVERIFY(background(1, 1) != kYellow);
  QVERIFY(background(4, 0) != kYellow);  // headers are never coloured
  QVERIFY(background(0, 6) != kYellow);
  // The centre cell has no text before the first build, so there would be nothing red to find. The
  // cast below is needed because grab() is not const.
  leave(parts::loanInput(*w_));
  const QImage built = const_cast<SpreadGridView&>(g).grab().toImage();
  const QRect centre = g.cellRect(4, 6);
  bool red = false;
  for (int y = centre.top(); y <= centre.bottom(); ++y) {
    for (int x = centre.left(); x <= centre.right(); ++x) {
      const QColor pixel = built.pixelColor(x, y);
      // Smoothed letters blend with the background, so a range of reds is accepted. Pure yellow
      // cannot pass as red, since its green is 255.
      red = red || (pixel.red() > 200 && pixel.green() < 100 && pixel.blue() < 100);
    }
  }
  QVERIFY(red);
  QCOMPARE(g.cellRect(1, 1).size(), QSize(75, 20));
  // The last cell must lie wholly inside the grid, so at the design size nothing needs scrolling.
  QVERIFY(g.cellRect(7, 11).bottom() < g.height());
  QVERIFY(g.cellRect(7, 11).right() < g.width());
}

// Left to right, top to bottom: the inputs, the selectors, the grid; hidden
// controls are skipped.
void TestMainWindow::startUpTabOrder() {
  // The loan input has the focus at first, so it comes last here: seven steps must lead back to it
  // and close the ring. The hidden payment input and payment steps are absent.
  const std::vector<QWidget*> expected{
      parts::yearsInput(*w_),       parts::rateInput(*w_),  parts::modeSelector(*w_), parts::loanStepSelector(*w_),
      parts::rateStepSelector(*w_), parts::spreadGrid(*w_), parts::loanInput(*w_)};
  std::vector<QWidget*> visited;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    leave(QApplication::focusWidget());
    visited.push_back(parts::focusedControl());
  }
  QCOMPARE(visited, expected);
  // The walk leaves all three visible inputs, and their starting values must pass without a
  // message.
  QVERIFY(f_->messages.texts.isEmpty());
}

// The entries are written in the notation of menuEntries() and describe a new window. Commands
// that need a built table, such as printing, exporting and copying, are therefore marked "(off)".
void TestMainWindow::menus_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QStringList>("entries");
  QTest::newRow("File") << "fileMenu"
                        << "&File"
                        << QStringList{"&Reset", "-", "Payment &Schedule... [Ctrl+L]", "Co&mpare Scenarios...",
                                       "&Export Table... (off)", "-", "Prin&t Setup...", "&Print (off) [Ctrl+P]", "-",
                                       // The offscreen platform's desktop has no Quit key.
                                       "E&xit"};
  QTest::newRow("Edit") << "editMenu"
                        << "&Edit" << QStringList{"&Copy Table (off) [Ctrl+Shift+C]"};
  QTest::newRow("Internet") << "internetMenu"
                            << "&Internet"
                            << QStringList{"&Brindlecote on the Web >", "Contact Brindlecote by &Email >"};
  QTest::newRow("Internet, web") << "webMenu"
                                 << "&Brindlecote on the Web" << QStringList{"&Home Page", "&Suggestion Box"};
  QTest::newRow("Internet, e-mail") << "mailMenu"
                                    << "Contact Brindlecote by &Email"
                                    << QStringList{"&Send Suggestions", "Contact &Tech Support"};
  QTest::newRow("Help") << "helpMenu"
                        << "&Help"
                        << QStringList{"&Contents [F1]",
                                       "-",
                                       "&Search for Help On...",
                                       "&How to Use Help",
                                       "-",
                                       "Contact Tech Support by &Email >",
                                       "-",
                                       "Check for &Update ...",
                                       "-",
                                       "&Disclaimer...",
                                       "&About..."};
  // The support address is itself the caption, taken from the configuration so that the two cannot
  // drift apart.
  QTest::newRow("Help, e-mail") << "helpMailMenu"
                                << "Contact Tech Support by &Email"
                                << QStringList{QString::fromUtf8(quorvane::config::kSupportEmail)};
  // Payment Schedule has no shortcut here, although the File menu shows Ctrl+L for it. In Qt, the
  // same shortcut on two enabled actions of a window is ambiguous and triggers neither.
  QTest::newRow("pop-up")
      << "popupMenu"
      << ""
      << QStringList{"&Print Preview (off)", "Payment &Schedule...", "Add to Co&mparison", "&About...", "-", "E&xit"};
}

void TestMainWindow::menus() {
  QFETCH(QString, menu);
  QFETCH(QString, title);
  QFETCH(QStringList, entries);
  const QMenu* found = menuNamed(*w_, menu);
  QVERIFY(found);
  QCOMPARE(found->title(), title);
  QCOMPARE(menuEntries(found), entries);
  if (menu == QStringLiteral("fileMenu")) {
    // The number of menus and the places of File and Edit are checked on the bar itself, as a
    // search by name would also find a menu that had moved.
    QCOMPARE(w_->menuBar()->actions().size(), 4);
    QCOMPARE(w_->menuBar()->actions().front(), found->menuAction());
  }
  if (menu == QStringLiteral("editMenu")) {
    QCOMPARE(w_->menuBar()->actions().at(1), found->menuAction());
  }
}

// Enter builds as leaving does but keeps the focus, the value selected.
void TestMainWindow::leavingAnInputRebuilds_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QPoint>("cell");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("key");
  // The typed value becomes the centre of its axis: a loan shows in the row header (0, 6), a rate
  // in the column header (4, 0) and the years in the payment at (4, 6).
  QTest::newRow("loan") << "loanInput"
                        << "150000" << QPoint(0, 6) << " $150,000" << int(Qt::Key_Tab);
  QTest::newRow("years") << "yearsInput"
                         << "15" << QPoint(4, 6) << " $999.45" << int(Qt::Key_Tab);
  // The two blanks belong to the built header's text. Before the first build the rate headers have
  // none, as startUpGrid() shows.
  QTest::newRow("rate") << "rateInput"
                        << "9" << QPoint(4, 0) << "  9%" << int(Qt::Key_Tab);
  // One and a half times the loan gives one and a half times the payment: 1.5 × 786.70 = 1,180.05.
  QTest::newRow("loan, Enter") << "loanInput"
                               << "150000" << QPoint(4, 6) << " $1,180.05" << int(Qt::Key_Return);
  QTest::newRow("rate, keypad Enter") << "rateInput"
                                      << "9" << QPoint(4, 0) << "  9%" << int(Qt::Key_Enter);
}

void TestMainWindow::leavingAnInputRebuilds() {
  QFETCH(QString, input);
  QFETCH(QString, typed);
  QFETCH(QPoint, cell);
  QFETCH(QString, shown);
  QFETCH(int, key);
  NumericEdit* edit = inputNamed(*w_, input);
  // With the old text selected, the typed keys replace it. For the years and the rate this also
  // leaves the loan input and so builds the table, which is why the rows to compare with are read
  // afterwards.
  edit->focusAndSelect();
  const QStringList before = gridRows(*parts::spreadGrid(*w_));
  QTest::keyClicks(edit, typed);
  QCOMPARE(edit->text(), typed);
  // Typing alone builds nothing.
  QCOMPARE(gridRows(*parts::spreadGrid(*w_)), before);
  // The Enter key of the keypad arrives with the keypad modifier, as from a real keyboard.
  QTest::keyClick(edit, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  QCOMPARE(parts::spreadGrid(*w_)->cell(cell.x(), cell.y()), shown);
  // Tab moves the focus on; Return and Enter must leave it in the input.
  QCOMPARE(QApplication::focusWidget() == edit, key != Qt::Key_Tab);
  if (key != Qt::Key_Tab) QCOMPARE(edit->selectedText(), typed);
  QCOMPARE(parts::spreadGrid(*w_)->selection(), QPoint(4, 6));
  QCOMPARE(printCommandsEnabled(*w_), kPrintOn);
  QVERIFY(f_->messages.texts.isEmpty());
}

// The tool bar buttons take no focus, so the typed value stays unbuilt
// until the input is left.
void TestMainWindow::toolbarClickBuildsNothing() {
  // Builds the table first: the print button has to be enabled to take a click, and there must be
  // built rows to compare with.
  leave(parts::loanInput(*w_));
  QCOMPARE(printCommandsEnabled(*w_), kPrintOn);
  const QStringList built = gridRows(*parts::spreadGrid(*w_));
  typeInto(parts::yearsInput(*w_), QStringLiteral("15"));
  for (QToolButton* button :
       {parts::printButton(*w_), parts::disclaimerButton(*w_), parts::helpButton(*w_), parts::exitButton(*w_)}) {
    // Only the focus matters here, not the command behind the button.
    QObject::disconnect(button, nullptr, w_, nullptr);
    // The window was disconnected from the button but the spy is a receiver of its own, so it
    // still counts the click. Without the disconnection, Exit would act on the window in the
    // middle of the loop.
    QSignalSpy clicked(button, &QToolButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(QApplication::focusWidget(), parts::yearsInput(*w_));
    QCOMPARE(gridRows(*parts::spreadGrid(*w_)), built);
  }
  // Shows that the 15 years were really waiting: the payment changes as soon as the input is left.
  leave(parts::yearsInput(*w_));
  QCOMPARE(parts::spreadGrid(*w_)->cell(4, 6), QStringLiteral(" $999.45"));
}

// Clicking a body cell makes it the current cell, and it stays there, as
// after a move with the keys; neither builds. Leaving an input for the grid
// builds what was typed and starts at the centre. A header click does nothing.
void TestMainWindow::gridClicks() {
  SpreadGridView* grid = parts::spreadGrid(*w_);
  typeInto(parts::loanInput(*w_), QStringLiteral("150000"));
  // One click does two things in order: the loan input loses the focus, which builds the table and
  // selects the centre, and then the clicked cell becomes current. In the other order the
  // selection would end at (4, 6).
  clickCell(grid, 2, 3);
  QCOMPARE(QApplication::focusWidget(), grid);
  QCOMPARE(grid->cell(0, 6), QStringLiteral(" $150,000"));
  QCOMPARE(grid->selection(), QPoint(2, 3));

  const QStringList before = gridRows(*grid);
  // Row headers, column headers and the corner are all tried, and the selection must stay where
  // the last body click put it.
  for (const QPoint header : {QPoint(0, 3), QPoint(3, 0), QPoint(0, 0), QPoint(7, 0), QPoint(0, 11)}) {
    clickCell(grid, header.x(), header.y());
    QCOMPARE(gridRows(*grid), before);
    QCOMPARE(grid->selection(), QPoint(2, 3));
  }
  clickCell(grid, 6, 9);
  QTest::keyClick(grid, Qt::Key_Right);
  // Runs whatever the key press has queued, so that a late return to the centre would be noticed.
  QCoreApplication::processEvents();
  QCOMPARE(grid->selection(), QPoint(7, 9));
  QCOMPARE(gridRows(*grid), before);
  QVERIFY(f_->messages.texts.isEmpty());
}

// Held down, an item looks pressed while the mouse is on it; released
// elsewhere it chooses nothing.
void TestMainWindow::incrementLooksPressedUnderTheMouse() {
  RadioGroup* steps = parts::loanStepSelector(*w_);
  QAbstractButton* item = steps->button(6);
  // The release goes to the pressed item, so the point is expressed in that item's coordinates
  // although it lies on its neighbour.
  const QPoint off = item->mapFromParent(steps->itemRect(7).center());
  QTest::mousePress(item, Qt::LeftButton);
  QVERIFY(item->isDown());
  QTest::mouseRelease(item, Qt::LeftButton, {}, off);
  QVERIFY(!item->isDown());
  // Still the step of 1000 from the start; a press alone, or a release elsewhere, must not change
  // it.
  QCOMPARE(steps->itemIndex(), 3);
  QTest::mouseClick(item, Qt::LeftButton);
  QVERIFY(!item->isDown());
  // The complete click proves that the item does work, so the unchanged choice above came from the
  // release point.
  QCOMPARE(steps->itemIndex(), 6);
}

void TestMainWindow::savedChartIsNamedInTheStatusLine() {
  PreviewWindow preview(w_);
  PaymentChart chart;
  // The window is lent pointers to two local objects. They are withdrawn further down, before the
  // objects are destroyed at the end of the test.
  w_->setPrintWindows(&preview, &chart);
  // The signal is emitted directly, so no file is written; only its way to the status line is
  // tested.
  emit preview.savedToFile(QStringLiteral("/home/user/chart.pdf"));
  QCOMPARE(parts::statusLine(*w_)->text(), QStringLiteral("Saved the chart to /home/user/chart.pdf"));
  w_->setPrintWindows(nullptr, nullptr);
  // The mouse on its way to the message leaves a control with a hint: the
  // message stays. The next hint replaces it, and goes with its control.
  const auto hint = [this](const QString& tip) {
    // Qt sends this event when the mouse enters or leaves something with a hint, with an empty tip
    // on leaving.
    QStatusTipEvent event(tip);
    QCoreApplication::sendEvent(w_, &event);
    return parts::statusLine(*w_)->text();
  };
  QCOMPARE(hint(QString()), QStringLiteral("Saved the chart to /home/user/chart.pdf"));
  QCOMPARE(hint(QStringLiteral("Help")), QStringLiteral("Help"));
  // The same empty tip that spared the message now clears the line: what counts is whether a hint
  // or a message is showing.
  QCOMPARE(hint(QString()), QString());
}

void TestMainWindow::yearsRange_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("byClick");  // else by Tab
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("leaves");
  // An empty value also covers rows where the focus does move on, so an unchanged table is checked
  // apart from the focus.
  QTest::addColumn<QString>("centre");  // cell (4, 6) afterwards; empty: unchanged
  QTest::newRow("1000 by Tab") << "1000" << false << kYearsRange << false << "";
  QTest::newRow("1000 by click") << "1000" << true << kYearsRange << false << "";
  QTest::newRow("0 by Tab") << "0" << false << kYearsRange << false << "";
  QTest::newRow("-5 by click") << "-5" << true << kYearsRange << false << "";
  // Over 999 years the payment is practically the interest alone: 100,000 × 0.0875 / 12 = 729.17.
  // The upper limit thus has to be computed without failing.
  QTest::newRow("999") << "999" << false << "" << true << " $729.17";
  QTest::newRow("1") << "1" << true << "" << true << " $8,733.56";
  // Named, and the focus comes back with the text selected for retyping.
  QTest::newRow("not a number") << "x30" << false
                                << kUnidentified + QStringLiteral("\n\rThe term in years is not a number.") << false
                                << "";
  // 30.5 is a number within the range, so neither the range message nor the named one applies. The
  // message is shown and the table stays as it was, yet the focus is not held back.
  QTest::newRow("not whole") << "30.5" << false << kUnidentified << true << "";
}

// Out of range, the input keeps the focus and nothing is built from it;
// a text that is not a number takes the conversion-error path instead,
// which names the input and gives the focus back to it.
void TestMainWindow::yearsRange() {
  QFETCH(QString, text);
  QFETCH(bool, byClick);
  QFETCH(QString, message);
  QFETCH(bool, leaves);
  QFETCH(QString, centre);
  NumericEdit* years = parts::yearsInput(*w_);
  // Entering the years input leaves the loan input, which builds the table.
  years->focusAndSelect();
  // Read after that build, so a later difference can come only from the years.
  const QStringList before = gridRows(*parts::spreadGrid(*w_));
  // Pasting gets past the key filter, which would drop the "-", the "x" and the "." before the
  // range check could see them.
  paste(years, text);
  QCOMPARE(years->text(), text);
  if (byClick) {
    // A click on another control is the second way out of the input. Item 0 differs from the
    // chosen item 3, so a click that got through would show.
    clickItem(parts::loanStepSelector(*w_), 0);
  } else {
    leave(years);
  }
  // The whole list is compared, so a second message for the same mistake fails too.
  QCOMPARE(f_->messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
  QCOMPARE(f_->messages.titles, message.isEmpty() ? QStringList() : QStringList{"Information"});
  QCOMPARE(QApplication::focusWidget() == years, !leaves);
  QCOMPARE(years->text(), text);
  if (centre.isEmpty()) {
    QCOMPARE(gridRows(*parts::spreadGrid(*w_)), before);
  } else {
    QCOMPARE(parts::spreadGrid(*w_)->cell(4, 6), centre);
  }
  if (!leaves) {
    // Refused: the click did not choose the item.
    QCOMPARE(parts::loanStepSelector(*w_)->itemIndex(), 3);
    // The refused text stays and is selected, so the next key replaces it.
    QCOMPARE(years->selectedText(), text);
  }
}

void TestMainWindow::keyFilter_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<bool>("replace");  // else typed at the end
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("expected");
  // "E" is refused as a key, although a text set by the program may contain an exponent.
  QTest::newRow("letters") << "loanInput" << false << "abcE"
                           << "100000.00";
  // The whole text is selected at this point. A refused key must not delete the selection, so the
  // old rate stays.
  QTest::newRow("minus") << "rateInput" << true << "-"
                         << "8.750";
  // The years have no decimals, so the point is dropped while the 5 is still taken: "30" becomes
  // "305".
  QTest::newRow("years separator") << "yearsInput" << false << ".5"
                                   << "305";
  // The text already has its separator, so the second one is dropped. The 1 is kept even as a
  // third decimal: the filter looks at characters, not at the number of decimals.
  QTest::newRow("second separator") << "loanInput" << false << ".1"
                                    << "100000.001";
  QTest::newRow("leading zero") << "rateInput" << true << "0.5"
                                << "0.5";
  QTest::newRow("zero after a digit") << "loanInput" << true << "1005"
                                      << "1005";
  QTest::newRow("decimal rate") << "rateInput" << true << "9.5"
                                << "9.5";
  // The keys are judged one at a time: "1" and "5" pass, and the letters, the minus, the blank and
  // the comma are dropped.
  QTest::newRow("mixed") << "yearsInput" << true << "1a-5 ,x"
                         << "15";
  QTest::newRow("blank") << "yearsInput" << true << " "
                         << "30";
}

void TestMainWindow::keyFilter() {
  QFETCH(QString, input);
  QFETCH(bool, replace);
  QFETCH(QString, keys);
  QFETCH(QString, expected);
  NumericEdit* edit = inputNamed(*w_, input);
  edit->focusAndSelect();
  // End removes the selection and puts the cursor behind the text, so the keys are added to it.
  if (!replace) QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, keys);
  QCOMPARE(edit->text(), expected);
}

// Where the decimal separator is a comma, a point typed out of habit is the
// decimal separator too, never dropped (which made 8.5 a rate of 85 %).
void TestMainWindow::pointTypedInACommaLocale_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QPoint>("cell");
  QTest::addColumn<QString>("built");
  // Both spellings must end in the same text and the same header; had the point been dropped, the
  // input would read 85.
  QTest::newRow("rate, point") << "rateInput"
                               << "8.5"
                               << "8,5" << QPoint(4, 0) << "  8,5%";
  QTest::newRow("rate, comma") << "rateInput"
                               << "8,5"
                               << "8,5" << QPoint(4, 0) << "  8,5%";
  // The point changes its role between the two texts: typed, it is the decimal separator; in the
  // built header it groups thousands. The header shows whole amounts, so 1500,5 is rounded to
  // 1.501.
  QTest::newRow("loan, point") << "loanInput"
                               << "1500.5"
                               << "1500,5" << QPoint(0, 6) << " 1.501 €";
}

void TestMainWindow::pointTypedInACommaLocale() {
  QFETCH(QString, input);
  QFETCH(QString, keys);
  QFETCH(QString, shown);
  QFETCH(QPoint, cell);
  QFETCH(QString, built);
  // The standard window goes first, so that two windows do not compete for the focus. From here on
  // w_ must not be used; the rest of the test works on german.window.
  f_.reset();
  MainWindowFixture german(quorvane::RegionalSettings{",", ".", "€", 3, 8});
  QVERIFY(german.ready());
  NumericEdit* edit = inputNamed(*german.window, input);
  typeInto(edit, keys);
  QCOMPARE(edit->text(), shown);
  leave(edit);
  // The table is checked as well as the input, since the text could look right and still be read
  // as another number.
  QCOMPARE(parts::spreadGrid(*german.window)->cell(cell.x(), cell.y()), built);
  QVERIFY(german.messages.texts.isEmpty());
}

void TestMainWindow::popupMenu_data() {
  // Holds object names, which are looked up anywhere inside the window.
  QTest::addColumn<QString>("control");
  QTest::newRow("window") << "client";
  QTest::newRow("tool bar") << "toolbar";
  QTest::newRow("input panel") << "inputPanel";
  QTest::newRow("selector") << "rateStepSelector";
  QTest::newRow("grid") << "spreadGrid";
}

void TestMainWindow::popupMenu() {
  QFETCH(QString, control);
  QWidget* target = w_->findChild<QWidget*>(control);
  QVERIFY(target);
  // The event goes to the control itself, so this also covers controls that pass it on to a
  // parent. Its position is given in the control's coordinates and on the screen.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(target, &event);
  QTRY_VERIFY(parts::popupMenu(*w_)->isVisible());
  // An open pop-up keeps the mouse and the keyboard to itself, so it is closed before the test
  // ends.
  parts::popupMenu(*w_)->close();
}

// Controls, fonts and grid cells grow with the window; it never shrinks
// below its design size.
void TestMainWindow::enlargedWindowScales() {
  // Resizing sets the window's height with the menu bar, while the scale depends on the client
  // area. The difference is added so that the client becomes exactly 1.5 times 612 by 414, which
  // is 918 by 621.
  const int menu = w_->height() - parts::client(*w_)->height();
  w_->resize(918, 621 + menu);
  QTRY_COMPARE(parts::client(*w_)->size(), QSize(918, 621));
  QCOMPARE(parts::named<FormScaler>(*w_, "formScaler")->scaleX(), 1.5);
  QCOMPARE(parts::spreadGrid(*w_)->geometry(), FormScaler::scaled(QRect(0, 129, 612, 257), 1.5, 1.5));
  QCOMPARE(parts::loanInput(*w_)->geometry(), FormScaler::scaled(QRect(50, 9, 93, 23), 1.5, 1.5));
  // The payment steps are hidden in this mode but must be scaled with the rest.
  QCOMPARE(parts::paymentStepSelector(*w_)->geometry(), FormScaler::scaled(QRect(282, 14, 150, 78), 1.5, 1.5));
  // Font sizes are whole pixels: 12 × 1.5 is exactly 18, while the grid's 11 × 1.5 = 16.5 is
  // rounded up to 17.
  QCOMPARE(parts::loanInput(*w_)->font().pixelSize(), 18);
  QCOMPARE(parts::spreadGrid(*w_)->font().pixelSize(), 17);
  const SpreadGridView& g = *parts::spreadGrid(*w_);
  QVERIFY(g.cellRect(7, 11).right() < g.width());
  QVERIFY(g.cellRect(7, 11).bottom() < g.height());
  // 75 × 1.5 is 112.5, so a column may lose the half pixel but no more.
  QVERIFY(g.cellRect(1, 1).width() >= 112);

  // A mode switch places its controls at the current scale.
  clickItem(parts::modeSelector(*w_), 1);
  // Loans mode puts the payment input where the loan input was, so the same design rectangle
  // applies.
  QCOMPARE(parts::paymentInput(*w_)->geometry(), FormScaler::scaled(QRect(50, 9, 93, 23), 1.5, 1.5));
  QCOMPARE(parts::paymentStepSelector(*w_)->geometry(), FormScaler::scaled(QRect(282, 14, 150, 78), 1.5, 1.5));

  w_->resize(300, 200);
  // A refused shrink gives no condition to wait for, so the events get a fixed time before the
  // size is read.
  QTest::qWait(20);
  // The limit holds for the client area, with the menu bar's height on top of it.
  QVERIFY(parts::client(*w_)->width() >= 612);
  QVERIFY(parts::client(*w_)->height() >= 414);
}

// A glyph is drawn at the size it is shown, however far the window is
// enlarged, and a disabled button shows it in the style's grey.
void TestMainWindow::toolbarGlyphsAtTheirShownSize_data() {
  QTest::addColumn<int>("side");
  QTest::newRow("design size") << 16;
  QTest::newRow("enlarged by half") << 24;
  QTest::newRow("odd scale") << 37;
  QTest::newRow("past every fixed size") << 96;
}

void TestMainWindow::toolbarGlyphsAtTheirShownSize() {
  QFETCH(int, side);
  // Counts the pixels that are more than half opaque; the comparison adds 1 or 0 for each.
  const auto opaque = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 128;
    }
    return count;
  };
  for (QToolButton* button :
       {parts::printButton(*w_), parts::disclaimerButton(*w_), parts::helpButton(*w_), parts::exitButton(*w_)}) {
    const QImage glyph = button->icon().pixmap(QSize(side, side)).toImage();
    // QIcon may return a smaller pixmap than requested when it has none large enough, so the exact
    // size shows that the glyph is available at this one.
    QCOMPARE(glyph.size(), QSize(side, side));
    // An empty or nearly empty picture would have the right size too. At 16 pixels more than 256 /
    // 8 = 32 must be opaque.
    QVERIFY2(opaque(glyph) > side * side / 8, qPrintable(button->objectName()));
  }
  const QImage disabled = parts::printButton(*w_)
                              ->icon()
                              .pixmap(QSize(side, side), QIcon::Disabled)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(disabled.size(), QSize(side, side));
  // Without this a fully transparent picture would pass the colour check below, which skips faint
  // pixels.
  QVERIFY(opaque(disabled) > 0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const QColor colour = QColor::fromRgba(disabled.pixel(x, y));
      // Saturation runs from 0 for pure grey to 255, and below 60 leaves room for a slight tint.
      // Faint edge pixels are left out because their colour is hardly visible.
      if (colour.alpha() > 128) QVERIFY2(colour.hsvSaturation() < 60, "a disabled glyph is grey");
    }
  }
}

QUORVANE_WINDOW_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
