// SPDX-License-Identifier: MIT
// The settings store: what is kept reads back the same after the file is
// opened again, a file or a value that cannot be trusted is ignored with a
// line on standard error, Reset forgets everything, and nothing is kept
// while no store is open.
#include <unistd.h>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <cstdio>

#include "appsettings.h"
#include "windowgeometry.h"

using quorvane::CalcMode;
using quorvane::ScheduleTerms;
using quorvane::SpreadInputs;

namespace {

// What the code under test writes to standard error while it lives.
class StandardErrorCapture {
 public:
  // Takes over descriptor 2 rather than the stderr stream alone, so writes made straight to the
  // descriptor are caught too. One capture is one span: it starts here and ends at the first
  // text() or at destruction.
  StandardErrorCapture() : file_(dir_.filePath(QStringLiteral("stderr"))) {
    // Text still buffered from earlier goes to the old target first; otherwise it would land in
    // the capture file and look like output of the code under test.
    std::fflush(stderr);
    // The duplicate keeps the real standard error open while descriptor 2 points elsewhere;
    // restore() copies it back.
    saved_ = dup(2);
    FILE* target = std::fopen(file_.toLocal8Bit().constData(), "w");
    // After dup2, descriptor 2 has its own reference to the file, so closing the stream on the
    // next line does not end the capture.
    dup2(fileno(target), 2);
    std::fclose(target);
  }
  // A failed QVERIFY or QCOMPARE returns from the test early; the destructor then still gives
  // standard error back to the tests that follow.
  ~StandardErrorCapture() { restore(); }
  // Ends the capture before reading, so everything written is in the file. Later output goes to
  // the real standard error, and a second call reads the same text again.
  QString text() {
    restore();
    QFile file(file_);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
  }

 private:
  void restore() {
    // A negative saved_ means there is nothing to undo, which lets the destructor run after text()
    // without touching descriptor 2 again.
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }
  // Declared before file_ because members are initialised in this order and file_ is a path inside
  // this directory.
  QTemporaryDir dir_;
  QString file_;
  int saved_ = -1;
};

// The same values as the [inputs] section of keptFile, with the items 0, 8 and 5 standing there as
// loanStep, rateStep and paymentStep. Tests compare the two, so change them together.
SpreadInputs someInputs() {
  SpreadInputs inputs;
  inputs.mode = CalcMode::Rates;
  inputs.loan = 150000;
  inputs.years = 15;
  inputs.rate = 8.333;
  inputs.payment = 1234.56;
  inputs.loanItem = 0;
  inputs.rateItem = 8;
  inputs.paymentItem = 5;
  return inputs;
}

// A loan as lenders write it: paid every other week from a day, compounded
// twice a year, with fees, two lump sums at one payment, a rate change of a
// rate that is no decimal fraction of 100, and a payment of its own.
ScheduleTerms withEveryTerm() {
  ScheduleTerms terms = ScheduleTerms::fromTexts("150000", "8.75", 360, "700", "25", {2026, 1});
  terms.frequency = quorvane::PaymentFrequency::Biweekly;
  terms.compounding = quorvane::Compounding::Semiannual;
  terms.paymentGiven = true;
  terms.feesCents = 250000;
  terms.firstDate = {2026, 2, 13};
  // Payment 12 comes twice with different amounts, so the list goes through the store with a
  // repeated payment number and in a fixed order.
  terms.lumpSums = {{12, 500000}, {12, 1}, {40, 99}};
  // Rates are a numerator and a denominator: 22/3 is 7.333... without end, which decimal text
  // would round, while 6125/1000 is 6.125.
  terms.rateChanges = {{27, {22, 3}}, {131, {6125, 1000}}};
  return terms;
}

// A lump sum with every payment: a list longer than any single value.
ScheduleTerms withManyLumpSums() {
  ScheduleTerms terms = ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "", {2026, 1});
  // In the payment:amount form of the rows below, the payment numbers take 972 characters, the
  // colons 360 and the amounts 2520, so 3852 before any separators.
  for (int payment = 1; payment <= 360; ++payment) terms.lumpSums.push_back({payment, 1234567});
  return terms;
}

// The first entry also serves as the replacement last schedule in keptValuesReadBack, so it must
// stay different from withEveryTerm() and free of lump sums.
std::vector<ScheduleTerms> someScenarios() {
  return {ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "", {2026, 1}),
          ScheduleTerms::fromTexts("150000", "8.333", 360, "1180.05", "100", {2027, 12}), withEveryTerm(),
          withManyLumpSums()};
}

// A kept file as the program writes it, with one line changed.
QByteArray keptFile(const QByteArray& section, const QByteArray& key, const QByteArray& value) {
  QByteArray text =
      "[inputs]\nmode=rates\nloan=150000\nyears=15\nrate=8.333\npayment=1234.56\nloanStep=0\nrateStep=8\n"
      "paymentStep=5\n\n[scheduleWindow]\nloanCents=15000000\nrateNumerator=875\nrateDenominator=100\nmonths=360\n"
      "extraCents=10000\nfirstMonth=2027-12\n\n"
      "[comparison]\n1\\loanCents=15000000\n1\\rateNumerator=875\n1\\rateDenominator=100\n1\\months=360\n"
      "1\\paymentCents=118005\n1\\extraCents=0\n1\\firstMonth=2026-01\nsize=1\n";
  if (key.isEmpty()) return text;
  // The equals sign is part of the search, so "loan" does not match "loanStep". The search starts
  // at the section header, and the key must be one that the section holds.
  const QByteArray line = key + '=';
  const qsizetype at = text.indexOf(line, text.indexOf('[' + section + ']'));
  // The old value is cut up to its newline, which stays. A value may hold newlines itself:
  // "2027-12\nfrequency=fortnightly" for firstMonth keeps the month and adds a second key after
  // it.
  return text.left(at) + line + value + text.mid(text.indexOf('\n', at));
}

}  // namespace

// QtTest runs each private slot as a test, except init and cleanup, which it calls around every
// test and every data row, and the _data slots, which supply the rows.
class TestAppSettings : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void keptValuesReadBack();
  void untrustedFilesAndValuesAreIgnored_data();
  void untrustedFilesAndValuesAreIgnored();
  void keptInputsAreThoseTheWindowAccepts_data();
  void keptInputsAreThoseTheWindowAccepts();
  void ignoredValuesAreToldToTheWindow();
  void resetForgetsEverything();
  void nothingIsKeptWithoutAStore();
  void windowPlaceIsKept();
  void restoredWindowFitsTheScreen_data();
  void restoredWindowFitsTheScreen();

 private:
  void writeFile(const QByteArray& contents);
  // Owns the directory of the current test; replacing it in init() deletes the previous one with
  // its files.
  std::unique_ptr<QTemporaryDir> dir_;
  QString file_;
};

// Only the path is set here. The file does not exist until a test writes it or the store does, so
// tests that skip writeFile start from nothing.
void TestAppSettings::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  file_ = dir_->filePath(QStringLiteral("Quorvane.ini"));
}

// The store is shared by the whole process, so one left open by a failed test would carry over.
// nothingIsKeptWithoutAStore relies on starting with it closed.
void TestAppSettings::cleanup() { AppSettings::close(); }

// Opening for writing truncates, so the contents replace the whole file, also when a test calls
// this a second time.
void TestAppSettings::writeFile(const QByteArray& contents) {
  QFile file(file_);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

void TestAppSettings::keptValuesReadBack() {
  AppSettings::openFile(file_);
  AppSettings::setInputs(someInputs());
  // The length is given because the bytes include a zero, where a plain C string would end; 0xff
  // checks a byte outside ASCII as well.
  AppSettings::setGeometry(QStringLiteral("mainWindow"), QByteArray("\x01\x02\x00\xff", 4));
  AppSettings::setChartPlacement(QStringLiteral("tab"));
  AppSettings::setLastSchedule(withEveryTerm());
  AppSettings::setExportFolder(dir_->path());
  // This folder is never created. It must read back as empty, and without a line on standard
  // error, since a folder that has gone is no damage.
  AppSettings::setPrintFolder(dir_->filePath(QStringLiteral("gone")));
  AppSettings::setComparison(someScenarios());
  // Written as they change: a second reader sees them before any close.
  QVERIFY(QFile::exists(file_));
  AppSettings::close();

  StandardErrorCapture errors;
  AppSettings::openFile(file_);
  QVERIFY(AppSettings::inputs().has_value());
  QVERIFY(*AppSettings::inputs() == someInputs());
  QCOMPARE(AppSettings::geometry(QStringLiteral("mainWindow")), QByteArray("\x01\x02\x00\xff", 4));
  QCOMPARE(AppSettings::chartPlacement(), QStringLiteral("tab"));
  // Reads the raw key to fix where the placement lives: in the scheduleWindow group, which
  // setLastSchedule also writes to and clears.
  QCOMPARE(AppSettings::value(QStringLiteral("scheduleWindow/chartPlacement")).toString(), QStringLiteral("tab"));
  QVERIFY(AppSettings::lastSchedule() == withEveryTerm());
  QCOMPARE(AppSettings::exportFolder(), dir_->path());
  QCOMPARE(AppSettings::printFolder(), QString());  // the folder does not exist
  QVERIFY(AppSettings::comparison() == someScenarios());
  QCOMPARE(errors.text(), QString());
  // Another last schedule, and then none, leave the window's size and the
  // chart's place, kept beside it.
  AppSettings::setGeometry(QStringLiteral("scheduleWindow"), QByteArray("size"));
  // The terms kept before had lump sums, rate changes and fees, and this one sets none of them.
  // Any key left from the old schedule would show in the comparison.
  AppSettings::setLastSchedule(someScenarios().front());
  QVERIFY(AppSettings::lastSchedule() == someScenarios().front());
  AppSettings::setLastSchedule(std::nullopt);
  QVERIFY(!AppSettings::lastSchedule());
  QCOMPARE(AppSettings::chartPlacement(), QStringLiteral("tab"));
  QCOMPARE(AppSettings::geometry(QStringLiteral("scheduleWindow")), QByteArray("size"));
  // An invalid QVariant means that the key is gone, not merely that it holds an empty list.
  QCOMPARE(AppSettings::value(QStringLiteral("scheduleWindow/lumpSums")), QVariant());
}

void TestAppSettings::untrustedFilesAndValuesAreIgnored_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("error");  // the start of the line on standard error
  QTest::addColumn<bool>("inputsKept");
  QTest::addColumn<int>("scenariosKept");
  // Each row fills %1 with the key it expects to be named; an empty error means that nothing may
  // be written at all.
  const QString setting = QStringLiteral("quorvane: the setting %1 in ");
  QTest::newRow("as written") << keptFile({}, {}, {}) << QString() << true << 1;
  // Twelve bytes, zeros among them, hence the explicit length. Here the file as a whole is
  // refused, so neither inputs nor scenarios remain.
  QTest::newRow("not a settings file") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00[\x01", 12)
                                       << QStringLiteral("quorvane: the settings file ") << false << 0;
  // One bad value among the inputs drops all of them, while the comparison, in its own section, is
  // still read.
  QTest::newRow("mode") << keptFile("inputs", "mode", "bogus") << setting.arg("inputs/mode") << false << 1;
  QTest::newRow("loan, text") << keptFile("inputs", "loan", "abc") << setting.arg("inputs/loan") << false << 1;
  QTest::newRow("years, 1000") << keptFile("inputs", "years", "1000") << setting.arg("inputs/years") << false << 1;
  QTest::newRow("years, part") << keptFile("inputs", "years", "12.5") << setting.arg("inputs/years") << false << 1;
  QTest::newRow("loan, nan") << keptFile("inputs", "loan", "nan") << setting.arg("inputs/loan") << false << 1;
  QTest::newRow("payment, inf") << keptFile("inputs", "payment", "inf") << setting.arg("inputs/payment") << false << 1;
  QTest::newRow("loan, too long") << keptFile("inputs", "loan", QByteArray(5000, '1')) << setting.arg("inputs/loan")
                                  << false << 1;
  QTest::newRow("step, 9") << keptFile("inputs", "rateStep", "9") << setting.arg("inputs/rateStep") << false << 1;
  QTest::newRow("step, text") << keptFile("inputs", "loanStep", "x") << setting.arg("inputs/loanStep") << false << 1;
  QTest::newRow("comparison, no months") << keptFile("comparison", "1\\months", "0") << setting.arg("comparison")
                                         << true << 0;
  QTest::newRow("comparison, rate") << keptFile("comparison", "1\\rateDenominator", "0") << setting.arg("comparison")
                                    << true << 0;
  // Only the entries present are read, and the damage is told once.
  QTest::newRow("comparison, huge size") << keptFile("comparison", "size", "2147483647") << setting.arg("comparison")
                                         << true << 1;
  // An entry beyond the stated size is not read, yet the mismatch is still told.
  QTest::newRow("comparison, size short")
      << keptFile("comparison", "size", "0") << setting.arg("comparison") << true << 0;
  QTest::newRow("comparison, size text") << keptFile("comparison", "size", "x") << setting.arg("comparison") << true
                                         << 0;
  // Unlike the inputs, a last schedule survives one bad value of this kind: only the extra payment
  // is dropped, as the test checks.
  QTest::newRow("extra payment") << keptFile("scheduleWindow", "extraCents", "-1")
                                 << setting.arg("scheduleWindow/extraCents") << true << 1;
  QTest::newRow("first month") << keptFile("scheduleWindow", "firstMonth", "2026-13")
                               << setting.arg("scheduleWindow/firstMonth") << true << 1;
  // A value of the terms, as an older file lacks them or a damaged one holds them.
  QTest::newRow("frequency") << keptFile("scheduleWindow", "firstMonth", "2027-12\nfrequency=fortnightly")
                             << setting.arg("scheduleWindow/frequency") << true << 1;
  QTest::newRow("lump sums") << keptFile("scheduleWindow", "firstMonth", "2027-12\nlumpSums=3:x")
                             << setting.arg("scheduleWindow/lumpSums") << true << 1;
  QTest::newRow("comparison, rate change") << keptFile("comparison", "1\\firstMonth", "2026-01\n1\\rateChanges=13:5/0")
                                           << setting.arg("comparison") << true << 0;
  // The entry has 360 months and so 360 monthly payments; 361 is the first number past the end,
  // and the whole scenario goes.
  QTest::newRow("comparison, lump sum past the end")
      << keptFile("comparison", "1\\firstMonth", "2026-01\n1\\lumpSums=361:100") << setting.arg("comparison") << true
      << 0;
  QTest::newRow("comparison, biweekly") << keptFile("comparison", "1\\firstMonth",
                                                    "2026-01\n1\\frequency=biweekly\n1\\firstDate=2026-01-09")
                                        << QString() << true << 1;
}

void TestAppSettings::untrustedFilesAndValuesAreIgnored() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, error);
  QFETCH(bool, inputsKept);
  QFETCH(int, scenariosKept);
  writeFile(contents);
  // The capture starts before the file is opened because a file that is no settings file is
  // reported by the opening itself.
  StandardErrorCapture errors;
  AppSettings::openFile(file_);
  const std::optional<SpreadInputs> inputs = AppSettings::inputs();
  const auto scenarios = AppSettings::comparison();
  const auto last = AppSettings::lastSchedule();
  AppSettings::inputs();  // told once, not at every read
  const QString told = errors.text();
  QCOMPARE(inputs.has_value(), inputsKept);
  if (inputsKept) QVERIFY(*inputs == someInputs());
  QCOMPARE(int(scenarios.size()), scenariosKept);
  QCOMPARE(last.has_value(), contents.contains("[scheduleWindow]"));
  if (last) {
    // Both sides are booleans, so one line serves all rows. With extraCents=-1 the file lacks the
    // good text, and the value read must then differ from 10000; in the other rows it must equal
    // it.
    QCOMPARE(last->extraCents == 10000, contents.contains("extraCents=10000"));
    QCOMPARE(last->firstMonth == quorvane::YearMonth({2027, 12}), contents.contains("firstMonth=2027-12"));
    QCOMPARE(last->lumpSums.empty(), true);
    QCOMPARE(last->frequency, quorvane::PaymentFrequency::Monthly);
  }
  if (scenariosKept && contents.contains("biweekly")) {
    QCOMPARE(scenarios.front().frequency, quorvane::PaymentFrequency::Biweekly);
    QCOMPARE(scenarios.front().firstDate, (quorvane::CalendarDate{2026, 1, 9}));
  }
  if (error.isEmpty()) {
    QCOMPARE(told, QString());
  } else {
    QVERIFY2(told.startsWith(error), qPrintable(told));
    // One newline means one line, although the inputs were read twice.
    QCOMPARE(told.count(u'\n'), 1);
  }
  // The next change writes a good file in place of a bad one.
  AppSettings::setInputs(someInputs());
  AppSettings::close();
  AppSettings::openFile(file_);
  QVERIFY(AppSettings::inputs() && *AppSettings::inputs() == someInputs());
}

// What the window builds a table from comes back at the next start; what
// it refuses is never written. The hidden input is no part of the table:
// a bad one gets its default and the rest is kept.
void TestAppSettings::keptInputsAreThoseTheWindowAccepts_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<double>("loan");
  QTest::addColumn<double>("years");
  QTest::addColumn<double>("rate");
  QTest::addColumn<bool>("kept");
  QTest::addColumn<double>("yearsRead");
  QTest::addColumn<bool>("told");
  // The mode travels through the table as an int and is cast back in the test. In rows that are
  // not kept, yearsRead is a filler and is never compared.
  const int payment = int(CalcMode::Payment), term = int(CalcMode::Term);
  QTest::newRow("rate past 100") << payment << 1000.0 << 1.0 << 150.0 << true << 1.0 << false;
  QTest::newRow("negative loan") << payment << -5.0 << 30.0 << 8.75 << true << 30.0 << false;
  QTest::newRow("999 years") << payment << 1000.0 << 999.0 << 0.0 << true << 999.0 << false;
  QTest::newRow("1000 years") << payment << 1000.0 << 1000.0 << 8.75 << false << 0.0 << false;
  QTest::newRow("0 years") << payment << 1000.0 << 0.0 << 8.75 << false << 0.0 << false;
  QTest::newRow("part of a year") << payment << 1000.0 << 12.5 << 8.75 << false << 0.0 << false;
  // Years are the result in term mode, so 2000 does not block keeping. It reads back as the
  // default 30, with a line about inputs/years.
  QTest::newRow("hidden years out of range") << term << 1000.0 << 2000.0 << 8.75 << true << 30.0 << true;
}

void TestAppSettings::keptInputsAreThoseTheWindowAccepts() {
  QFETCH(int, mode);
  QFETCH(double, loan);
  QFETCH(double, years);
  QFETCH(double, rate);
  QFETCH(bool, kept);
  QFETCH(double, yearsRead);
  QFETCH(bool, told);
  SpreadInputs inputs;
  inputs.mode = CalcMode(mode);
  inputs.loan = loan;
  inputs.years = years;
  inputs.rate = rate;
  AppSettings::openFile(file_);
  AppSettings::setInputs(inputs);
  AppSettings::close();
  // Starts after the writing is done, so only what reading the file reports is checked. Refused
  // inputs left nothing behind and therefore cause no line here.
  StandardErrorCapture errors;
  AppSettings::openFile(file_);
  const std::optional<SpreadInputs> read = AppSettings::inputs();
  QCOMPARE(read.has_value(), kept);
  if (kept) {
    SpreadInputs expected = inputs;
    // Only the years may differ; the comparison of the whole struct shows that the other inputs
    // came back untouched.
    expected.years = yearsRead;
    QVERIFY(*read == expected);
  }
  QCOMPARE(errors.text().startsWith(QStringLiteral("quorvane: the setting inputs/years in ")), told);
}

// The window hears of the first ignored value, and at once of one ignored
// before it listened (a damaged file is read before any window exists).
void TestAppSettings::ignoredValuesAreToldToTheWindow() {
  int heard = 0;
  writeFile(keptFile("inputs", "mode", "bogus"));
  StandardErrorCapture errors;
  AppSettings::openFile(file_);
  AppSettings::whenIgnored([&heard] { ++heard; });
  // Opening does not judge single values: the bad mode is found only when inputs() reads it, so
  // nothing has been heard yet.
  QCOMPARE(heard, 0);
  AppSettings::inputs();
  AppSettings::inputs();
  QCOMPARE(heard, 1);
  // The callback holds a reference to the local counter, so it is taken out before the function
  // ends. Here it also keeps the next opening from being heard directly.
  AppSettings::whenIgnored({});
  AppSettings::close();
  writeFile("\x89PNG\r\n");
  AppSettings::openFile(file_);
  AppSettings::whenIgnored([&heard] { ++heard; });
  // The opening refused the file while nobody listened, so the second count comes from whenIgnored
  // itself.
  QCOMPARE(heard, 2);
  AppSettings::whenIgnored({});
}

void TestAppSettings::resetForgetsEverything() {
  writeFile(keptFile({}, {}, {}));
  AppSettings::openFile(file_);
  // Adds a value set in this run to those from the file, so that reset has to clear both kinds.
  AppSettings::setGeometry(QStringLiteral("compareWindow"), QByteArray("x"));
  AppSettings::reset();
  AppSettings::close();
  AppSettings::openFile(file_);
  QVERIFY(!AppSettings::inputs());
  QVERIFY(AppSettings::comparison().empty());
  QVERIFY(!AppSettings::lastSchedule());
  QVERIFY(AppSettings::geometry(QStringLiteral("compareWindow")).isEmpty());
}

void TestAppSettings::nothingIsKeptWithoutAStore() {
  writeFile(keptFile({}, {}, {}));
  QVERIFY(!AppSettings::isOpen());
  QVERIFY(!AppSettings::inputs());
  // Had this call reached the file, its one scenario would be gone and the count below would be 0.
  AppSettings::setComparison({});
  AppSettings::openFile(file_);
  QCOMPARE(int(AppSettings::comparison().size()), 1);
}

void TestAppSettings::windowPlaceIsKept() {
  AppSettings::openFile(file_);
  {
    QWidget window;
    // False means that nothing was restored, as no place is kept under this name yet; the window
    // is followed from here on all the same.
    QVERIFY(!WindowGeometry::keep(&window, QStringLiteral("someWindow")));
    window.setGeometry(120, 140, 333, 222);
    window.show();
    window.hide();
  }
  QWidget again;
  QVERIFY(WindowGeometry::keep(&again, QStringLiteral("someWindow")));
  QCOMPARE(again.size(), QSize(333, 222));
  QWidget another;
  // Gives the window a place of its own first, so the check below can tell that SizeOnly left it
  // alone.
  another.move(10, 10);
  QVERIFY(WindowGeometry::keep(&another, QStringLiteral("someWindow"), WindowGeometry::Restore::SizeOnly));
  QCOMPARE(another.size(), QSize(333, 222));
  QCOMPARE(another.pos(), QPoint(10, 10));

  AppSettings::setGeometry(QStringLiteral("badWindow"), QByteArray("not a geometry"));
  StandardErrorCapture errors;
  QWidget bad;
  QVERIFY(!WindowGeometry::keep(&bad, QStringLiteral("badWindow")));
  QVERIFY(errors.text().startsWith(QStringLiteral("quorvane: the setting badWindow/geometry in ")));
}

// A kept size larger than the screen comes back no larger than its
// available area, on it, and is kept so.
void TestAppSettings::restoredWindowFitsTheScreen_data() {
  QTest::addColumn<QRect>("kept");
  QTest::addColumn<int>("restore");
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QTest::newRow("huge") << QRect(0, 0, 100000, 100000) << int(WindowGeometry::Restore::Place);
  // Starts 50 pixels before the right edge and is 300 wider than the area. On an area 1920 wide
  // from 0, right() is 1919, so x is 1869 and the width 2220.
  QTest::newRow("too wide, at the right")
      << QRect(area.right() - 50, 20, area.width() + 300, 200) << int(WindowGeometry::Restore::Place);
  QTest::newRow("huge, size only") << QRect(0, 0, 100000, 100000) << int(WindowGeometry::Restore::SizeOnly);
}

void TestAppSettings::restoredWindowFitsTheScreen() {
  QFETCH(QRect, kept);
  QFETCH(int, restore);
  AppSettings::openFile(file_);
  QWidget before;
  before.setGeometry(kept);
  // Stores the oversized geometry directly, without WindowGeometry, so that the fitting is left to
  // the restore under test.
  AppSettings::setGeometry(QStringLiteral("bigWindow"), before.saveGeometry());
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  {
    QWidget window;
    QVERIFY(WindowGeometry::keep(&window, QStringLiteral("bigWindow"), WindowGeometry::Restore(restore)));
    QVERIFY2(window.width() <= area.width() && window.height() <= area.height(),
             qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
    // With SizeOnly the position is not restored, so only the size can be held against the screen.
    if (WindowGeometry::Restore(restore) == WindowGeometry::Restore::Place) {
      QVERIFY(area.contains(window.geometry()));
    }
    // Showing and hiding the window makes it keep its fitted geometry in place of the oversized
    // one.
    window.show();
    window.hide();
  }
  QWidget again;
  // Reads the stored bytes without WindowGeometry, to check what was kept and not what keep()
  // would make of it.
  again.restoreGeometry(AppSettings::geometry(QStringLiteral("bigWindow")));
  QVERIFY(again.width() <= area.width() && again.height() <= area.height());
}

// The tests create widgets and ask for the primary screen, so they need the application object
// that this main sets up before running them.
QTEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
