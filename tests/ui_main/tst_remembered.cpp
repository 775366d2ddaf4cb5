// SPDX-License-Identifier: MIT
// What the main window remembers between runs: a restart shows the last
// mode, inputs and increments with their table built and the window where
// it was; File > Reset and quorvane --reset bring back a first start.
#include <QDateEdit>
#include <QTemporaryDir>

#include "appsettings.h"
#include "comparemodel.h"
#include "comparewindow.h"
#include "launchcheck.h"
#include "mainwindowfixture.h"
#include "schedulewindow.h"
#include "startup.h"
#include "statusline.h"
#include "tablecommands.h"
#include "workspace.h"

namespace {

QStringList gridTexts(const MainWindow& w) {
  QStringList texts;
  const SpreadGridView* grid = parts::spreadGrid(w);
  for (int row = 0; row < grid->rowCount(); ++row) {
    for (int col = 0; col < grid->colCount(); ++col) texts << grid->cell(col, row);
  }
  return texts;
}

// The mode, the four inputs' values and the three increments as shown.
QStringList panelState(const MainWindow& w) {
  QStringList state{QString::number(parts::modeSelector(w)->itemIndex())};
  for (const NumericEdit* input :
       {parts::loanInput(w), parts::yearsInput(w), parts::rateInput(w), parts::paymentInput(w)}) {
    state << QString::number(input->value().value_or(-1), 'g', 17);
  }
  for (const RadioGroup* steps :
       {parts::loanStepSelector(w), parts::rateStepSelector(w), parts::paymentStepSelector(w)}) {
    state << QString::number(steps->itemIndex());
  }
  return state;
}

// The newest schedule window, opened for a cell as Enter on it opens it.
std::unique_ptr<ScheduleWindow> openSchedule(MainWindow& w, quorvane::CellPos cell) {
  const auto before = w.findChildren<ScheduleWindow*>();
  parts::named<TableCommands>(w, "tableCommands")->openSchedule(cell);
  for (ScheduleWindow* window : w.findChildren<ScheduleWindow*>()) {
    if (before.contains(window)) continue;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return std::unique_ptr<ScheduleWindow>(window);
  }
  return nullptr;
}

void chooseExtraAndFirstMonth(ScheduleWindow& window, const QString& extra, QDate month) {
  window.findChild<NumericEdit*>(QStringLiteral("extraInput"))->setText(extra);
  window.findChild<QDateEdit*>(QStringLiteral("firstMonthInput"))->setDate(month);
}

}  // namespace

class TestRemembered : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void restartShowsTheLastTable();
  void restartShowsWhatTheWindowAccepted_data();
  void restartShowsWhatTheWindowAccepted();
  void damagedSettingsAreSaidInTheStatusLine();
  void resetBringsBackAFirstStart_data();
  void resetBringsBackAFirstStart();
  void scheduleWindowStartsFromTheLastExtraPayment();
  void scheduleOfAnotherLoanOpensPlain();
  void resetOption_data();
  void resetOption();

 private:
  // Changes the mode, an input and an increment; each builds the table.
  void useWindow(MainWindow& w);

  QTemporaryDir config_;
  QStringList firstStartPanel_;
  QStringList firstStartGrid_;
};

// The user's configuration folder is a temporary one, before any settings
// are read.
void TestRemembered::initTestCase() {
  qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
  QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
  MainWindowFixture fresh;
  QVERIFY(fresh.ready());
  firstStartPanel_ = panelState(*fresh.window);
  firstStartGrid_ = gridTexts(*fresh.window);
}

void TestRemembered::init() { AppSettings::openFile(config_.filePath(QStringLiteral("test.ini"))); }

void TestRemembered::cleanup() {
  AppSettings::reset();
  AppSettings::close();
}

void TestRemembered::useWindow(MainWindow& w) {
  gesture::clickItem(parts::modeSelector(w), 2);
  gesture::typeInto(parts::loanInput(w), QStringLiteral("150000"));
  gesture::leave(parts::loanInput(w));
  gesture::clickItem(parts::rateStepSelector(w), 6);
}

void TestRemembered::restartShowsTheLastTable() {
  QStringList panel;
  QStringList grid;
  QSize size;
  {
    MainWindowFixture first;
    QVERIFY(first.ready());
    useWindow(*first.window);
    first.window->resize(first.window->size() + QSize(40, 30));
    panel = panelState(*first.window);
    grid = gridTexts(*first.window);
    size = first.window->size();
    QVERIFY(first.messages.texts.isEmpty());
  }
  QVERIFY(panel != firstStartPanel_);
  MainWindowFixture again;
  QVERIFY(again.ready());
  QCOMPARE(panelState(*again.window), panel);
  QCOMPARE(gridTexts(*again.window), grid);  // built at once, not the sample layout
  QCOMPARE(again.window->size(), size);
  QVERIFY(parts::printAction(*again.window)->isEnabled());
  // The remembered layout's tab order closes on the grid both ways.
  SpreadGridView* table = parts::spreadGrid(*again.window);
  parts::loanInput(*again.window)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(parts::loanInput(*again.window), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), table);
  gesture::leave(table);
  QCOMPARE(QApplication::focusWidget(), parts::loanInput(*again.window));
}

// A value the window builds from comes back; one it refuses, even when a
// command is asked for before the input is left, is never kept, and the
// table built before it comes back instead.
void TestRemembered::restartShowsWhatTheWindowAccepted_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("kept");
  QTest::newRow("rate past 100") << "rateInput"
                                 << "150" << true;
  QTest::newRow("999 years") << "yearsInput"
                             << "999" << true;
  QTest::newRow("2000 years") << "yearsInput"
                              << "2000" << false;
}

void TestRemembered::restartShowsWhatTheWindowAccepted() {
  QFETCH(QString, input);
  QFETCH(QString, typed);
  QFETCH(bool, kept);
  QStringList before;
  QStringList after;
  {
    MainWindowFixture first;
    QVERIFY(first.ready());
    gesture::leave(parts::loanInput(*first.window));
    before = panelState(*first.window);
    NumericEdit* edit = first.window->findChild<NumericEdit*>(input);
    gesture::typeInto(edit, typed);
    parts::action(*first.window, "copyTableAction")->trigger();
    QCoreApplication::processEvents();
    gesture::leave(edit);
    after = panelState(*first.window);
    QCOMPARE(first.messages.texts.isEmpty(), kept);
  }
  MainWindowFixture again;
  QVERIFY(again.ready());
  QCOMPARE(panelState(*again.window), kept ? after : before);
  QVERIFY(again.messages.texts.isEmpty());
  QCOMPARE(parts::statusLine(*again.window)->text(), QStringLiteral("    Welcome to Brindlecote Software's Quorvane"));
}

// Standard error has the details; the window says it once.
void TestRemembered::damagedSettingsAreSaidInTheStatusLine() {
  AppSettings::setInputs(quorvane::SpreadInputs{});
  AppSettings::setValue(QStringLiteral("inputs/loanStep"), 12);
  AppSettings::setValue(QStringLiteral("comparison/size"), 2147483647);
  MainWindowFixture f;
  QVERIFY(f.ready());
  QCOMPARE(panelState(*f.window), firstStartPanel_);
  QCOMPARE(parts::statusLine(*f.window)->text(),
           QStringLiteral("Some remembered settings could not be used and were reset"));
  QVERIFY(f.messages.texts.isEmpty());
}

void TestRemembered::resetBringsBackAFirstStart_data() {
  QTest::addColumn<bool>("answer");
  QTest::newRow("yes") << true;
  QTest::newRow("no") << false;
}

void TestRemembered::resetBringsBackAFirstStart() {
  QFETCH(bool, answer);
  MainWindowFixture f;
  QVERIFY(f.ready());
  useWindow(*f.window);
  auto* compare = qobject_cast<CompareWindow*>(f.window->compareWindow());
  parts::named<Workspace>(*f.window, "workspace")
      ->addScenario(quorvane::ScheduleTerms::fromTexts("1000", "6", 12, "100", "", {2026, 1}));
  const QStringList used = panelState(*f.window);
  RecordingMessages answers({answer});
  QAction* reset = parts::action(*f.window, "resetAction");
  QVERIFY(reset->isEnabled());
  reset->trigger();
  QCoreApplication::processEvents();
  QCOMPARE(answers.questions.size(), 1);
  if (answer) {
    QCOMPARE(panelState(*f.window), firstStartPanel_);
    QCOMPARE(gridTexts(*f.window), firstStartGrid_);
    QCOMPARE(compare->model()->columnCount(), 0);
    QVERIFY(!AppSettings::inputs());
    QVERIFY(AppSettings::geometry(QStringLiteral("mainWindow")).isEmpty());
  } else {
    QCOMPARE(panelState(*f.window), used);
    QCOMPARE(compare->model()->columnCount(), 1);
    QVERIFY(AppSettings::inputs().has_value());
  }
}

// The next run's schedule of the same cell starts from the extra payment
// and first month chosen last.
void TestRemembered::scheduleWindowStartsFromTheLastExtraPayment() {
  {
    MainWindowFixture first;
    QVERIFY(first.ready());
    const auto schedule = openSchedule(*first.window, quorvane::SpreadGrid::kCentre);
    QVERIFY(schedule);
    chooseExtraAndFirstMonth(*schedule, QStringLiteral("100"), QDate(2030, 4, 1));
  }
  MainWindowFixture again;
  QVERIFY(again.ready());
  const auto next = openSchedule(*again.window, quorvane::SpreadGrid::kCentre);
  QVERIFY(next && next->schedule());
  QCOMPARE(next->schedule()->terms().extraCents, 10000);
  QCOMPARE(next->schedule()->terms().firstMonth, (quorvane::YearMonth{2030, 4}));
  QCOMPARE(next->findChild<NumericEdit*>(QStringLiteral("extraInput"))->text(), QStringLiteral("100.00"));
}

void TestRemembered::resetOption_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<bool>("reset");
  QTest::newRow("none") << QStringList{} << false;
  QTest::newRow("--reset") << QStringList{"--reset"} << true;
  QTest::newRow("among Qt's") << QStringList{"-style", "fusion", "--reset"} << true;
  QTest::newRow("after --") << QStringList{"--", "--reset"} << false;
}

// quorvane --reset: the user's settings file forgets, without a question.
void TestRemembered::resetOption() {
  QFETCH(QStringList, args);
  QFETCH(bool, reset);
  std::vector<std::string> words;
  for (const QString& arg : args) words.push_back(arg.toStdString());
  QCOMPARE(LaunchCheck::asksForReset(words), reset);
  AppSettings::close();
  Startup::openSettings(false);
  QVERIFY(AppSettings::fileName().startsWith(config_.path() + QStringLiteral("/Quorvane/")));
  AppSettings::setInputs(quorvane::SpreadInputs{});
  AppSettings::close();
  RecordingMessages answers;
  Startup::openSettings(LaunchCheck::asksForReset(words));
  QCOMPARE(AppSettings::inputs().has_value(), !reset);
  QVERIFY(answers.questions.isEmpty());
}

// The last schedule's extra payment and first month belong to its loan: a
// schedule of another cell opens as the table has it, and is the last
// schedule from then on.
void TestRemembered::scheduleOfAnotherLoanOpensPlain() {
  MainWindowFixture f;
  QVERIFY(f.ready());
  {
    const auto first = openSchedule(*f.window, quorvane::SpreadGrid::kCentre);
    QVERIFY(first);
    chooseExtraAndFirstMonth(*first, QStringLiteral("500"), QDate(2030, 4, 1));
  }
  const QDate next = QDate::currentDate().addMonths(1);
  for (const quorvane::CellPos cell : {quorvane::CellPos{1, 1}, quorvane::CellPos{4, 7}}) {
    const auto other = openSchedule(*f.window, cell);
    QVERIFY(other && other->schedule());
    QCOMPARE(other->schedule()->terms().extraCents, 0);
    QCOMPARE(other->schedule()->terms().firstMonth, (quorvane::YearMonth{next.year(), next.month()}));
  }
  QCOMPARE(openSchedule(*f.window, quorvane::SpreadGrid::kCentre)->schedule()->terms().extraCents, 0);
}

QUORVANE_WINDOW_TEST_MAIN(TestRemembered)
#include "tst_remembered.moc"
