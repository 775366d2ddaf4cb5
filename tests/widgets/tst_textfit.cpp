// The one rule that fits a caption into its label's fixed width: untouched
// when it fits, squeezed just enough when it does not, never beyond the cap,
// and back to normal spacing when a shorter text is fitted again.
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include "pixelfont.h"
#include "textfit.h"

namespace {

const QString kCaption = QStringLiteral("Our clients include banks, real estate firms and agents");

double advance(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

}  // namespace

class TestTextFit : public QObject {
  Q_OBJECT

 private slots:
  void squeezesOnlyWhatDoesNotFit_data();
  void squeezesOnlyWhatDoesNotFit();
  void refitOfAShorterTextRestoresTheSpacing();
};

// Widths relative to the caption's natural width at normal spacing.
void TestTextFit::squeezesOnlyWhatDoesNotFit_data() {
  QTest::addColumn<int>("slack");  // room minus the natural width, in pixels
  QTest::addColumn<bool>("fits");
  QTest::addColumn<bool>("squeezed");
  QTest::newRow("room to spare") << 10 << true << false;
  QTest::newRow("exactly its width") << 0 << true << false;
  QTest::newRow("a few pixels short") << -6 << true << true;
  QTest::newRow("far too narrow") << -200 << false << true;
}

void TestTextFit::squeezesOnlyWhatDoesNotFit() {
  QFETCH(int, slack);
  QFETCH(bool, fits);
  QFETCH(bool, squeezed);
  QLabel label(kCaption);
  label.setFont(PixelFont::arial(11));
  const int natural = qCeil(advance(label.font(), kCaption));
  label.setGeometry(0, 0, natural + slack, 14);
  TextFit::fitToWidth(label);
  QCOMPARE(advance(label.font(), kCaption) <= label.contentsRect().width(), fits);
  QCOMPARE(label.font().letterSpacing() < 0, squeezed);
  QVERIFY(label.font().letterSpacing() >= -TextFit::kMostSqueezePerLetter);
  QCOMPARE(label.font().family(), QStringLiteral("Arial"));
  QCOMPARE(label.font().pixelSize(), 11);
}

void TestTextFit::refitOfAShorterTextRestoresTheSpacing() {
  QLabel label(kCaption);
  label.setFont(PixelFont::arial(11));
  label.setGeometry(0, 0, qCeil(advance(label.font(), kCaption)) - 6, 14);
  TextFit::fitToWidth(label);
  QVERIFY(label.font().letterSpacing() < 0);
  label.setText(QStringLiteral("Short"));
  TextFit::fitToWidth(label);
  QCOMPARE(label.font().letterSpacing(), 0.0);
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
