// SPDX-License-Identifier: MIT
// The rule for texts wider than their place: smaller first, elided only
// below the readable minimum, and never a digit cut off unseen. Widths are
// measured in the test's own font, so the cases hold whatever Arial the
// machine substitutes.
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include "textfit.h"

namespace {

QFont arial(int pixelSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  return font;
}

qreal advance(const QString& text, int pixelSize) { return QFontMetricsF(arial(pixelSize)).horizontalAdvance(text); }

}  // namespace

class TestTextFit : public QObject {
  Q_OBJECT

 private slots:
  void readableMinimum_data();
  void readableMinimum();
  void noDigitIsCutSilently_data();
  void noDigitIsCutSilently();
  void drawingKeepsTheBaseline();
  void labelShrinksOnlyWhatDoesNotFit_data();
  void labelShrinksOnlyWhatDoesNotFit();
  void refitOfAShorterTextRestoresTheLabel();
};

void TestTextFit::readableMinimum_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("minimum");
  QTest::newRow("grid") << 11 << 8;
  QTest::newRow("chart boxes") << 12 << 9;
  QTest::newRow("enlarged grid") << 16 << 12;
  QTest::newRow("small print") << 8 << 7;
}

void TestTextFit::readableMinimum() {
  QFETCH(int, size);
  QFETCH(int, minimum);
  QCOMPARE(TextFit::readableMinimum(size), minimum);
}

// Cell texts of the grid at 11 pixels with a minimum of 8, in widths that
// are just what one size needs, and one pixel less than the smallest.
void TestTextFit::noDigitIsCutSilently_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("widthOfSize");  // the width the trimmed text needs at this size
  QTest::addColumn<qreal>("slack");
  QTest::addColumn<int>("leastSize");  // the size it needs unsqueezed; a squeeze may keep it larger
  QTest::addColumn<bool>("elided");
  const QString payment = QStringLiteral(" CHF 18'307.43");  // loan 2,500,000 under de_CH
  const QString loan = QStringLiteral(" CHF 2'495'000");
  const QString huge = QStringLiteral(" 7.337645739E27");  // loan 1e30
  QTest::newRow("fits with its blanks") << payment << 0 << 0.0 << 11 << false;
  QTest::newRow("fits without its blanks") << payment << 11 << 0.0 << 11 << false;
  QTest::newRow("one pixel smaller") << payment << 10 << 0.0 << 10 << false;
  QTest::newRow("loan at the minimum") << loan << 8 << 0.0 << 8 << false;
  QTest::newRow("loan below the minimum: elided") << loan << 8 << -12.0 << 8 << true;
  QTest::newRow("exponent one pixel smaller") << huge << 10 << 0.0 << 10 << false;
  QTest::newRow("exponent below the minimum: elided") << huge << 8 << -12.0 << 8 << true;
  QTest::newRow("exponent in a sliver") << huge << 8 << -50.0 << 8 << true;
}

void TestTextFit::noDigitIsCutSilently() {
  QFETCH(QString, text);
  QFETCH(int, widthOfSize);
  QFETCH(qreal, slack);
  QFETCH(int, leastSize);
  QFETCH(bool, elided);
  const qreal width = widthOfSize == 0 ? advance(text, 11) : advance(text.trimmed(), widthOfSize) + slack;
  const TextFit::Fitted fitted = TextFit::fit(text, arial(11), width, 8);
  QVERIFY(fitted.font.pixelSize() >= leastSize);
  QVERIFY(fitted.font.pixelSize() <= 11);
  QVERIFY(fitted.font.letterSpacing() >= -TextFit::kMostSqueezePerLetter);
  QCOMPARE(fitted.elided, elided);
  QVERIFY(QFontMetricsF(fitted.font).horizontalAdvance(fitted.text) <= width);
  if (elided) {
    QCOMPARE(fitted.font.pixelSize(), 8);
    QVERIFY(fitted.text.endsWith(QChar(0x2026)));
    QVERIFY(text.trimmed().startsWith(fitted.text.chopped(1)));
  } else {
    QCOMPARE(fitted.text, widthOfSize == 0 ? text : text.trimmed());
  }
}

void TestTextFit::drawingKeepsTheBaseline() {
  const QString text = QStringLiteral("9999999999");
  QImage image(200, 40, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(arial(24));
  const QRectF box(0, 4, advance(text, 20), 30);
  const TextFit::Fitted fitted = TextFit::draw(painter, box, Qt::AlignLeft | Qt::AlignTop, text, 18);
  QCOMPARE(painter.font().pixelSize(), 24);
  painter.end();
  QCOMPARE(fitted.font.pixelSize(), 20);
  // The digits stand on the baseline: the lowest ink of the "9"s is there.
  const qreal baseline = box.top() + QFontMetricsF(arial(24)).ascent();
  int lowest = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) lowest = y;
    }
  }
  QVERIFY2(qAbs(lowest + 1 - baseline) <= 1.5, qPrintable(QStringLiteral("%1 vs %2").arg(lowest).arg(baseline)));
}

// Widths relative to the caption's natural width at its design size.
void TestTextFit::labelShrinksOnlyWhatDoesNotFit_data() {
  QTest::addColumn<int>("slack");  // room minus the natural width, in pixels
  QTest::addColumn<bool>("squeezed");
  QTest::addColumn<bool>("smaller");
  QTest::addColumn<bool>("elided");
  QTest::newRow("room to spare") << 10 << false << false << false;
  QTest::newRow("exactly its width") << 0 << false << false << false;
  QTest::newRow("a few pixels short") << -6 << true << false << false;
  QTest::newRow("far too narrow") << -200 << true << true << true;
}

void TestTextFit::labelShrinksOnlyWhatDoesNotFit() {
  QFETCH(int, slack);
  QFETCH(bool, squeezed);
  QFETCH(bool, smaller);
  QFETCH(bool, elided);
  const QString caption = QStringLiteral("Our clients include banks, real estate firms and agents");
  QLabel label(caption);
  label.setFont(arial(11));
  label.setGeometry(0, 0, qCeil(advance(caption, 11)) + slack, 14);
  TextFit::fitToWidth(label);
  QCOMPARE(label.font().letterSpacing() < 0, squeezed);
  QVERIFY(label.font().letterSpacing() >= -TextFit::kMostSqueezePerLetter);
  QCOMPARE(label.font().pixelSize() < 11, smaller);
  QVERIFY(label.font().pixelSize() >= TextFit::readableMinimum(11));
  QVERIFY(QFontMetricsF(label.font()).horizontalAdvance(label.text()) <= label.contentsRect().width());
  QCOMPARE(label.text() != caption, elided);
  QCOMPARE(label.toolTip(), elided ? caption : QString());
}

void TestTextFit::refitOfAShorterTextRestoresTheLabel() {
  const QString caption = QStringLiteral("Our clients include banks, real estate firms and agents");
  QLabel label(caption);
  label.setFont(arial(11));
  label.setGeometry(0, 0, 60, 14);
  TextFit::fitToWidth(label);
  QVERIFY(!label.toolTip().isEmpty());
  TextFit::fitToWidth(label);  // again: still the whole caption behind the elided one
  QCOMPARE(label.toolTip(), caption);
  label.setText(QStringLiteral("Short"));
  TextFit::fitToWidth(label);
  QCOMPARE(label.font().pixelSize(), 11);
  QCOMPARE(label.font().letterSpacing(), 0.0);
  QCOMPARE(label.text(), QStringLiteral("Short"));
  QVERIFY(label.toolTip().isEmpty());
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
