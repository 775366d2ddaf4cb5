// SPDX-License-Identifier: MIT
// The window icon comes in the square sizes desktops ask for, with the logo
// centred on clear ground, as the installed icons are.
#include <QtTest>

#include "productlogo.h"

class ProductLogoTest : public QObject {
  Q_OBJECT

 private slots:
  void iconSizes_data();
  void iconSizes();
};

void ProductLogoTest::iconSizes_data() {
  QTest::addColumn<int>("size");
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) QTest::addRow("%d", size) << size;
}

void ProductLogoTest::iconSizes() {
  QFETCH(int, size);
  const QIcon icon = ProductLogo::icon();
  QVERIFY(icon.availableSizes().contains(QSize(size, size)));
  const QImage image = icon.pixmap(QSize(size, size)).toImage();
  QCOMPARE(image.size(), QSize(size, size));
  // Taller than wide: the corners beside it stay clear, the middle is drawn.
  QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
  QCOMPARE(qAlpha(image.pixel(size - 1, 0)), 0);
  QVERIFY(qAlpha(image.pixel(size / 2, size / 2)) > 0);
}

QTEST_MAIN(ProductLogoTest)
#include "tst_productlogo.moc"
