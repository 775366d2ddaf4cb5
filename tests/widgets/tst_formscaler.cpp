// SPDX-License-Identifier: MIT
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include "formscalable.h"
#include "formscaler.h"

namespace {

// Checks how a FormScaler carries a form's design over to other client sizes. Form builds one
// child of each kind and lets the scaler capture them; rescale() and neverBelowDesign() then
// resize the client and read back geometry, fonts and icon sizes. Horizontal and vertical factors
// stay separate for geometry, while fonts and icons take the smaller one. The rounding of
// neighbouring rectangles is tested on scaled() alone, without widgets.
class ScalableBox : public QWidget, public FormScalable {
 public:
  using QWidget::QWidget;
  void applyScale(double scaleX, double scaleY) override { scale = {scaleX, scaleY}; }
  bool placesOwnChildren() const override { return true; }
  QPointF scale{1, 1};
};

QFont pixels(int size) {
  QFont font;
  font.setPixelSize(size);
  return font;
}

// A 200 x 100 design: a label, a glyph button, a laid-out row, and a
// control that places its own children.
struct Form {
  Form() {
    label->setGeometry(10, 10, 40, 20);
    label->setFont(pixels(11));
    button->setGeometry(60, 10, 25, 24);
    button->setIconSize(QSize(16, 16));
    row->setGeometry(0, 50, 200, 30);
    auto* layout = new QHBoxLayout(row);
    layout->addWidget(inRow);
    inRow->setFont(pixels(11));
    box->setGeometry(100, 60, 50, 30);
    inBox->setGeometry(5, 5, 10, 10);
    client.resize(200, 100);
    // Has to follow the geometry, font and icon settings above, as they are the design that later
    // sizes are measured against.
    scaler.captureDesign();
    client.show();  // hidden widgets get their resize events only when shown
  }
  // The client is declared first because the children below take it as parent, and the scaler
  // last, so that it is destroyed while the client still exists.
  QWidget client;
  QLabel* label = new QLabel(QStringLiteral("Loan"), &client);
  QToolButton* button = new QToolButton(&client);
  QWidget* row = new QWidget(&client);
  QLabel* inRow = new QLabel(QStringLiteral("laid out"));
  ScalableBox* box = new ScalableBox(&client);
  QWidget* inBox = new QWidget(box);
  FormScaler scaler{&client, QSize(200, 100)};
};

}  // namespace

class TestFormScaler : public QObject {
  Q_OBJECT

 private slots:
  void rescale_data();
  void rescale();
  void neverBelowDesign();
  void scaledRectsShareEdges();
};

void TestFormScaler::rescale_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QRect>("label");
  QTest::addColumn<int>("fontPixels");
  QTest::addColumn<QSize>("iconSize");
  QTest::newRow("design") << QSize(200, 100) << QRect(10, 10, 40, 20) << 11 << QSize(16, 16);
  QTest::newRow("double") << QSize(400, 200) << QRect(20, 20, 80, 40) << 22 << QSize(32, 32);
  // The factors are 600 / 200 = 3 and 150 / 100 = 1.5, so the label's x goes from 10 to 30 but its
  // y to 15. The font gets 11 * 1.5 = 16.5, rounded to 17.
  QTest::newRow("wider only: fonts follow the smaller factor")
      << QSize(600, 150) << QRect(30, 15, 120, 30) << 17 << QSize(24, 24);
  QTest::newRow("and back") << QSize(200, 100) << QRect(10, 10, 40, 20) << 11 << QSize(16, 16);
}

void TestFormScaler::rescale() {
  QFETCH(QSize, size);
  QFETCH(QRect, label);
  QFETCH(int, fontPixels);
  QFETCH(QSize, iconSize);
  Form form;
  // Without this detour the 200 x 100 rows would resize to the current size and test nothing; it
  // also shows that factors don't build up from one resize to the next.
  form.client.resize(400, 300);  // somewhere else first
  form.client.resize(size);
  QCOMPARE(form.label->geometry(), label);
  QCOMPARE(form.label->font().pixelSize(), fontPixels);
  QCOMPARE(form.inRow->font().pixelSize(), fontPixels);  // fonts in a layout grow too
  QCOMPARE(form.button->iconSize(), iconSize);
  const double sx = size.width() / 200.0;
  const double sy = size.height() / 100.0;
  QCOMPARE(form.box->scale, QPointF(sx, sy));
  QCOMPARE(form.box->geometry(), FormScaler::scaled(QRect(100, 60, 50, 30), sx, sy));
  // Children of a layout or of a self-placing control keep their geometry.
  QCOMPARE(form.inBox->geometry(), QRect(5, 5, 10, 10));
}

void TestFormScaler::neverBelowDesign() {
  Form form;
  QCOMPARE(form.client.minimumSize(), QSize(200, 100));
  form.client.resize(100, 50);
  QVERIFY(form.client.width() >= 200 && form.client.height() >= 100);
  QCOMPARE(form.label->geometry(), QRect(10, 10, 40, 20));
  QCOMPARE(form.scaler.fontScale(), 1.0);
}

void TestFormScaler::scaledRectsShareEdges() {
  const double factors[] = {1.0, 1.13, 1.5, 1.77, 2.31};
  for (double f : factors) {
    // The upper rectangle ends at 32 + 97 = 129, where the lower one starts. Rounding top and
    // height separately at 1.77 would give 57 + 172 = 229, yet 129 * 1.77 rounds to 228: an
    // overlap of one pixel.
    const QRect left = FormScaler::scaled(QRect(0, 32, 612, 97), f, f);
    const QRect below = FormScaler::scaled(QRect(0, 129, 612, 257), f, f);
    QCOMPARE(below.top(), left.bottom() + 1);
    const QRect a = FormScaler::scaled(QRect(50, 9, 93, 23), f, f);
    const QRect b = FormScaler::scaled(QRect(143, 9, 10, 23), f, f);
    QCOMPARE(b.left(), a.right() + 1);
  }
}

QTEST_MAIN(TestFormScaler)
#include "tst_formscaler.moc"
