// SPDX-License-Identifier: MIT
// The settings store: what is kept reads back the same after the file is
// opened again, a file or a value that cannot be trusted is ignored with a
// line on standard error, Reset forgets everything, and nothing is kept
// while no store is open.
#include <unistd.h>
#include <QFile>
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
  StandardErrorCapture() : file_(dir_.filePath(QStringLiteral("stderr"))) {
    std::fflush(stderr);
    saved_ = dup(2);
    FILE* target = std::fopen(file_.toLocal8Bit().constData(), "w");
    dup2(fileno(target), 2);
    std::fclose(target);
  }
  ~StandardErrorCapture() { restore(); }
  QString text() {
    restore();
    QFile file(file_);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }
  QTemporaryDir dir_;
  QString file_;
  int saved_ = -1;
};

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

std::vector<ScheduleTerms> someScenarios() {
  return {ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "", {2026, 1}),
          ScheduleTerms::fromTexts("150000", "8.333", 360, "1180.05", "100", {2027, 12})};
}

bool sameTerms(const std::vector<ScheduleTerms>& a, const std::vector<ScheduleTerms>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].loanCents != b[i].loanCents || !(a[i].annualRatePercent == b[i].annualRatePercent) ||
        a[i].months != b[i].months || a[i].paymentCents != b[i].paymentCents || a[i].extraCents != b[i].extraCents ||
        a[i].firstMonth != b[i].firstMonth) {
      return false;
    }
  }
  return true;
}

// A kept file as the program writes it, with one line changed.
QByteArray keptFile(const QByteArray& section, const QByteArray& key, const QByteArray& value) {
  QByteArray text =
      "[inputs]\nmode=rates\nloan=150000\nyears=15\nrate=8.333\npayment=1234.56\nloanStep=0\nrateStep=8\n"
      "paymentStep=5\n\n[scheduleWindow]\nextraCents=10000\nfirstMonth=2027-12\n\n"
      "[comparison]\n1\\loanCents=15000000\n1\\rateNumerator=875\n1\\rateDenominator=100\n1\\months=360\n"
      "1\\paymentCents=118005\n1\\extraCents=0\n1\\firstMonth=2026-01\nsize=1\n";
  if (key.isEmpty()) return text;
  const QByteArray line = key + '=';
  const qsizetype at = text.indexOf(line, text.indexOf('[' + section + ']'));
  return text.left(at) + line + value + text.mid(text.indexOf('\n', at));
}

}  // namespace

class TestAppSettings : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void keptValuesReadBack();
  void untrustedFilesAndValuesAreIgnored_data();
  void untrustedFilesAndValuesAreIgnored();
  void resetForgetsEverything();
  void nothingIsKeptWithoutAStore();
  void windowPlaceIsKept();

 private:
  void writeFile(const QByteArray& contents);
  std::unique_ptr<QTemporaryDir> dir_;
  QString file_;
};

void TestAppSettings::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  file_ = dir_->filePath(QStringLiteral("Quorvane.ini"));
}

void TestAppSettings::cleanup() { AppSettings::close(); }

void TestAppSettings::writeFile(const QByteArray& contents) {
  QFile file(file_);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

void TestAppSettings::keptValuesReadBack() {
  AppSettings::openFile(file_);
  AppSettings::setInputs(someInputs());
  AppSettings::setGeometry(QStringLiteral("mainWindow"), QByteArray("\x01\x02\x00\xff", 4));
  AppSettings::setChartPlacement(QStringLiteral("tab"));
  AppSettings::setScheduleExtraCents(12345);
  AppSettings::setScheduleFirstMonth({2030, 4});
  AppSettings::setExportFolder(dir_->path());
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
  QCOMPARE(AppSettings::value(QStringLiteral("scheduleWindow/chartPlacement")).toString(), QStringLiteral("tab"));
  QCOMPARE(AppSettings::scheduleExtraCents(), std::optional<std::int64_t>(12345));
  QCOMPARE(AppSettings::scheduleFirstMonth(), std::optional<quorvane::YearMonth>({2030, 4}));
  QCOMPARE(AppSettings::exportFolder(), dir_->path());
  QCOMPARE(AppSettings::printFolder(), QString());  // the folder does not exist
  QVERIFY(sameTerms(AppSettings::comparison(), someScenarios()));
  QCOMPARE(errors.text(), QString());
}

void TestAppSettings::untrustedFilesAndValuesAreIgnored_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("error");  // the start of the line on standard error
  QTest::addColumn<bool>("inputsKept");
  QTest::addColumn<int>("scenariosKept");
  const QString setting = QStringLiteral("quorvane: the setting %1 in ");
  QTest::newRow("as written") << keptFile({}, {}, {}) << QString() << true << 1;
  QTest::newRow("not a settings file") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00[\x01", 12)
                                       << QStringLiteral("quorvane: the settings file ") << false << 0;
  QTest::newRow("mode") << keptFile("inputs", "mode", "bogus") << setting.arg("inputs/mode") << false << 1;
  QTest::newRow("loan, text") << keptFile("inputs", "loan", "abc") << setting.arg("inputs/loan") << false << 1;
  QTest::newRow("loan, negative") << keptFile("inputs", "loan", "-5") << setting.arg("inputs/loan") << false << 1;
  QTest::newRow("loan, huge") << keptFile("inputs", "loan", "1e300") << setting.arg("inputs/loan") << false << 1;
  QTest::newRow("years, 1000") << keptFile("inputs", "years", "1000") << setting.arg("inputs/years") << false << 1;
  QTest::newRow("years, part") << keptFile("inputs", "years", "12.5") << setting.arg("inputs/years") << false << 1;
  QTest::newRow("rate, nan") << keptFile("inputs", "rate", "nan") << setting.arg("inputs/rate") << false << 1;
  QTest::newRow("rate, inf") << keptFile("inputs", "rate", "inf") << setting.arg("inputs/rate") << false << 1;
  QTest::newRow("step, 9") << keptFile("inputs", "rateStep", "9") << setting.arg("inputs/rateStep") << false << 1;
  QTest::newRow("step, text") << keptFile("inputs", "loanStep", "x") << setting.arg("inputs/loanStep") << false << 1;
  QTest::newRow("comparison, no months") << keptFile("comparison", "1\\months", "0") << setting.arg("comparison/1")
                                         << true << 0;
  QTest::newRow("comparison, rate") << keptFile("comparison", "1\\rateDenominator", "0") << setting.arg("comparison/1")
                                    << true << 0;
  QTest::newRow("extra payment") << keptFile("scheduleWindow", "extraCents", "-1")
                                 << setting.arg("scheduleWindow/extraCents") << true << 1;
  QTest::newRow("first month") << keptFile("scheduleWindow", "firstMonth", "2026-13")
                               << setting.arg("scheduleWindow/firstMonth") << true << 1;
}

void TestAppSettings::untrustedFilesAndValuesAreIgnored() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, error);
  QFETCH(bool, inputsKept);
  QFETCH(int, scenariosKept);
  writeFile(contents);
  StandardErrorCapture errors;
  AppSettings::openFile(file_);
  const std::optional<SpreadInputs> inputs = AppSettings::inputs();
  const auto scenarios = AppSettings::comparison();
  const auto extra = AppSettings::scheduleExtraCents();
  const auto first = AppSettings::scheduleFirstMonth();
  AppSettings::inputs();  // told once, not at every read
  const QString told = errors.text();
  QCOMPARE(inputs.has_value(), inputsKept);
  if (inputsKept) QVERIFY(*inputs == someInputs());
  QCOMPARE(int(scenarios.size()), scenariosKept);
  QCOMPARE(extra.has_value(), contents.contains("extraCents=10000"));
  QCOMPARE(first.has_value(), contents.contains("firstMonth=2027-12"));
  if (error.isEmpty()) {
    QCOMPARE(told, QString());
  } else {
    QVERIFY2(told.startsWith(error), qPrintable(told));
    QCOMPARE(told.count(u'\n'), 1);
  }
  // The next change writes a good file in place of a bad one.
  AppSettings::setInputs(someInputs());
  AppSettings::close();
  AppSettings::openFile(file_);
  QVERIFY(AppSettings::inputs() && *AppSettings::inputs() == someInputs());
}

void TestAppSettings::resetForgetsEverything() {
  writeFile(keptFile({}, {}, {}));
  AppSettings::openFile(file_);
  AppSettings::setGeometry(QStringLiteral("compareWindow"), QByteArray("x"));
  AppSettings::reset();
  AppSettings::close();
  AppSettings::openFile(file_);
  QVERIFY(!AppSettings::inputs());
  QVERIFY(AppSettings::comparison().empty());
  QVERIFY(!AppSettings::scheduleExtraCents());
  QVERIFY(AppSettings::geometry(QStringLiteral("compareWindow")).isEmpty());
}

void TestAppSettings::nothingIsKeptWithoutAStore() {
  writeFile(keptFile({}, {}, {}));
  QVERIFY(!AppSettings::isOpen());
  QVERIFY(!AppSettings::inputs());
  AppSettings::setComparison({});
  AppSettings::openFile(file_);
  QCOMPARE(int(AppSettings::comparison().size()), 1);
}

void TestAppSettings::windowPlaceIsKept() {
  AppSettings::openFile(file_);
  {
    QWidget window;
    QVERIFY(!WindowGeometry::keep(&window, QStringLiteral("someWindow")));
    window.setGeometry(120, 140, 333, 222);
    window.show();
    window.hide();
  }
  QWidget again;
  QVERIFY(WindowGeometry::keep(&again, QStringLiteral("someWindow")));
  QCOMPARE(again.size(), QSize(333, 222));
  QWidget another;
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

QTEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
