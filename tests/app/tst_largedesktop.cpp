// SPDX-License-Identifier: MIT
// Every window on a 1400 x 900 screen with a large desktop: a 16 point
// desktop font, and (in a second run) a font resolution of 192 dpi, which
// Qt 6 turns into a device pixel ratio of 2 and so a work area of 700 x 450.
// Each window opens inside the work area with all its buttons on it, and
// the fixed-size windows' texts grow with a large desktop font.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>
#include <QtTest>
#include <functional>
#include <memory>

#include "aboutbox.h"
#include "comparewindow.h"
#include "disclaimerwindow.h"
#include "helpfilelocator.h"
#include "helpviewer.h"
#include "mainwindow.h"
#include "productpagereader.h"
#include "recordingmessages.h"
#include "regionalsettings.h"
#include "scheduleterms.h"
#include "schedulewindow.h"
#include "updatecenter.h"
#include "workspace.h"

using Make = std::function<std::unique_ptr<QWidget>()>;
Q_DECLARE_METATYPE(Make)

namespace {

ProductPageReader& productPage() {
  static ProductPageReader page;
  return page;
}

const QLocale& unitedStates() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

// Buttons that the user cannot reach: neither wholly inside their window
// nor inside a scroll area that is.
QStringList buttonsOutside(const QWidget& window) {
  QStringList outside;
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window)) continue;
    const QWidget* shown = button;
    for (const QWidget* above = button; above && above != &window; above = above->parentWidget()) {
      if (qobject_cast<const QAbstractScrollArea*>(above)) shown = above;
    }
    const QRect inWindow(shown->mapTo(&window, QPoint()), shown->size());
    if (!window.rect().contains(inWindow)) outside << button->objectName() + ": " + button->text();
  }
  return outside;
}

int pixels(const QWidget* widget) { return QFontInfo(widget->font()).pixelSize(); }

// The desktop font for one test, put back when it ends.
struct DesktopFont {
  QFont saved = QApplication::font();
  explicit DesktopFont(qreal points) {
    QFont font = saved;
    font.setPointSizeF(points);
    QApplication::setFont(font);
  }
  ~DesktopFont() { QApplication::setFont(saved); }
};

}  // namespace

class TestLargeDesktop : public QObject {
  Q_OBJECT

 private slots:
  void windowsFitTheWorkArea_data();
  void windowsFitTheWorkArea();

 private:
  RecordingMessages messages_;
};

void TestLargeDesktop::windowsFitTheWorkArea_data() {
  QTest::addColumn<Make>("make");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("designWidth");
  QTest::addColumn<qreal>("desktopPoints");
  const auto regional = quorvane::RegionalSettings::unitedStates();
  const std::tuple<const char*, Make, const char*, int> windows[] = {
      {"main window", [regional] { return std::make_unique<MainWindow>(regional); }, "spreadGrid", 612},
      {"about", [] { return std::make_unique<AboutBox>(); }, "specialityLine", 428},
      {"disclaimer", [] { return std::make_unique<DisclaimerWindow>(); }, "approximateText", 314},
      {"update center", [] { return std::make_unique<UpdateCenter>(productPage()); }, "statusLabel", 428},
      {"schedule",
       [regional] {
         return std::make_unique<ScheduleWindow>(
             quorvane::ScheduleTerms::fromTexts("150000", "8.75", 360, "1180.05", "", {2026, 1}),
             QStringLiteral("8.75"), regional, unitedStates());
       },
       "", 0},
      {"compare",
       [regional] {
         auto* workspace = new Workspace;
         auto window = std::make_unique<CompareWindow>(*workspace, regional, unitedStates());
         workspace->setParent(window.get());
         return window;
       },
       "", 0},
      {"help",
       [] { return std::make_unique<HelpViewer>(HelpFileLocator::locate(QCoreApplication::applicationDirPath())); }, "",
       0},
  };
  for (qreal points : {9.0, 16.0}) {
    for (const auto& [name, make, text, designWidth] : windows)
      QTest::addRow("%s, %g pt", name, points) << make << QString::fromLatin1(text) << designWidth << points;
  }
}

void TestLargeDesktop::windowsFitTheWorkArea() {
  QFETCH(Make, make);
  QFETCH(QString, text);
  QFETCH(int, designWidth);
  QFETCH(qreal, desktopPoints);
  DesktopFont desktop(desktopPoints);
  std::unique_ptr<QWidget> window = make();
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  const QRect area = window->screen()->availableGeometry();
  QVERIFY2(window->frameGeometry().width() <= area.width() && window->frameGeometry().height() <= area.height(),
           qPrintable(QStringLiteral("%1x%2 on %3x%4, at least %5x%6")
                          .arg(window->frameGeometry().width())
                          .arg(window->frameGeometry().height())
                          .arg(area.width())
                          .arg(area.height())
                          .arg(window->minimumSizeHint().width())
                          .arg(window->minimumSizeHint().height())));
  QCOMPARE(buttonsOutside(*window), QStringList());
  if (designWidth == 0) return;
  // The texts grow and shrink with the window, from the design's 11
  // pixels; on a roomy screen a large desktop font makes both larger.
  const QWidget* shown = window->findChild<QWidget*>(text);
  QVERIFY(shown);
  const double scale = double(window->width()) / designWidth;
  QVERIFY2(pixels(shown) >= int(11 * scale) - 1 && pixels(shown) <= int(11 * scale + 1),
           qPrintable(QStringLiteral("%1 pixels at %2").arg(pixels(shown)).arg(scale)));
  if (desktopPoints <= 10) QVERIFY(scale <= 1.0);
  if (desktopPoints > 10 && window->screen()->devicePixelRatio() == 1) QVERIFY(scale >= 1.55);
}

QTEST_MAIN(TestLargeDesktop)
#include "tst_largedesktop.moc"
