// SPDX-License-Identifier: MIT
#pragma once
// What the main window tests share: a window in the United States notation
// with the application's error handler installed and every message recorded,
// and the few gestures a user makes (typing into an input, leaving it,
// pasting, clicking a selector item or a grid cell).

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>

#include "apperrorhandler.h"
#include "goldentable.h"
#include "inputpanel.h"
#include "mainwindow.h"
#include "mainwindowparts.h"
#include "numericedit.h"
#include "quorvaneapplication.h"
#include "radiogroup.h"
#include "recordingmessages.h"
#include "regionalsettings.h"
#include "spreadgridview.h"

// One shown, active main window whose escaped exceptions reach the
// application's handler as in the program.
class MainWindowFixture {
 public:
  explicit MainWindowFixture(const quorvane::RegionalSettings& regional = quorvane::RegionalSettings::unitedStates())
      : window(std::make_unique<MainWindow>(regional)), errors(std::make_unique<AppErrorHandler>(*window)) {
    app()->setExceptionHandler([this](QObject* sender, std::exception_ptr error) {
      senders.append(sender);
      errors->handleException(sender, error);
    });
    window->show();
    window->activateWindow();
  }
  ~MainWindowFixture() { app()->setExceptionHandler({}); }

  static QuorvaneApplication* app() { return static_cast<QuorvaneApplication*>(qApp); }

  bool ready() { return QTest::qWaitForWindowActive(window.get()); }

  RecordingMessages messages;
  // Where each exception was caught: the window for its own handlers, the
  // event's receiver when it escaped up to the application.
  QList<QObject*> senders;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<AppErrorHandler> errors;
};

namespace gesture {

// Focus as Tab would bring it, whole text selected, then the keys.
inline void typeInto(NumericEdit* input, const QString& keys) {
  input->focusAndSelect();
  QTest::keyClicks(input, keys);
}

inline void leave(QWidget* control) { QTest::keyClick(control, Qt::Key_Tab); }

// Pasting is the one way to put any text into an input.
inline void paste(NumericEdit* input, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  input->focusAndSelect();
  QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
}

inline void clickItem(RadioGroup* group, int item) { QTest::mouseClick(group->button(item), Qt::LeftButton); }

// The part of the grid that shows a cell (the body's viewport, a header or
// the corner), and the cell's centre in it: where a mouse event lands.
inline std::pair<QWidget*, QPoint> gridPart(SpreadGridView* grid, int col, int row) {
  const QPoint centre = grid->cellRect(col, row).center();
  QWidget* part = grid->childAt(centre);
  if (!part) part = grid;
  return {part, part->mapFrom(grid, centre)};
}

inline void clickCell(SpreadGridView* grid, int col, int row) {
  const auto [part, at] = gridPart(grid, col, row);
  QTest::mouseClick(part, Qt::LeftButton, {}, at);
}

// As a user's double-click arrives: a click, then the double-click.
inline void doubleClickCell(SpreadGridView* grid, int col, int row) {
  const auto [part, at] = gridPart(grid, col, row);
  QTest::mouseClick(part, Qt::LeftButton, {}, at);
  QTest::mouseDClick(part, Qt::LeftButton, {}, at);
}

}  // namespace gesture

// All 96 texts, row by row, cells separated by tabs.
inline QStringList gridRows(const SpreadGridView& grid) {
  QStringList rows;
  for (int row = 0; row < grid.rowCount(); ++row) {
    QStringList cells;
    for (int col = 0; col < grid.colCount(); ++col) cells.append(grid.cell(col, row));
    rows.append(cells.join(u'\t'));
  }
  return rows;
}

// The core's reference table of a mode at the default inputs.
inline QStringList goldenRows(const QString& name) {
  QStringList rows = QString::fromStdString(GoldenTable::text(name.toStdString())).split(u'\n');
  while (!rows.isEmpty() && rows.back().isEmpty()) rows.removeLast();
  return rows;
}

// Every test binary runs on our application object, as the program does.
#define QUORVANE_WINDOW_TEST_MAIN(TestClass) \
  int main(int argc, char** argv) {          \
    QuorvaneApplication app(argc, argv);     \
    TestClass test;                          \
    return QTest::qExec(&test, argc, argv);  \
  }
