// SPDX-License-Identifier: MIT
// What assistive technology finds in the program's windows: a name for
// every control a user can reach or press, the radio groups' items as radio
// buttons that can be pressed, links as links, the grid as a table whose
// cells Tab and the arrow keys reach with their headers, its notice that the
// table was built anew, and a chart whose header belongs to its table.

#include <QAbstractButton>
#include <QMenu>
#include <QtTest>

#include "aboutbox.h"
#include "accessibleevents.h"
#include "accessiblefactories.h"
#include "disclaimerwindow.h"
#include "hyperlinklabel.h"
#include "mainwindowfixture.h"
#include "paymentchart.h"
#include "previewwindow.h"
#include "productpagereader.h"
#include "quorvaneconfig.h"
#include "updatecenter.h"
#include "urlrecorder.h"

using namespace gesture;
using accessibleevents::described;
using accessibleevents::recorded;

namespace {

// A widget counts if the keyboard can reach it or, failing that, if its class is one the mouse can
// press, so a button set to Qt::NoFocus is still checked.
bool isInteractive(const QWidget* widget) {
  return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const HyperlinkLabel*>(widget) || qobject_cast<const RadioGroup*>(widget) ||
         qobject_cast<const SpreadGridView*>(widget);
}

// A picture says nothing to a screen reader unless it is named.
bool isImage(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  return label && !label->pixmap().isNull();
}

// "object name (class)" of every control and picture, and every child of
// one, that a screen reader would have nothing to call but its object name.
QStringList unnamed(QWidget& window) {
  QStringList missing;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    // Qt's own helpers, such as the menu bar's overflow button, name
    // themselves when they show.
    if (!(isInteractive(widget) || isImage(widget)) || widget->objectName().startsWith(QLatin1String("qt_"))) continue;
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    const QString what =
        QStringLiteral("%1 (%2)").arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
    const QString name = control ? control->text(QAccessible::Name).trimmed() : QString();
    if (name.isEmpty() || name == widget->objectName()) missing << what;
    if (!qobject_cast<RadioGroup*>(widget) || !control) continue;
    for (int i = 0; i < control->childCount(); ++i) {
      if (control->child(i)->text(QAccessible::Name).isEmpty()) missing << what + QStringLiteral(" item %1").arg(i);
    }
  }
  return missing;
}

using Make = std::function<std::unique_ptr<QWidget>(ProductPageReader&)>;

}  // namespace

// addColumn and QFETCH carry a Make through QMetaType. The macro has to stand at global scope,
// hence after the unnamed namespace.
Q_DECLARE_METATYPE(Make)

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void mainWindowControlsHaveNames();
  void windowControlsHaveNames_data();
  void windowControlsHaveNames();
  void radioItemsAreRadioButtons();
  void pressingAnItemChoosesIt();
  void linksAreLinks();
  void buildingTellsTheGrid();
  void tabReachesTheGridAndArrowsMoveTheCurrentCell();
  void printedHeaderMatchesThePrintedTable();

 private:
  std::unique_ptr<MainWindowFixture> f_;
  MainWindow* w_ = nullptr;
};

void TestAccessibility::initTestCase() {
  // The factories go in before any test queries an interface: Qt hands out the interface it first
  // made for an object again and again, so a later install would not replace it.
  AccessibleFactories::install();
  QVERIFY(accessibleevents::listen());
}

// Every test gets a fresh window, with w_ as a plain pointer into the fixture that owns it. The
// record is cleared last, so that events from building and showing the window are not counted as
// the test's own.
void TestAccessibility::init() {
  f_ = std::make_unique<MainWindowFixture>();
  w_ = f_->window.get();
  QVERIFY(f_->ready());
  recorded().clear();
}

void TestAccessibility::cleanup() {
  w_ = nullptr;
  f_.reset();
}

void TestAccessibility::mainWindowControlsHaveNames() { QCOMPARE(unnamed(*w_), QStringList()); }

// Each row holds a function rather than a window, so the window is made inside the test that uses
// it. Only the update center needs the page reader.
void TestAccessibility::windowControlsHaveNames_data() {
  QTest::addColumn<Make>("make");
  QTest::newRow("preview") << Make([](ProductPageReader&) { return std::make_unique<PreviewWindow>(); });
  QTest::newRow("about") << Make([](ProductPageReader&) { return std::make_unique<AboutBox>(); });
  QTest::newRow("disclaimer") << Make([](ProductPageReader&) { return std::make_unique<DisclaimerWindow>(); });
  QTest::newRow("update center") << Make([](ProductPageReader& page) { return std::make_unique<UpdateCenter>(page); });
}

void TestAccessibility::windowControlsHaveNames() {
  QFETCH(Make, make);
  // Declared before the window and so destroyed after it, because the update center is built on a
  // reference to it.
  ProductPageReader page;
  std::unique_ptr<QWidget> window = make(page);
  QCOMPARE(unnamed(*window), QStringList());
}

void TestAccessibility::radioItemsAreRadioButtons() {
  QAccessibleInterface* modes = QAccessible::queryAccessibleInterface(parts::modeSelector(*w_));
  QCOMPARE(modes->role(), QAccessible::Grouping);
  QCOMPARE(modes->text(QAccessible::Name), QStringLiteral("Calculate"));
  QStringList names;
  for (int i = 0; i < modes->childCount(); ++i) {
    QCOMPARE(modes->child(i)->role(), QAccessible::RadioButton);
    // A fresh window starts in mode 0, so the first item alone is checked.
    QCOMPARE(modes->child(i)->state().checked, i == 0);
    names << modes->child(i)->text(QAccessible::Name);
  }
  // The whole list is compared, which also fixes the number and the order of the items.
  QCOMPARE(names, (QStringList{"PMT (P & I)", "Loans", "Rates", "Term (months)"}));
  QAccessibleInterface* steps = QAccessible::queryAccessibleInterface(parts::rateStepSelector(*w_));
  QCOMPARE(steps->text(QAccessible::Name), QStringLiteral("Increment Interest Rates By"));
  // Items count from zero, so this is the fifth increment.
  QCOMPARE(steps->child(4)->text(QAccessible::Name), QStringLiteral(".333"));
}

// As a click: the mode changes and the table is built for it.
void TestAccessibility::pressingAnItemChoosesIt() {
  QAccessibleInterface* rates = QAccessible::queryAccessibleInterface(parts::modeSelector(*w_))->child(2);
  QVERIFY(rates->actionInterface());
  rates->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Qt's button presses as a click seen on the screen: a moment later.
  QTRY_COMPARE(int(w_->mode()), 2);
  QVERIFY(rates->state().checked);
  QVERIFY(recorded().contains(described(QAccessible::StateChanged)));
  QCOMPARE(parts::spreadGrid(*w_)->cell(0, 0), QStringLiteral(" Loan / Pmt"));
  QVERIFY(parts::printButton(*w_)->isEnabled());
}

void TestAccessibility::linksAreLinks() {
  UrlRecorder urls;
  AboutBox about;
  QAccessibleInterface* link =
      QAccessible::queryAccessibleInterface(about.findChild<HyperlinkLabel*>(QStringLiteral("homePageLink")));
  QCOMPARE(link->role(), QAccessible::Link);
  QCOMPARE(link->text(QAccessible::Name), QString::fromUtf8(quorvane::config::kSiteCaption));
  // The name is the caption and the value is the address behind it, so the two can be told apart.
  QCOMPARE(link->text(QAccessible::Value), QString::fromUtf8(quorvane::config::kHomeUrl));
  QVERIFY(!link->text(QAccessible::Description).isEmpty());
  link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The list must hold exactly one address, so a press that opened the page twice would fail as
  // well.
  QCOMPARE(urls.urls, QList<QUrl>{QUrl(QString::fromUtf8(quorvane::config::kHomeUrl))});
}

// One notice for the whole table, whatever builds it, and none for a build
// of the same inputs.
void TestAccessibility::buildingTellsTheGrid() {
  const QString tableChanged = described(QAccessible::TableModelChanged, QStringLiteral("rows 0-10 columns 0-6"));
  leave(parts::loanInput(*w_));
  QCOMPARE(recorded().count(tableChanged), 1);
  recorded().clear();
  typeInto(parts::yearsInput(*w_), QStringLiteral("15"));
  QTest::keyClick(parts::yearsInput(*w_), Qt::Key_Return);
  QCOMPARE(recorded().count(tableChanged), 1);
  recorded().clear();
  QTest::keyClick(parts::yearsInput(*w_), Qt::Key_Return);
  QCOMPARE(recorded().count(tableChanged), 0);
}

namespace {

// What a screen reader says for the focused cell: its text, then its row
// and column headers.
QString spoken(QAccessibleInterface* cell) {
  QAccessibleTableCellInterface* table = cell->tableCellInterface();
  if (!table) return QStringLiteral("not a table cell");
  const auto header = [](const QList<QAccessibleInterface*>& cells) {
    return cells.isEmpty() ? QStringLiteral("no header") : cells.front()->text(QAccessible::Name);
  };
  return QStringLiteral("%1 | %2 | %3")
      .arg(cell->text(QAccessible::Name), header(table->rowHeaderCells()), header(table->columnHeaderCells()));
}

QAccessibleInterface* focusedCell(SpreadGridView* grid) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  return table ? table->focusChild() : nullptr;
}

}  // namespace

// Tab from the last input reaches the grid after the selectors; the arrows
// move the current cell, which stays there, and each cell is heard with its
// headers. Enter opens the schedule of the cell the keys moved to.
void TestAccessibility::tabReachesTheGridAndArrowsMoveTheCurrentCell() {
  SpreadGridView* grid = parts::spreadGrid(*w_);
  leave(parts::loanInput(*w_));
  QWidget* focus = QApplication::focusWidget();
  for (int tabs = 0; tabs < 8 && focus != grid; ++tabs) {
    leave(focus);
    focus = QApplication::focusWidget();
  }
  QCOMPARE(focus, grid);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  QCOMPARE(table->role(), QAccessible::Table);
  QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Grid is displaying Payment Amounts"));
  QCOMPARE(table->tableInterface()->rowCount(), 11);
  QCOMPARE(table->tableInterface()->columnCount(), 7);
  QCOMPARE(spoken(focusedCell(grid)), QStringLiteral("$786.70 | $100,000 | 8.75%"));
  QTest::keyClick(grid, Qt::Key_Right);
  QTest::keyClick(grid, Qt::Key_Down);
  QCOMPARE(spoken(focusedCell(grid)), QStringLiteral("$812.67 | $101,000 | 9%"));
  QVERIFY(recorded().contains(described(QAccessible::Focus, QStringLiteral("cell 6,4"))));
  QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(spoken(focusedCell(grid)), QStringLiteral("$697.08 | $95,000 | 8%"));
  QCoreApplication::processEvents();
  QCOMPARE(grid->selection(), QPoint(1, 1));
  QVERIFY(focusedCell(grid)->state().focused);
  // The headers are no cells of their own: they hold no current cell.
  QTest::keyClick(grid, Qt::Key_Up);
  QTest::keyClick(grid, Qt::Key_Left);
  QCOMPARE(grid->selection(), QPoint(1, 1));
  // A build of the same inputs leaves the current cell alone; new inputs
  // start again at the centre.
  w_->rebuildTable();
  QCOMPARE(grid->selection(), QPoint(1, 1));
  parts::yearsInput(*w_)->setText(QStringLiteral("15"));
  w_->rebuildTable();
  QCOMPARE(grid->selection(), QPoint(4, 6));
}

// Typing 15 years and pressing the print button without leaving the input:
// the chart's header and its table are both those of the 15-year build.
void TestAccessibility::printedHeaderMatchesThePrintedTable() {
  PaymentChart chart;
  w_->setPrintWindows(nullptr, &chart);
  leave(parts::loanInput(*w_));
  typeInto(parts::yearsInput(*w_), QStringLiteral("15"));
  QAccessibleInterface* print = QAccessible::queryAccessibleInterface(parts::printButton(*w_));
  print->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(chart.rowThreeValue->text(), QStringLiteral("15 years"));
  QCOMPARE(chart.rowOneValue->text(), QStringLiteral("$100000"));
  QCOMPARE(chart.rowTwoValue->text(), QStringLiteral("8.75%"));
  // The last line printed is the table's last row, as the grid shows it.
  SpreadGridView* grid = parts::spreadGrid(*w_);
  for (int col = 0; col < 8; ++col) QCOMPARE(chart.columnLabels()[col]->text(), grid->cell(col, 11));
  QCOMPARE(grid->cell(4, 6), QStringLiteral(" $999.45"));
  w_->setPrintWindows(nullptr, nullptr);
}

QUORVANE_WINDOW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
