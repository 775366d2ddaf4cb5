// SPDX-License-Identifier: MIT
// The application's style: the hint delay, and the glyphs it puts off
// until they are drawn looking as the platform style draws them.

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "appstyle.h"

class TestAppStyle : public QObject {
  Q_OBJECT

 private slots:
  void hintDelay();
  void menuBarExtensionGlyph_data();
  void menuBarExtensionGlyph();
};

void TestAppStyle::hintDelay() {
  const AppStyle style(QStringLiteral("Fusion"));
  QCOMPARE(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

void TestAppStyle::menuBarExtensionGlyph_data() {
  QTest::addColumn<int>("side");
  QTest::newRow("design size") << 16;
  QTest::newRow("enlarged") << 32;
}

// The glyph is asked for when the menu bar is made and drawn once the
// menus no longer fit.
void TestAppStyle::menuBarExtensionGlyph() {
  QFETCH(int, side);
  const std::unique_ptr<QStyle> platform(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setStyle(new AppStyle(QStringLiteral("Fusion")));
  QMenuBar bar;
  const auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  QVERIFY(extension);
  const QImage expected =
      platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(QSize(side, side)).toImage();
  QVERIFY(!expected.isNull());
  QCOMPARE(extension->icon().pixmap(QSize(side, side)).toImage(), expected);
}

QTEST_MAIN(TestAppStyle)
#include "tst_appstyle.moc"
