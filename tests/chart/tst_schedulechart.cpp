// SPDX-License-Identifier: MIT
// The chart in the schedule window: it follows the extra payment and the
// first month as they change, tells a screen reader the schedule's own
// totals, stays where the user put it (below, beside, on a tab) in this
// window and the next, and Export Chart... writes the file chosen.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "appsettings.h"
#include "chartdescription.h"
#include "chartexport.h"
#include "chartpane.h"
#include "chartview.h"
#include "modalanswer.h"
#include "numericedit.h"
#include "pdftext.h"
#include "reportprinter.h"
#include "schedulereport.h"
#include "schedulewindow.h"

using quorvane::ScheduleTerms;
using quorvane::YearMonth;

Q_DECLARE_METATYPE(quorvane::YearMonth)

namespace {

std::unique_ptr<ScheduleWindow> window() {
  static const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
  auto shown = std::make_unique<ScheduleWindow>(
      ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "", {2026, 1}), QStringLiteral("8.75"),
      quorvane::RegionalSettings::unitedStates(), unitedStates);
  shown->setAttribute(Qt::WA_DeleteOnClose, false);
  return shown;
}

ChartView* chartOf(const QWidget& shown) { return shown.findChild<ChartView*>(QStringLiteral("chartView")); }

QComboBox* placementInput(const QWidget& shown) {
  return shown.findChild<QComboBox*>(QStringLiteral("chartPlacementInput"));
}

// Commands run queued, from the event loop.
void trigger(const QWidget& shown, const char* name) {
  auto* command = shown.findChild<QAction*>(QString::fromLatin1(name));
  QVERIFY(command);
  QVERIFY(command->isEnabled());
  command->trigger();
  QCoreApplication::processEvents();
}

// Where the table and the chart are: "below", "beside" or "tabs".
QString arrangement(const QWidget& shown) {
  // The pane places the area that holds the table.
  auto* table = shown.findChild<QWidget*>(QStringLiteral("tableArea"));
  ChartView* chart = chartOf(shown);
  if (!table || !chart) return QStringLiteral("<missing>");
  if (auto* tabs = shown.findChild<QTabWidget*>(QStringLiteral("chartTabs"))) {
    return tabs->indexOf(table) == 0 && tabs->indexOf(chart) == 1 ? QStringLiteral("tabs") : QStringLiteral("<tabs?>");
  }
  auto* splitter = shown.findChild<QSplitter*>(QStringLiteral("chartSplitter"));
  if (!splitter || splitter->indexOf(table) != 0 || splitter->indexOf(chart) != 1) return QStringLiteral("<none>");
  return splitter->orientation() == Qt::Vertical ? QStringLiteral("below") : QStringLiteral("beside");
}

}  // namespace

class TestScheduleChart : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void followsTheInputs_data();
  void followsTheInputs();
  void placementIsRemembered_data();
  void placementIsRemembered();
  void roomForTheChartIsGivenBack_data();
  void roomForTheChartIsGivenBack();
  void exportChart_data();
  void exportChart();
  void exportChartStartsInTheLastExportsFolder();
  void printoutEndsWithTheChart_data();
  void printoutEndsWithTheChart();

 private:
  QTemporaryDir settingsDir_;
};

void TestScheduleChart::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName(QStringLiteral("QuorvaneTests"));
  QCoreApplication::setApplicationName(QStringLiteral("tst_schedulechart"));
}

// Each test starts from a settings file of its own, as a first start does.
void TestScheduleChart::init() {
  QFile::remove(settingsDir_.filePath(QStringLiteral("settings.ini")));
  AppSettings::openFile(settingsDir_.filePath(QStringLiteral("settings.ini")));
}

void TestScheduleChart::cleanup() {
  ChartExport::setFileNameQuestion({});
  AppSettings::close();
}

void TestScheduleChart::followsTheInputs_data() {
  QTest::addColumn<QString>("extra");
  QTest::addColumn<YearMonth>("first");
  QTest::addColumn<int>("curves");
  QTest::addColumn<QString>("payoff");  // as the description says it
  QTest::newRow("no extra") << "" << YearMonth{2026, 1} << 1 << "paid off in 12/2055, with $274,818.86";
  QTest::newRow("200 extra") << "200" << YearMonth{2026, 1} << 2 << "paid off in 01/2044, with $148,766.24";
  QTest::newRow("later first month") << "200" << YearMonth{2030, 6} << 2 << "paid off in 06/2048, with $148,766.24";
  QTest::newRow("not an amount") << "2x" << YearMonth{2026, 1} << 0 << "No schedule to chart.";
}

// Every change of an input shows at once in the chart and what it tells a
// screen reader, with the totals the window's own line gives.
void TestScheduleChart::followsTheInputs() {
  QFETCH(QString, extra);
  QFETCH(YearMonth, first);
  QFETCH(int, curves);
  QFETCH(QString, payoff);
  const auto shown = window();
  ChartView* chart = chartOf(*shown);
  QVERIFY(chart);
  QCOMPARE(chart->accessibleName(), QStringLiteral("Balance chart"));
  shown->findChild<NumericEdit*>(QStringLiteral("extraInput"))->setText(extra);
  shown->findChild<QDateEdit*>(QStringLiteral("firstMonthInput"))->setDate(QDate(first.year, first.month, 1));
  const ChartData& data = chart->renderer().data();
  QCOMPARE(int(data.curves.size()), curves);
  QVERIFY2(chart->accessibleDescription().contains(payoff), qPrintable(chart->accessibleDescription()));
  if (curves == 0) return;
  QCOMPARE(ChartData::monthOf(data.firstMonth() + 1), first);
  QCOMPARE(ChartData::monthOf(data.curves.front().payoffMonth()), shown->schedule()->totals().payoffMonth);
  QVERIFY(shown->findChild<QLabel*>(QStringLiteral("totalsLabel"))->text().contains(payoff.section(u' ', -1)));
  QCOMPARE(data.years.size(), std::size_t((shown->schedule()->totals().payments + 11) / 12));
}

void TestScheduleChart::placementIsRemembered_data() {
  QTest::addColumn<int>("chosen");
  QTest::addColumn<QString>("arranged");
  QTest::newRow("below") << int(ChartPane::Placement::Below) << "below";
  QTest::newRow("beside") << int(ChartPane::Placement::Beside) << "beside";
  QTest::newRow("tabs") << int(ChartPane::Placement::Tabs) << "tabs";
}

// The choice lays this window out anew and the next one the same way, is
// kept in the program's settings file and forgotten by a reset; a setting
// that names no placement puts the chart below.
void TestScheduleChart::placementIsRemembered() {
  QFETCH(int, chosen);
  QFETCH(QString, arranged);
  AppSettings::setChartPlacement(QStringLiteral("sideways"));
  const auto first = window();
  QCOMPARE(arrangement(*first), QStringLiteral("below"));
  QComboBox* input = placementInput(*first);
  QVERIFY(input);
  QCOMPARE(input->count(), 3);
  QCOMPARE(input->currentIndex(), int(ChartPane::Placement::Below));
  input->setCurrentIndex(chosen);
  emit input->activated(chosen);
  QCOMPARE(arrangement(*first), arranged);
  QCOMPARE(AppSettings::chartPlacement(), arranged);
  QVERIFY(first->findChild<QTableView*>(QStringLiteral("scheduleTable"))->model()->rowCount() > 360);

  const auto next = window();
  QCOMPARE(arrangement(*next), arranged);
  QCOMPARE(placementInput(*next)->currentIndex(), chosen);

  AppSettings::reset();
  QCOMPARE(arrangement(*window()), QStringLiteral("below"));
}

void TestScheduleChart::roomForTheChartIsGivenBack_data() {
  QTest::addColumn<int>("first");
  QTest::addColumn<int>("then");
  QTest::addColumn<bool>("resizedBetween");
  using P = ChartPane::Placement;
  QTest::newRow("beside, then below") << int(P::Beside) << int(P::Below) << false;
  QTest::newRow("beside, then on a tab") << int(P::Beside) << int(P::Tabs) << false;
  QTest::newRow("beside, resized by the user, then on a tab") << int(P::Beside) << int(P::Tabs) << true;
}

// The width the chart beside the table needs goes once the chart is
// elsewhere; a size the user chose in between stays. The screen is as wide
// as ctest's widescreen.json makes it: the chart needs more than a screen of
// 800 pixels has.
void TestScheduleChart::roomForTheChartIsGivenBack() {
  QFETCH(int, first);
  QFETCH(int, then);
  QFETCH(bool, resizedBetween);
  const auto shown = window();
  shown->show();
  QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
  const QSize before = shown->size();
  QComboBox* input = placementInput(*shown);
  const auto choose = [input](int placement) {
    input->setCurrentIndex(placement);
    emit input->activated(placement);
  };
  choose(first);
  QVERIFY2(shown->width() > before.width(), "the chart beside the table got no room");
  QSize chosenByUser = shown->size();
  if (resizedBetween) {
    chosenByUser = shown->size() - QSize(20, 0);
    shown->resize(chosenByUser);
  }
  choose(then);
  QCOMPARE(shown->width(), resizedBetween ? chosenByUser.width() : before.width());
}

void TestScheduleChart::exportChart_data() {
  QTest::addColumn<QString>("answer");  // empty cancels
  QTest::addColumn<QByteArray>("format");
  QTest::newRow("svg") << "chart.svg" << QByteArray("svg");
  QTest::newRow("png") << "chart.png" << QByteArray("png");
  QTest::newRow("cancelled") << "" << QByteArray();
}

// The file is the chart as printed, with the schedule's values as its title.
void TestScheduleChart::exportChart() {
  QFETCH(QString, answer);
  QFETCH(QByteArray, format);
  const auto shown = window();
  shown->findChild<NumericEdit*>(QStringLiteral("extraInput"))->setText(QStringLiteral("200"));
  QString suggested;
  QTemporaryDir dir;
  const QString path = answer.isEmpty() ? QString() : dir.filePath(answer);
  ChartExport::setFileNameQuestion([&](QWidget*, const QString& name) {
    suggested = name;
    return path;
  });
  trigger(*shown, "exportChartAction");
  QCOMPARE(suggested, QStringLiteral("schedule-chart.svg"));
  // Said in the window, as a printout to a file is.
  QCOMPARE(shown->statusText(),
           format.isEmpty() ? QString() : QStringLiteral("Saved the chart to %1").arg(QDir::toNativeSeparators(path)));
  if (format.isEmpty()) {
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    return;
  }
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  if (format == "svg") {
    QVERIFY(QSvgRenderer(bytes).isValid());
    QVERIFY(bytes.contains("Loan: $150,000.00"));
    QVERIFY(bytes.contains("Extra monthly payment: $200.00"));
    QVERIFY(bytes.contains(ChartDescription::of(chartOf(*shown)->renderer().data(), ChartFormat()).toUtf8()));
  } else {
    QImage image;
    QVERIFY(image.loadFromData(bytes, "PNG"));
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
  }
}

// The folder of the last export, whether of a table or a chart, and the
// chart's folder for the next one.
void TestScheduleChart::exportChartStartsInTheLastExportsFolder() {
  QTemporaryDir tables;
  QTemporaryDir charts;
  AppSettings::setExportFolder(tables.path());
  QString started;
  ModalAnswer answer([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return;
    started = dialog->directory().absolutePath();
    // Typed as a user would, a path in another folder.
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(charts.filePath(QStringLiteral("saved.svg")));
    static_cast<QDialog*>(dialog)->accept();
  });
  const auto shown = window();
  trigger(*shown, "exportChartAction");
  QCOMPARE(answer.count(), 1);
  QCOMPARE(started, QDir(tables.path()).absolutePath());
  QVERIFY(QFile::exists(charts.filePath(QStringLiteral("saved.svg"))));
  QCOMPARE(AppSettings::exportFolder(), QDir(charts.path()).absolutePath());
}

void TestScheduleChart::printoutEndsWithTheChart_data() {
  QTest::addColumn<QString>("extra");
  QTest::addColumn<QString>("paper");
  QTest::addColumn<QStringList>("legend");
  QTest::newRow("A4") << ""
                      << "A4" << QStringList{"First payment: 01/2026", "Balance over time Balance"};
  QTest::newRow("Letter, 200 extra") << "200"
                                     << "Letter"
                                     << QStringList{
                                            "Extra monthly payment: $200.00", "First payment: 01/2026",
                                            "Balance over time With the extra payment Without the extra payment"};
}

// The last page holds the chart under the schedule's values, without the
// table's captions, and is counted in every page's "Page n of m".
void TestScheduleChart::printoutEndsWithTheChart() {
  QFETCH(QString, extra);
  QFETCH(QString, paper);
  QFETCH(QStringList, legend);
  const auto shown = window();
  shown->findChild<NumericEdit*>(QStringLiteral("extraInput"))->setText(extra);
  const QPageSize size(paper == QStringLiteral("A4") ? QPageSize::A4 : QPageSize::Letter);
  ScheduleReport table;
  table.prepare(shown->printout(), size);
  ScheduleReport report;
  report.prepare(shown->printoutWithChart(), size);
  const int pageCount = report.report.printer().pageCount();
  QCOMPARE(pageCount, table.report.printer().pageCount() + 1);
  QTemporaryDir dir;
  const QString pdf = pdftext::writePdf(report.report.printer(), dir.filePath(QStringLiteral("chart.pdf")), 300);
  const QStringList pages = pdftext::layoutPages(pdf);
  QCOMPARE(pages.size(), pageCount);
  QVERIFY(pdftext::lines(pages.front()).last().endsWith(QStringLiteral("Page 1 of %1").arg(pageCount)));
  const QStringList lines = pdftext::lines(pages.back());
  QCOMPARE(lines.value(0), QStringLiteral("Payment Schedule"));
  QCOMPARE(lines.value(1), QStringLiteral("Loan: $150,000.00 Rate: 8.75% Term: 360 months Payment: $1,180.05"));
  QCOMPARE(lines.mid(2, legend.size()), legend);
  QVERIFY(lines.contains(QStringLiteral("Paid in each loan year Interest Principal")));
  QVERIFY(!lines.join(u' ').contains(QStringLiteral("No. Date")));
  QVERIFY(lines.last().endsWith(QStringLiteral("Page %1 of %1").arg(pageCount)));
  if (const QString folder = qEnvironmentVariable("QUORVANE_CHART_IMAGES"); !folder.isEmpty()) {
    QFile::copy(pdf, folder + QStringLiteral("/printout-%1.pdf").arg(paper));
  }
}

QTEST_MAIN(TestScheduleChart)
#include "tst_schedulechart.moc"
