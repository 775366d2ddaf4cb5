// SPDX-License-Identifier: MIT
// The main window's table commands: the payment schedule of a cell, opened
// three ways from each mode with the cell's four values, the cells that
// open none, and Copy Table and Export Table.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>

#include "builttable.h"
#include "comparemodel.h"
#include "comparewindow.h"
#include "exportfile.h"
#include "mainwindowfixture.h"
#include "paymentchart.h"
#include "previewwindow.h"
#include "schedulewindow.h"
#include "tablecommands.h"

namespace {

// The three ways open() can ask for a schedule. The first two point at a cell with the mouse; the
// third is a key press with no position, so it always means the grid's current cell.
enum class Gesture { DoubleClick, PopupMenu, FileMenuKey };

// Searches the application's top-level widgets instead of the main window's children, so cleanup()
// can still use it after the main window is gone. A closed window that has not been deleted yet is
// hidden and does not count. The order of the list is not defined, so read front() only after
// checking that the size is 1.
QList<ScheduleWindow*> scheduleWindows() {
  QList<ScheduleWindow*> found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<ScheduleWindow*>(widget); window && window->isVisible()) found << window;
  }
  return found;
}

// A running count: take it before a step and compare it afterwards to see how many tables the step
// built.
int buildCount(const MainWindow& w) { return parts::named<BuiltTable>(w, "builtTable")->document().buildCount(); }

// The values come in the order loan, rate, term, payment, the same order as the expected lists in
// the data tables. The four labels must exist under these object names.
QStringList fourValues(const ScheduleWindow& window) {
  QStringList values;
  for (const char* name : {"loanValue", "rateValue", "termValue", "paymentValue"}) {
    values << window.findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  return values;
}

// The point is in the target's own coordinates, and the event also needs it on the screen.
// sendEvent delivers before it returns, so the event can live on the stack.
void contextMenuAt(QWidget* target, QPoint at) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
}

// Runs the gesture and lets the queued command run.
void open(MainWindow& w, Gesture gesture, QPoint cell) {
  SpreadGridView* grid = parts::spreadGrid(w);
  switch (gesture) {
    case Gesture::DoubleClick: gesture::doubleClickCell(grid, cell.x(), cell.y()); break;
    case Gesture::PopupMenu:
      // The event goes to the part of the grid that shows the cell, at a point inside that part,
      // because the menu's schedule item depends on what lies under the pointer.
      contextMenuAt(gesture::gridPart(grid, cell.x(), cell.y()).first,
                    gesture::gridPart(grid, cell.x(), cell.y()).second);
      // Triggering the action in code does not dismiss the menu as a click on the item would, so
      // the menu is closed by hand.
      parts::action(w, "popupScheduleAction")->trigger();
      parts::popupMenu(w)->close();
      break;
    // The cell argument is not read here; callers pass the centre cell as a reminder, or an empty
    // point.
    case Gesture::FileMenuKey: QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier); break;
  }
  QCoreApplication::processEvents();
}

}  // namespace

// Each test function and data row runs on a main window of its own, built in init() and destroyed
// in cleanup(), so no table, current cell or open schedule carries over. Most tests perform a
// gesture or trigger an action, let the event loop run, then compare the schedule windows, the
// build count, the status line and the recorded messages.
class TestTableCommands : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void scheduleOfOneCellOfEachMode_data();
  void scheduleOfOneCellOfEachMode();
  void cellsWithoutRepaymentOpenNone_data();
  void cellsWithoutRepaymentOpenNone();
  void valuesTypedButNotLeftAreBuiltFirst();
  void commandsRefuseWhatLeavingRefuses_data();
  void commandsRefuseWhatLeavingRefuses();
  void popupItemFollowsTheCellUnderThePointer_data();
  void popupItemFollowsTheCellUnderThePointer();
  void keyboardReachesEveryCellsSchedule();
  void tableCommandsWaitForTheFirstTable();
  void copyTable_data();
  void copyTable();
  void exportTableWritesTheCommandLinesCsv();
  void addToComparisonFromThePopupAndTheSchedule();
  void aScenarioWithoutScheduleIsTold();

 private:
  // Owns the main window and the record of the messages it showed.
  std::unique_ptr<MainWindowFixture> f_;
  // Borrowed from f_, and valid only between init() and cleanup().
  MainWindow* w_ = nullptr;
};

void TestTableCommands::init() {
  f_ = std::make_unique<MainWindowFixture>();
  w_ = f_->window.get();
  // When this fails, Qt Test skips the test function, so the tests can rely on a ready window.
  QVERIFY(f_->ready());
}

void TestTableCommands::cleanup() {
  // The tests install lambdas that refer to their own local paths. Those locals are gone by now,
  // so the question must be replaced before another test could ask it.
  ExportFile::setFileNameQuestion({});
  // Cleared before the fixture goes, so the pointer never outlives its window.
  w_ = nullptr;
  f_.reset();
  QVERIFY(scheduleWindows().isEmpty());  // they close with the main window
}

// Cells are (column, row), with the headings in column 0 and row 0 and the centre at (4, 6). A
// cell's values follow from its distance to the centre: one column left is a rate step of 0.25,
// one row up a loan step of 1,000 or, in mode 1, a payment step of 75.
void TestTableCommands::scheduleOfOneCellOfEachMode_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<Gesture>("gesture");
  QTest::addColumn<QPoint>("cell");
  QTest::addColumn<QStringList>("values");
  QTest::newRow("payment, double-click") << 0 << Gesture::DoubleClick << QPoint(1, 1)
                                         << QStringList{"$95,000.00", "8%", "360 months", "$697.08"};
  // Column 3 is one step left of the centre, 8.75 - 0.25 = 8.5%, and row 5 is one step above it,
  // 786.70 - 75 = 711.70. The loan is the value this mode works out.
  QTest::newRow("loans, pop-up menu") << 1 << Gesture::PopupMenu << QPoint(3, 5)
                                      << QStringList{"$92,559.00", "8.5%", "360 months", "$711.70"};
  QTest::newRow("rates, double-click") << 2 << Gesture::DoubleClick << QPoint(3, 5)
                                       << QStringList{"$99,000.00", "7.786%", "360 months", "$711.70"};
  // Working the rate out from the centre's loan and payment gives back the 8.75% that the payment
  // table has at its centre.
  QTest::newRow("rates, Ctrl+L for the centre")
      << 2 << Gesture::FileMenuKey << QPoint(4, 6) << QStringList{"$100,000.00", "8.75%", "360 months", "$786.70"};
  // 224.23 months: the last payment is the 225th.
  QTest::newRow("term, double-click") << 3 << Gesture::DoubleClick << QPoint(5, 1)
                                      << QStringList{"$95,000.00", "8.75%", "225 months", "$861.70"};
}

void TestTableCommands::scheduleOfOneCellOfEachMode() {
  QFETCH(int, mode);
  QFETCH(Gesture, gesture);
  QFETCH(QPoint, cell);
  QFETCH(QStringList, values);
  gesture::clickItem(parts::modeSelector(*w_), mode);
  // Taken after the mode is chosen, so a build caused by the click on the selector is not counted
  // against the gesture.
  const int builds = buildCount(*w_);
  open(*w_, gesture, cell);
  // Keeps the event loop running until the window is up, since it may take more than the one round
  // that open() gives it.
  QTRY_COMPARE(scheduleWindows().size(), 1);
  QCOMPARE(fourValues(*scheduleWindows().front()), values);
  // Nothing changed since the mode's table: no build, and the current cell
  // stays where the click put it.
  QCOMPARE(buildCount(*w_), builds);
  // A double-click makes its cell the current one. The pop-up menu acts on the cell under the
  // pointer without selecting it, so after a right click on (3, 5) the selection is still the
  // centre.
  QCOMPARE(parts::spreadGrid(*w_)->selection(), gesture == Gesture::DoubleClick ? cell : QPoint(4, 6));
  QVERIFY(f_->messages.texts.isEmpty());
  // The File menu's item opens another window beside the first.
  parts::action(*w_, "scheduleAction")->trigger();
  QTRY_COMPARE(scheduleWindows().size(), 2);
}

// The second row's 275.00 is column 1 of the payments: 500 less three steps of 75. A month's
// interest on row 6's loan is 100,000 x 0.0875 / 12 = 729.17, so the debt would grow. The last
// column picks which kind of rebuild must clear the status line.
void TestTableCommands::cellsWithoutRepaymentOpenNone_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QPoint>("cell");
  QTest::addColumn<QString>("status");
  QTest::addColumn<bool>("thenModeSwitch");  // else a build of the same mode
  // 3,000 in steps of 1,000: the top row lends -2,000.
  QTest::newRow("loan below zero") << 0 << "loanInput"
                                   << "3000" << QPoint(4, 1)
                                   << "This cell has no payment schedule: its loan amount is 0 or less." << true;
  // 275.00 a month does not cover the interest on 100,000 at 8.75%.
  QTest::newRow("term of 0.00") << 3 << "paymentInput"
                                << "500" << QPoint(1, 6)
                                << "This cell has no payment schedule: its payment never repays the loan." << false;
}

void TestTableCommands::cellsWithoutRepaymentOpenNone() {
  QFETCH(int, mode);
  QFETCH(QString, input);
  QFETCH(QString, typed);
  QFETCH(QPoint, cell);
  QFETCH(QString, status);
  QFETCH(bool, thenModeSwitch);
  gesture::clickItem(parts::modeSelector(*w_), mode);
  gesture::typeInto(w_->findChild<NumericEdit*>(input), typed);
  // Leaving the input is what builds the table from the typed value, so it has to come before the
  // double-click that picks a cell of that table.
  gesture::leave(w_->findChild<NumericEdit*>(input));
  open(*w_, Gesture::DoubleClick, cell);
  QCOMPARE(parts::statusLine(*w_)->text(), status);
  // The refusal is also announced, with the same words, while no message box opens.
  QCOMPARE(parts::announcement(*w_), status);
  QVERIFY(scheduleWindows().isEmpty());
  QVERIFY(f_->messages.texts.isEmpty());
  // The cell it spoke of is gone with the next table.
  if (thenModeSwitch) {
    gesture::clickItem(parts::modeSelector(*w_), 1);
  } else {
    // A value other than the 500 already entered, so that leaving the input has a new table to
    // build in the same mode.
    gesture::typeInto(w_->findChild<NumericEdit*>(input), QStringLiteral("600"));
    gesture::leave(w_->findChild<NumericEdit*>(input));
  }
  QCOMPARE(parts::statusLine(*w_)->text(), QString());
}

// Ctrl+L with a new loan typed: the table of the values entered is built,
// and the schedule is that table's centre cell.
void TestTableCommands::valuesTypedButNotLeftAreBuiltFirst() {
  gesture::typeInto(parts::loanInput(*w_), QStringLiteral("150000"));
  // Counted after typing, which shows below that the command itself makes the build, and makes
  // just one.
  const int builds = buildCount(*w_);
  // The focus is still in the loan input, and the empty point is not read for a key press.
  open(*w_, Gesture::FileMenuKey, {});
  QTRY_COMPARE(scheduleWindows().size(), 1);
  QCOMPARE(buildCount(*w_), builds + 1);
  // The grid pads its texts, here with a leading space, while the schedule's label shows the bare
  // amount. The value is the usual 786.70 times 1.5, as the loan is.
  QCOMPARE(parts::spreadGrid(*w_)->cell(4, 6), QStringLiteral(" $1,180.05"));
  QCOMPARE(fourValues(*scheduleWindows().front()), (QStringList{"$150,000.00", "8.75%", "360 months", "$1,180.05"}));
}

// Years typed but not left, out of range: each command that reads the table
// says what leaving the input would say, builds nothing and does nothing.
void TestTableCommands::commandsRefuseWhatLeavingRefuses_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("print") << "printAction";
  QTest::newRow("copy") << "copyTableAction";
  QTest::newRow("export") << "exportTableAction";
  QTest::newRow("schedule") << "scheduleAction";
}

void TestTableCommands::commandsRefuseWhatLeavingRefuses() {
  QFETCH(QString, command);
  // Both are locals that the main window is only lent, so they are taken back at the end of the
  // test before they are destroyed.
  PreviewWindow preview(w_);
  PaymentChart chart;
  w_->setPrintWindows(&preview, &chart);
  QTemporaryDir dir;
  const QString exported = dir.filePath(QStringLiteral("table.csv"));
  // Answers the export's file name question without a dialog. The name is fixed in advance so that
  // the test can check that no file appeared there.
  ExportFile::setFileNameQuestion([&](QWidget*, const QString&) { return exported; });
  // Leaving the loan input builds a first table. Copy and export are disabled until there is one,
  // and the checks below need a table that must stay unchanged.
  gesture::leave(parts::loanInput(*w_));
  const QStringList built = gridRows(*parts::spreadGrid(*w_));
  const int builds = buildCount(*w_);
  NumericEdit* years = parts::yearsInput(*w_);
  gesture::typeInto(years, QStringLiteral("2000"));
  // A known text, so that a copy made despite the refusal would show.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  parts::action(*w_, command.toLatin1().constData())->trigger();
  // Gives a queued command its chance to run; without it the checks that nothing happened would
  // prove little.
  QCoreApplication::processEvents();
  // Comparing the whole list also checks that the message is shown once, not once for the command
  // and again for the input.
  QCOMPARE(f_->messages.texts, QStringList{QStringLiteral("The number of years must be between 1 and 999.")});
  // The focus is back in the input with the refused text selected, so typing replaces it.
  QCOMPARE(QApplication::focusWidget(), years);
  QCOMPARE(years->selectedText(), QStringLiteral("2000"));
  QCOMPARE(buildCount(*w_), builds);
  QCOMPARE(gridRows(*parts::spreadGrid(*w_)), built);
  QVERIFY(!preview.isVisible());
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
  QVERIFY(!QFile::exists(exported));
  QVERIFY(scheduleWindows().isEmpty());
  w_->setPrintWindows(nullptr, nullptr);
}

// Column 0 holds the row headings, which have no schedule. The toolbar row leaves the cell empty
// because it is not a place in the grid.
void TestTableCommands::popupItemFollowsTheCellUnderThePointer_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<QPoint>("cell");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("body cell") << "spreadGrid" << QPoint(2, 3) << true;
  QTest::newRow("row header") << "spreadGrid" << QPoint(0, 3) << false;
  QTest::newRow("outside the grid") << "toolbar" << QPoint() << false;
}

void TestTableCommands::popupItemFollowsTheCellUnderThePointer() {
  QFETCH(QString, target);
  QFETCH(QPoint, cell);
  QFETCH(bool, enabled);
  SpreadGridView* grid = parts::spreadGrid(*w_);
  QWidget* widget = w_->findChild<QWidget*>(target);
  if (widget == grid) {
    // The grid is asked for the widget and point of the cell; a position on the grid itself need
    // not be inside the part that shows it.
    const auto [part, at] = gesture::gridPart(grid, cell.x(), cell.y());
    contextMenuAt(part, at);
  } else {
    contextMenuAt(widget, QPoint(300, 10));
  }
  // The menu opens in all three cases; only the schedule item's state differs.
  QTRY_VERIFY(parts::popupMenu(*w_)->isVisible());
  QCOMPARE(parts::action(*w_, "popupScheduleAction")->isEnabled(), enabled);
  parts::popupMenu(*w_)->close();
}

// Without the mouse: the keys move the current cell, Enter opens its
// schedule, and the Menu key's pop-up menu offers the same cell's.
void TestTableCommands::keyboardReachesEveryCellsSchedule() {
  SpreadGridView* grid = parts::spreadGrid(*w_);
  // Builds the table, so the cells that the keys reach have values.
  gesture::leave(parts::loanInput(*w_));
  grid->setFocus(Qt::TabFocusReason);
  // Ctrl+Home goes to the first body cell, (1, 1), and Right to (2, 1): loan 95,000 at 8.25%.
  QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(grid, Qt::Key_Right);
  QTest::keyClick(grid, Qt::Key_Return);
  QTRY_COMPARE(scheduleWindows().size(), 1);
  QCOMPARE(fourValues(*scheduleWindows().front()), (QStringList{"$95,000.00", "8.25%", "360 months", "$713.70"}));
  // Closed so that the count of visible schedules starts again from none, and the main window is
  // made active before it gets more keys.
  scheduleWindows().front()->close();
  w_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w_));
  QTest::keyClick(grid, Qt::Key_Down);
  // A menu event with the keyboard as its reason goes to the grid itself, placed at the middle of
  // the current cell. Down has moved that cell to (2, 2), one loan step further at 96,000.
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, grid->cellRect(2, 2).center(),
                            grid->mapToGlobal(grid->cellRect(2, 2).center()));
  QApplication::sendEvent(grid, &menuKey);
  QTRY_VERIFY(parts::popupMenu(*w_)->isVisible());
  QVERIFY(parts::action(*w_, "popupScheduleAction")->isEnabled());
  parts::action(*w_, "popupScheduleAction")->trigger();
  parts::popupMenu(*w_)->close();
  QTRY_COMPARE(scheduleWindows().size(), 1);
  QCOMPARE(fourValues(*scheduleWindows().front()), (QStringList{"$96,000.00", "8.25%", "360 months", "$721.22"}));
  QCOMPARE(grid->selection(), QPoint(2, 2));
}

// A new window shows a sample layout rather than a table, so there is nothing to copy or export
// until leaving an input builds one.
void TestTableCommands::tableCommandsWaitForTheFirstTable() {
  for (const char* name : {"copyTableAction", "exportTableAction"}) QVERIFY(!parts::action(*w_, name)->isEnabled());
  gesture::leave(parts::loanInput(*w_));
  for (const char* name : {"copyTableAction", "exportTableAction"}) QVERIFY(parts::action(*w_, name)->isEnabled());
}

// The same keys mean different things by focus: Ctrl+C belongs to the input while the focus is
// there, and to the table when it is in the grid. With Shift added, the table is copied from an
// input too.
void TestTableCommands::copyTable_data() {
  QTest::addColumn<bool>("fromGrid");
  QTest::addColumn<bool>("shift");
  QTest::addColumn<bool>("tableCopied");
  QTest::newRow("Ctrl+Shift+C in an input") << false << true << true;
  QTest::newRow("Ctrl+C in the grid") << true << false << true;
  QTest::newRow("Ctrl+C in an input copies its text") << false << false << false;
}

// The twelve rows of the payment table without their padding, as text and
// as an HTML table.
void TestTableCommands::copyTable() {
  QFETCH(bool, fromGrid);
  QFETCH(bool, shift);
  QFETCH(bool, tableCopied);
  NumericEdit* loan = parts::loanInput(*w_);
  gesture::leave(loan);
  // Selects the loan's text, so a plain Ctrl+C in the input has something to copy.
  loan->focusAndSelect();
  if (fromGrid) gesture::clickCell(parts::spreadGrid(*w_), 2, 2);
  QWidget* focus = QApplication::focusWidget();
  // Makes sure the focus is where the row says before the key is sent, as the whole test depends
  // on it.
  QCOMPARE(focus == parts::spreadGrid(*w_), fromGrid);
  // Emptied so that an earlier copy cannot pass for this one.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(focus, Qt::Key_C, shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
  QCoreApplication::processEvents();
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  QVERIFY(copied);
  if (!tableCopied) {
    // The input's own text, without the dollar sign and comma that the table's cells have.
    QCOMPARE(copied->text(), QStringLiteral("100000.00"));
    return;
  }
  QStringList expected;
  for (const QString& row : goldenRows(QStringLiteral("payment"))) {
    QStringList cells = row.split(u'\t');
    // The stored rows keep the grid's padding, and the copied text must not.
    for (QString& cell : cells) cell = cell.trimmed();
    expected << cells.join(u'\t');
  }
  // Each row ends in a line break, the last one included.
  QCOMPARE(copied->text(), expected.join(u'\n') + u'\n');
  const QString html = copied->html();
  // One heading row and eleven loans, from 95,000 to 105,000.
  QCOMPARE(html.count(QStringLiteral("<tr>")), 12);
  QVERIFY(html.contains(QStringLiteral("<tr><th>Loan / Rate</th><th>8%</th>")));
  QVERIFY(html.contains(QStringLiteral("<tr><td>$100,000</td><td>$733.76</td>")));
}

void TestTableCommands::exportTableWritesTheCommandLinesCsv() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("table.csv"));
  ExportFile::setFileNameQuestion([&](QWidget*, const QString&) { return path; });
  gesture::leave(parts::loanInput(*w_));
  parts::action(*w_, "exportTableAction")->trigger();
  QCoreApplication::processEvents();
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  // Twelve lines and the empty piece after the final line break. Splitting at the line feed leaves
  // the carriage return at the end of each line, which is why the expected texts have it.
  QCOMPARE(lines.size(), 13);
  QCOMPARE(lines[0], QByteArray("Loan / Rate,8%,8.25%,8.5%,8.75%,9%,9.25%,9.5%\r"));
  // The loan is quoted because of the comma inside it; the payments here are below 1,000 and need
  // no quotes.
  QCOMPARE(lines[6], QByteArray("\"$100,000\",$733.76,$751.27,$768.91,$786.70,$804.62,$822.68,$840.85\r"));
  QCOMPARE(parts::statusLine(*w_)->text(), QStringLiteral("Saved the table to %1").arg(QDir::toNativeSeparators(path)));
}

// The pop-up menu's cell and a schedule window's schedule land in the one
// Compare window, which closes with the main window.
void TestTableCommands::addToComparisonFromThePopupAndTheSchedule() {
  SpreadGridView* grid = parts::spreadGrid(*w_);
  const auto [part, at] = gesture::gridPart(grid, 1, 1);
  contextMenuAt(part, at);
  parts::action(*w_, "popupCompareAction")->trigger();
  parts::popupMenu(*w_)->close();
  QCoreApplication::processEvents();
  auto* compare = w_->findChild<CompareWindow*>(QStringLiteral("compareWindow"));
  QVERIFY(compare);
  QTRY_VERIFY(compare->isVisible());
  // The right click on (1, 1) did not move the current cell, so this opens the centre's schedule,
  // whose payment differs from the first scenario's.
  parts::action(*w_, "scheduleAction")->trigger();
  QTRY_COMPARE(scheduleWindows().size(), 1);
  parts::action(*scheduleWindows().front(), "compareAction")->trigger();
  QCoreApplication::processEvents();
  // The second scenario went to the window that was already there.
  QCOMPARE(w_->findChildren<CompareWindow*>().size(), 1);
  const CompareModel& model = *compare->model();
  QCOMPARE(model.columnCount(), 2);
  // Scenarios are columns in the order they were added: the pop-up menu's cell first, then the
  // schedule's.
  QCOMPARE(model.index(int(CompareModel::Line::Payment), 0).data().toString(), QStringLiteral("$697.08"));
  QCOMPARE(model.index(int(CompareModel::Line::Payment), 1).data().toString(), QStringLiteral("$786.70"));
  QVERIFY(f_->messages.texts.isEmpty());
}

// A schedule window's terms can grow past what is worked out to the cent;
// adding them says so, and the comparison stays as it was.
void TestTableCommands::aScenarioWithoutScheduleIsTold() {
  auto* commands = parts::named<TableCommands>(*w_, "tableCommands");
  // A scenario that is accepted, so there is a comparison that the refused one must leave alone.
  commands->addToComparison(quorvane::ScheduleTerms::fromTexts("1000", "6", 12, "100", "", {2026, 1}));
  commands->addToComparison(
      quorvane::ScheduleTerms::fromTexts("90000000000000000", "100", 11988, "0.01", "", {2026, 1}));
  // The single message belongs to the second call; the first adds its scenario silently.
  QCOMPARE(f_->messages.texts.size(), 1);
  QVERIFY2(f_->messages.texts.constFirst().startsWith(QStringLiteral("This scenario cannot be compared: ")),
           qPrintable(f_->messages.texts.constFirst()));
  QCOMPARE(qobject_cast<CompareWindow*>(commands->compareWindow())->model()->columnCount(), 1);
}

QUORVANE_WINDOW_TEST_MAIN(TestTableCommands)
#include "tst_tablecommands.moc"
