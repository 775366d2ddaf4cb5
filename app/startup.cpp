// SPDX-License-Identifier: MIT
#include "startup.h"

#include <QScreen>

#include "accessiblefactories.h"
#include "afterfirstpaint.h"
#include "apperrorhandler.h"
#include "appsettings.h"
#include "appstyle.h"
#include "deferredparts.h"
#include "firstpaintprobe.h"
#include "framecentring.h"
#include "mainwindow.h"
#include "partsmodule.h"
#include "productlogo.h"
#include "quorvaneapplication.h"
#include "quorvaneconfig.h"
#include "regionalsettings.h"
#include "translationloader.h"

void Startup::configure(QuorvaneApplication& app) {
  QApplication::setApplicationName(QStringLiteral("Quorvane"));
  // Desktops match a running window to its desktop entry by this name (the
  // app id on Wayland, a window property on X11), and take its icon from
  // there; the window icon (see run()) is for those that show the window's
  // own.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(quorvane::config::kAppId));
  app.setStyle(new AppStyle(app.style()->name()));
  TranslationLoader::install(app, QLocale::system(), QCoreApplication::applicationDirPath());
  AccessibleFactories::install();
}

// Centred by its frame as the dialogs are: placed before its native window
// exists, where a move places the frame (whose size is guessed from the
// contents until the window manager has framed it), and once more when the
// real frame is known.
void Startup::showMainWindow(QWidget& mainWindow) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    mainWindow.move(FrameCentring::centredTopLeft(area, mainWindow.size()));
    FrameCentring::attach(mainWindow, area);
  }
  AfterFirstPaint::run(mainWindow, [] { QApplication::setWindowIcon(ProductLogo::icon()); });
  // Installed last, so that it sees the first paint first and reports
  // before the work put off until then.
  FirstPaintProbe::installIfAsked(mainWindow);
  mainWindow.show();
}

// Back where it was, but behind: the main window keeps the focus. Without
// the parts that show it, not at all: the user chose no command, and
// standard error has said why they are missing.
void Startup::reopenComparison(MainWindow& mainWindow) {
  if (!DeferredParts::get().available()) return;
  QWidget* compare = mainWindow.compareWindow();
  if (!compare) return;
  compare->setAttribute(Qt::WA_ShowWithoutActivating);
  compare->show();
  compare->setAttribute(Qt::WA_ShowWithoutActivating, false);
  // Some platforms activate every window they show.
  mainWindow.activateWindow();
}

void Startup::openSettings(bool resetSettings) {
  AppSettings::openUserSettings();
  if (resetSettings) AppSettings::reset();
}

int Startup::run(QuorvaneApplication& app, bool resetSettings) {
  configure(app);
  openSettings(resetSettings);
  // Read once, after QApplication has taken over the user's locale.
  const quorvane::RegionalSettings regional = quorvane::RegionalSettings::fromCurrentLocale();

  // The main window first, so that it is the one whose closing ends the
  // program. The parts it shows later, and the print windows, follow its
  // first paint, which they play no part in; until then the print commands
  // do nothing.
  DeferredParts::setLoader(&PartsModule::load);
  MainWindow mainWindow(regional);
  AfterFirstPaint::run(mainWindow, [&mainWindow] {
    DeferredParts& parts = DeferredParts::get();
    parts.attach(mainWindow);
    const DeferredParts::PrintWindows windows = parts.makePrintWindows(mainWindow);
    mainWindow.setPrintWindows(windows.preview, windows.chart);
  });

  AppErrorHandler errors(mainWindow);
  app.setExceptionHandler(
      [&errors](QObject* sender, std::exception_ptr error) { errors.handleException(sender, error); });
  // A Compare window left open is made and shown once the main window has
  // been painted, as the print windows are: its table and chart are not
  // what the first look needs.
  if (AppSettings::value(QStringLiteral("compareWindow/open")).toBool()) {
    AfterFirstPaint::run(mainWindow, [&mainWindow] { reopenComparison(mainWindow); });
  }
  showMainWindow(mainWindow);
  const int result = QApplication::exec();
  app.setExceptionHandler({});
  return result;
}
