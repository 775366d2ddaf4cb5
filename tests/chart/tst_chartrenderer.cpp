// SPDX-License-Identifier: MIT
// The renderer's pictures and files: readable on paper, on a light and on a
// dark palette, valid SVG and PNG files, the month under the pointer, and
// the view's readout by mouse and keys. With QUORVANE_CHART_IMAGES set to a
// folder, the pictures drawn are kept there to be looked at.
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "accessibleevents.h"
#include "chartdescription.h"
#include "chartexport.h"
#include "chartreadout.h"
#include "chartrenderer.h"
#include "chartview.h"
#include "paymentschedule.h"

using quorvane::PaymentSchedule;
using quorvane::ScheduleTerms;

// Builds loan schedules, turns them into chart data and checks what the renderer, the export and
// the view make of it. The picture tests paint on a magenta image and count pixels by colour:
// leftover magenta shows what was not painted, a style's own colour shows what was. The pointer
// test works on the layout alone, and the view tests send real mouse and key events. Qt Test
// carries the rows of a data function as QVariants, so the chart types used as columns are
// declared as metatypes here.
Q_DECLARE_METATYPE(ChartStyle)
Q_DECLARE_METATYPE(ChartData)

namespace {

// 360 payments from January 2026, the last in December 2055. An extra payment adds a second curve
// for the loan without it, which still runs to 2055; with an empty extra there is one curve.
ChartData thirtyYears(const char* extra = "200") {
  ChartData data = ChartData::ofSchedule(
      PaymentSchedule(ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", extra, {2026, 1})));
  data.title = QStringLiteral("Loan: $150,000.00");
  return data;
}

QPalette darkPalette() {
  QPalette dark;
  const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230);
  // The first pair is spelled out because the element type of the list is deduced from it; the
  // braces after it only take that type.
  for (const auto& [role, colour] : {std::pair{QPalette::Window, window},
                                     {QPalette::Base, base},
                                     {QPalette::WindowText, text},
                                     {QPalette::Text, text}}) {
    dark.setColor(role, colour);
  }
  return dark;
}

// WCAG's contrast ratio of two colours, from 1 to 21.
double contrast(const QColor& a, const QColor& b) {
  // Relative luminance: each sRGB channel is made linear first, then weighted by how bright the
  // eye finds it. White gives 1 and black 0.
  const auto luminance = [](const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
  };
  // The 0.05 keeps the division away from zero and sets the top of the range: white on black is
  // 1.05 / 0.05 = 21. Larger over smaller makes the order of the arguments irrelevant.
  const double x = luminance(a) + 0.05;
  const double y = luminance(b) + 0.05;
  return std::max(x, y) / std::min(x, y);
}

// Near means that the differences of red, green and blue add up to less than 24; alpha is ignored.
// Against 230, 230, 230 a pixel of 223, 223, 223 counts (21), one of 222, 222, 222 does not (24),
// so most blended edge pixels of thin lines drop out.
int pixelsNear(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
              std::abs(pixel.blue() - colour.blue()) <
          24) {
        ++count;
      }
    }
  }
  return count;
}

void keep(const QImage& image, const QString& name) {
  const QString folder = qEnvironmentVariable("QUORVANE_CHART_IMAGES");
  if (!folder.isEmpty()) image.save(folder + u'/' + name + QStringLiteral(".png"));
}

}  // namespace

// Qt Test runs the private slots in the order declared and calls the slot with the _data suffix
// first to get a test's rows. A test function outside this section would not run.
class TestChartRenderer : public QObject {
  Q_OBJECT

 private slots:
  void readableInEveryStyle_data();
  void readableInEveryStyle();
  void staysInsideItsArea_data();
  void staysInsideItsArea();
  void writesSvgAndPng_data();
  void writesSvgAndPng();
  void unwritableFileIsReported();
  void monthUnderThePointer_data();
  void monthUnderThePointer();
  void viewReadoutFollowsMouseAndKeys();
  void viewTellsTheReadout();
  void emptyChart();
};

void TestChartRenderer::readableInEveryStyle_data() {
  QTest::addColumn<ChartStyle>("style");
  QFont font(QStringLiteral("Arial"));
  // A size in pixels, not points, keeps the text equally large at any screen resolution, which the
  // pixel counts depend on.
  font.setPixelSize(12);
  QTest::newRow("paper") << ChartStyle::paper();
  QTest::newRow("light palette") << ChartStyle::fromPalette(QPalette(Qt::white), font);
  QTest::newRow("dark palette") << ChartStyle::fromPalette(darkPalette(), font);
}

// Text stands out from the background, the curves and bars enough to tell
// them from it, and each shows in the picture in its own colour.
void TestChartRenderer::readableInEveryStyle() {
  QFETCH(ChartStyle, style);
  // Text is held to 7, also on the readout's box; curves and axis to 3, and the bars, being large
  // filled areas, to 2.5.
  QVERIFY(contrast(style.text, style.background) >= 7);
  QVERIFY(contrast(style.text, style.readoutBackground) >= 7);
  for (int k = 0; k < 8; ++k)
    QVERIFY2(contrast(style.curveColour(k), style.background) >= 3, qPrintable(QString::number(k)));
  QVERIFY(contrast(style.interest, style.background) >= 2.5);
  QVERIFY(contrast(style.principal, style.background) >= 2.5);
  QVERIFY(contrast(style.axis, style.background) >= 3);
  const ChartRenderer renderer(thirtyYears(), ChartFormat(), style);
  QImage image(900, 600, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  // In June 2035 both loans are still being paid, so the readout has a value on each curve.
  renderer.paint(painter, image.rect(), ChartData::ordinal({2035, 6}));
  // The painter must let go of the image before its pixels are read.
  painter.end();
  keep(image, QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
  QCOMPARE(image.pixelColor(1, 1), style.background);
  // No magenta left means the renderer filled the whole rectangle itself, background included.
  QCOMPARE(pixelsNear(image, Qt::magenta), 0);
  // The floors are low beside the 540,000 pixels of the image: they prove that a colour is there,
  // not how much of it. Filled bars must give far more than thin curves.
  QVERIFY(pixelsNear(image, style.text) > 500);
  QVERIFY(pixelsNear(image, style.curveColour(0)) > 300);
  QVERIFY(pixelsNear(image, style.curveColour(1)) > 200);
  QVERIFY(pixelsNear(image, style.interest) > 2000);
  QVERIFY(pixelsNear(image, style.principal) > 2000);
}

void TestChartRenderer::staysInsideItsArea_data() {
  QTest::addColumn<ChartData>("data");
  QTest::addColumn<QSize>("size");
  const auto of = [](const char* loan, const char* rate, int months, const char* payment, const char* extra) {
    return ChartData::ofSchedule(
        PaymentSchedule(ScheduleTerms::fromTexts(loan, rate, months, payment, extra, {2026, 1})));
  };
  std::vector<BalanceCurve> scenarios;
  for (int k = 0; k < 8; ++k) {
    // Each scenario starts a year after the one before and pays 100 more extra, from 0 in 2026 to
    // 700 in 2033, so the curves differ in start and in length.
    const PaymentSchedule scenario(
        ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", std::to_string(k * 100), {2026 + k, 1}));
    scenarios.push_back(BalanceCurve::fromSchedule(scenario, QStringLiteral("Scenario %1").arg(k + 1)));
  }
  // One month's interest is 1% of 1000, so 1010 pays the loan off at once and the time axis has a
  // single payment to show.
  QTest::newRow("one month") << of("1000", "12", 1, "1010", "") << QSize(600, 400);
  // The first month's interest is 150000 * 0.0875 / 12 = 1093.75, so a payment of 1093.76 takes
  // one cent off the loan. The term is 999 * 12 = 11988 months.
  QTest::newRow("999 years") << of("150000", "8.75", 11988, "1093.76", "") << QSize(600, 400);
  // Interest of about 833.33 in the first month is more than the payment of 500, so the regular
  // payments do not bring the balance down.
  QTest::newRow("balloon") << of("100000", "10", 24, "500", "") << QSize(600, 400);
  // The longest amounts in the smallest area, where labels and readout have the least room.
  QTest::newRow("a billion, small") << of("1000000000", "8.75", 360, "7867003.08", "1000") << QSize(260, 200);
  QTest::newRow("eight scenarios") << ChartData::comparison(scenarios) << QSize(700, 420);
}

// Whatever the schedule, the chart draws inside the area it is given and
// the readout fits there too.
void TestChartRenderer::staysInsideItsArea() {
  QFETCH(ChartData, data);
  QFETCH(QSize, size);
  const ChartRenderer renderer(data, ChartFormat(), ChartStyle::paper());
  // The area lies 20 pixels in from every side, which leaves a magenta frame that shows anything
  // drawn too far out.
  QImage image(size + QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  const QRect area(QPoint(20, 20), size);
  QPainter painter(&image);
  // The last month is at the right edge of the plots, where a readout is most likely to stick out.
  renderer.paint(painter, area, renderer.data().lastMonth());
  painter.end();
  keep(image, QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
  QImage outside = image;
  // Wiping the area in a copy leaves only the frame to judge; painting detaches the copy, so the
  // image itself stays whole for the checks after it.
  QPainter eraser(&outside);
  eraser.fillRect(area, Qt::magenta);
  eraser.end();
  QCOMPARE(pixelsNear(outside, Qt::magenta), outside.width() * outside.height());
  QCOMPARE(pixelsNear(image.copy(area), Qt::magenta), 0);
  QVERIFY(pixelsNear(image.copy(area), renderer.style().curveColour(0)) > 20);
}

void TestChartRenderer::writesSvgAndPng_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("svg");
  QTest::newRow("svg") << "chart.svg" << true;
  QTest::newRow("svg in capitals") << "CHART.SVG" << true;
  QTest::newRow("png") << "chart.png" << false;
}

void TestChartRenderer::writesSvgAndPng() {
  QFETCH(QString, name);
  QFETCH(bool, svg);
  QTemporaryDir folder;
  const QString path = folder.filePath(name);
  const ChartRenderer renderer(thirtyYears(), ChartFormat(), ChartStyle::paper());
  QString error;
  QVERIFY(ChartExport::write(path, renderer, QStringLiteral("The description"), &error));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  if (svg) {
    QXmlStreamReader xml(bytes);
    QStringList texts;
    // atEnd() is also true after a parse error, so broken XML ends the loop and is caught by the
    // hasError() check below.
    while (!xml.atEnd()) {
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
        // Child elements are included because the default mode treats any element inside the text
        // as an error.
        texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(QSvgRenderer(bytes).isValid());
    QCOMPARE(QSvgRenderer(bytes).viewBox(), QRect(QPoint(0, 0), ChartExport::kSize));
    for (const QString& shown : {QStringLiteral("Loan: $150,000.00"), QStringLiteral("Without the extra payment"),
                                 QStringLiteral("Principal"), QStringLiteral("$100,000"), QStringLiteral("2040")}) {
      QVERIFY2(texts.contains(shown), qPrintable(shown));
    }
    QVERIFY(bytes.contains("<desc>The description</desc>"));
    // Drawn by an SVG reader, the file looks as the renderer paints.
    QImage drawn(ChartExport::kSize, QImage::Format_ARGB32_Premultiplied);
    // The file must bring its own background; otherwise the magenta would show in the comparison.
    drawn.fill(Qt::magenta);
    QPainter painter(&drawn);
    QSvgRenderer(bytes).render(&painter);
    painter.end();
    keep(drawn, QStringLiteral("export-svg"));
    // Scale 1 gives the painted image the size of the drawn one, so pixels can be compared one to
    // one.
    const QImage painted = ChartExport::image(renderer, ChartExport::kSize, 1);
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QColor a = drawn.pixelColor(x, y);
        const QColor b = painted.pixelColor(x, y);
        // The two ways of drawing smooth edges differently, so a pixel counts only when its
        // channel differences add up to more than 96, 32 each for example, and up to one percent
        // of such pixels is allowed.
        if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 96) {
          ++differing;
        }
      }
    }
    QVERIFY2(differing < drawn.width() * drawn.height() / 100, qPrintable(QString::number(differing)));
  } else {
    QImage image;
    QVERIFY(image.loadFromData(bytes, "PNG"));
    QCOMPARE(image.size(), ChartExport::kSize * ChartExport::kPngScale);
    keep(image, QStringLiteral("export"));
  }
}

void TestChartRenderer::unwritableFileIsReported() {
  QTemporaryDir folder;
  QString error;
  const ChartRenderer renderer(thirtyYears(), ChartFormat(), ChartStyle::paper());
  // The folder "missing" was never made, so the file cannot be created.
  QVERIFY(!ChartExport::write(folder.filePath(QStringLiteral("missing/chart.svg")), renderer, {}, &error));
  QVERIFY(!error.isEmpty());
}

void TestChartRenderer::monthUnderThePointer_data() {
  QTest::addColumn<double>("across");  // of the plot's width; outside it below 0 or above 1
  QTest::addColumn<double>("down");    // of the height from the balance plot's top to the bars' bottom
  QTest::addColumn<QString>("month");  // empty for none
  QTest::newRow("left edge") << 0.0 << 0.5 << "2026-01";
  // The axis begins in December 2025, a month before the first payment, and spans 360 months; half
  // of that, 180, leads to December 2040. The left edge still answers with January 2026, the first
  // payment.
  QTest::newRow("middle, over the bars") << 0.5 << 0.9 << "2040-12";
  QTest::newRow("right edge") << 1.0 << 0.1 << "2055-12";
  QTest::newRow("left of the plots") << -0.02 << 0.5 << "";
  QTest::newRow("below the bars") << 0.5 << 1.02 << "";
}

void TestChartRenderer::monthUnderThePointer() {
  QFETCH(double, across);
  QFETCH(double, down);
  QFETCH(QString, month);
  const ChartRenderer renderer(thirtyYears(""), ChartFormat(), ChartStyle::paper());
  const ChartRenderer::Layout layout = renderer.layOut(QRectF(0, 0, 800, 500));
  // Both plots as one rectangle, so that a fraction of the height can fall on either of them.
  const QRectF plots = layout.balancePlot.united(layout.barsPlot);
  const std::optional<int> found =
      renderer.monthAt(layout, QPointF(plots.left() + across * plots.width(), plots.top() + down * plots.height()));
  // No month becomes an empty string, which equals the empty text in the rows.
  QCOMPARE(found ? QString::fromStdString(ChartData::monthOf(*found).text()) : QString(), month);
}

void TestChartRenderer::viewReadoutFollowsMouseAndKeys() {
  ChartView view;
  view.resize(800, 500);
  view.setChart(thirtyYears(), ChartFormat(), QStringLiteral("Described"));
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  QCOMPARE(view.accessibleDescription(), QStringLiteral("Described"));
  QVERIFY(!view.readoutMonth());
  // Laid out for the view's own rectangle, so the centre below is where the view has its balance
  // plot.
  const ChartRenderer::Layout layout = view.renderer().layOut(view.rect(), &view);
  QTest::mouseMove(&view, layout.balancePlot.center().toPoint());
  // The mouse move arrives through the event loop, so the check is repeated until it has.
  QTRY_VERIFY(view.readoutMonth());
  QVERIFY(*view.readoutMonth() > ChartData::ordinal({2038, 1}) && *view.readoutMonth() < ChartData::ordinal({2044, 1}));
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_Home);
  QCOMPARE(*view.readoutMonth(), ChartData::ordinal({2026, 1}));
  QTest::keyClick(&view, Qt::Key_Right);
  QTest::keyClick(&view, Qt::Key_PageDown);
  // From January 2026, Right adds one month and Page Down twelve, which makes February 2027.
  QCOMPARE(*view.readoutMonth(), ChartData::ordinal({2027, 2}));
  QCOMPARE(view.readoutText(),
           ChartReadout::of(view.renderer().data(), ChartFormat(), ChartData::ordinal({2027, 2})).text());
  QTest::keyClick(&view, Qt::Key_End);
  QCOMPARE(*view.readoutMonth(), ChartData::ordinal({2055, 12}));
  // At the last month the key has nowhere to go and the readout must stay.
  QTest::keyClick(&view, Qt::Key_Right);
  QCOMPARE(*view.readoutMonth(), ChartData::ordinal({2055, 12}));
  keep(view.grab().toImage(), QStringLiteral("view"));
}

// A screen reader finds a chart; while the keys move the readout, its
// description is the readout, told at each month, and the chart's own
// description comes back once the readout goes.
void TestChartRenderer::viewTellsTheReadout() {
  QVERIFY(accessibleevents::listen());
  ChartView view;
  view.resize(800, 500);
  view.setChart(thirtyYears(), ChartFormat(), QStringLiteral("Described"));
  view.show();
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&view);
  QCOMPARE(chart->role(), QAccessible::Chart);
  QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Balance chart"));
  QCOMPARE(chart->text(QAccessible::Description), QStringLiteral("Described"));
  view.setFocus();
  // Events from setting up and focusing the view are dropped, so the count of two below belongs to
  // the two keys alone.
  accessibleevents::recorded().clear();
  QTest::keyClick(&view, Qt::Key_Home);
  QTest::keyClick(&view, Qt::Key_Right);
  const QString told = accessibleevents::described(QAccessible::DescriptionChanged);
  QCOMPARE(accessibleevents::recorded().count(told), 2);
  QCOMPARE(chart->text(QAccessible::Description),
           ChartReadout::of(view.renderer().data(), ChartFormat(), ChartData::ordinal({2026, 2})).spokenText());
  QVERIFY(
      chart->text(QAccessible::Description).startsWith(QStringLiteral("02/2026. With the extra payment: Balance $")));
  // The view keeps the chart's own description apart from the readout told in its place, which is
  // how it can come back.
  QCOMPARE(view.description(), QStringLiteral("Described"));
  QCOMPARE(accessibleevents::announced().last(), chart->text(QAccessible::Description));
  view.setReadoutMonth(std::nullopt);
  QCOMPARE(chart->text(QAccessible::Description), QStringLiteral("Described"));
}

// Without a schedule the view says so and offers no readout.
void TestChartRenderer::emptyChart() {
  ChartView view;
  view.resize(400, 300);
  view.setChart(thirtyYears(), ChartFormat(), {});
  // A readout is set first to show that a new chart without a schedule drops it.
  view.setReadoutMonth(ChartData::ordinal({2030, 1}));
  view.setChart(ChartData(), ChartFormat(), ChartDescription::of(ChartData(), ChartFormat()));
  QVERIFY(!view.readoutMonth());
  QCOMPARE(view.accessibleDescription(), QStringLiteral("No schedule to chart."));
  // Even the middle of the view, 200, 150 of 400 by 300, belongs to no month.
  QVERIFY(!view.renderer().monthAt(view.renderer().layOut(view.rect()), QPointF(200, 150)));
  const QImage image = view.grab().toImage();
  QVERIFY(pixelsNear(image, view.renderer().style().axis) > 20);
}

// The widgets need the QApplication that this main function creates. The include after it brings
// in moc's output, needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestChartRenderer)
#include "tst_chartrenderer.moc"
