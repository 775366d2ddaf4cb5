// SPDX-License-Identifier: MIT
// Under a dark desktop palette the colours keep their meaning and every
// text stays readable: on the design's fixed backgrounds (the yellow cross,
// the preview's silver tool bar) the text follows the background, and
// everywhere else it follows the palette.

#include <QtTest>

#include "mainwindowfixture.h"
#include "previewwindow.h"

using namespace gesture;

namespace {

QPalette darkPalette() {
  QPalette dark;
  const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230);
  for (const auto& [role, colour] : {std::pair{QPalette::Window, window},
                                     {QPalette::Base, base},
                                     {QPalette::AlternateBase, window},
                                     {QPalette::Button, window},
                                     {QPalette::WindowText, text},
                                     {QPalette::Text, text},
                                     {QPalette::ButtonText, text},
                                     {QPalette::Light, QColor(80, 80, 80)},
                                     {QPalette::Mid, QColor(60, 60, 60)},
                                     {QPalette::Dark, QColor(20, 20, 20)}}) {
    dark.setColor(role, colour);
  }
  return dark;
}

int lightness(QRgb pixel) { return QColor(pixel).lightness(); }

// The lightest and the darkest pixel of an area.
std::pair<int, int> lightnessRange(const QImage& image, const QRect& area) {
  int lightest = 0;
  int darkest = 255;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      lightest = std::max(lightest, lightness(image.pixel(x, y)));
      darkest = std::min(darkest, lightness(image.pixel(x, y)));
    }
  }
  return {lightest, darkest};
}

// Black text on yellow blends to dark yellows, white text to pale ones:
// only the latter have any blue in them.
bool hasBlue(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qBlue(image.pixel(x, y)) > 40) return true;
    }
  }
  return false;
}

}  // namespace

class TestDarkPalette : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void gridText_data();
  void gridText();
  void selectorTextFollowsThePalette();
  void previewToolBarTextFollowsTheSilver();

 private:
  std::unique_ptr<MainWindowFixture> f_;
  MainWindow* w_ = nullptr;
};

void TestDarkPalette::initTestCase() { QApplication::setPalette(darkPalette()); }

void TestDarkPalette::init() {
  f_ = std::make_unique<MainWindowFixture>();
  w_ = f_->window.get();
  QVERIFY(f_->ready());
  leave(parts::loanInput(*w_));
  QVERIFY(parts::printButton(*w_)->isEnabled());
}

void TestDarkPalette::cleanup() {
  w_ = nullptr;
  f_.reset();
}

void TestDarkPalette::gridText_data() {
  QTest::addColumn<QPoint>("cell");
  QTest::addColumn<bool>("onYellow");
  QTest::newRow("yellow column") << QPoint(4, 2) << true;
  QTest::newRow("yellow row") << QPoint(2, 6) << true;
  QTest::newRow("plain body") << QPoint(2, 2) << false;
  QTest::newRow("header") << QPoint(0, 3) << false;
}

void TestDarkPalette::gridText() {
  QFETCH(QPoint, cell);
  QFETCH(bool, onYellow);
  SpreadGridView* grid = parts::spreadGrid(*w_);
  QVERIFY(!grid->cell(cell.x(), cell.y()).trimmed().isEmpty());
  const QImage image = grid->grab().toImage();
  const QRect area = grid->cellRect(cell.x(), cell.y());
  const auto [lightest, darkest] = lightnessRange(image, area);
  if (onYellow) {
    QVERIFY(!hasBlue(image, area));
    QVERIFY2(darkest < 64, qPrintable(QString::number(darkest)));
  } else {
    // Light text on the palette's dark cells.
    QVERIFY2(lightest > 160, qPrintable(QString::number(lightest)));
    QVERIFY2(darkest < 64, qPrintable(QString::number(darkest)));
  }
}

// The design's black would vanish on the dark panel.
void TestDarkPalette::selectorTextFollowsThePalette() {
  RadioGroup* modes = parts::modeSelector(*w_);
  const QImage image = modes->grab().toImage();
  QRect label = modes->itemRect(1);
  label.setLeft(label.left() + label.height());  // past the indicator
  QVERIFY2(lightnessRange(image, label).first > 160, qPrintable(QString::number(lightnessRange(image, label).first)));
}

void TestDarkPalette::previewToolBarTextFollowsTheSilver() {
  PreviewWindow preview;
  preview.resize(700, 300);
  preview.show();
  QVERIFY(QTest::qWaitForWindowExposed(&preview));
  for (const char* name : {"closeButton", "printButton", "wholePageButton"}) {
    auto* button = preview.findChild<QToolButton*>(QString::fromLatin1(name));
    QVERIFY(button);
    const QImage image = button->grab().toImage();
    // The caption, right of the glyph.
    const QRect caption(button->iconSize().width() + 8, 4, button->width() - button->iconSize().width() - 12,
                        button->height() - 8);
    const auto [lightest, darkest] = lightnessRange(image, caption);
    QVERIFY2(lightest <= 200, name);  // nothing lighter than the silver
    QVERIFY2(darkest < 64, name);     // and the caption drawn dark on it
  }
}

QUORVANE_WINDOW_TEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
