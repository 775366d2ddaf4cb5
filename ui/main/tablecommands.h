// SPDX-License-Identifier: MIT
#pragma once
// The main window's commands on the table as a whole and on one of its
// cells: Copy Table, Export Table, and the payment schedule of a body cell,
// opened by Enter or a double-click on the cell, from the pop-up menu for
// the cell it was opened over (the current cell from the keyboard), or from
// the File menu for the centre cell, and the comparison's: Add to
// Comparison and the Compare window, which these commands make on first use
// and keep. All of them read and change the workspace.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

#include "cellterms.h"
#include "regionalsettings.h"

class MainMenus;
class SpreadGridView;
class SpreadTableDriver;
class StatusLine;
class Workspace;
class WorkspaceMemory;
class QWidget;

class TableCommands : public QObject {
  Q_OBJECT

 public:
  TableCommands(const MainMenus& menus, SpreadGridView& grid, Workspace& workspace, WorkspaceMemory& memory,
                SpreadTableDriver& driver, StatusLine& status, const quorvane::RegionalSettings& regional,
                QWidget* window);

  // A table was built: from now on it can be copied and exported.
  void tableBuilt();

  // The table's 12 rows of 8 texts, without their padding.
  QList<QStringList> gridTexts() const;
  // Why a cell opens no schedule, in one sentence for the status line.
  static QString refusalText(quorvane::CellTerms::Refusal refusal);
  // The Compare window of the workspace's comparison, made on first use, when
  // the kept scenarios are read back too; null when the parts that show it
  // could not be loaded.
  QWidget* compareWindow();

 public slots:
  void copyTable();
  void exportTable();
  void openCentreSchedule();
  void openPopupSchedule();
  // The pop-up menu's cell goes into the comparison, as its schedule
  // window would add it.
  void comparePopupCell();
  void showComparison();
  // Adds the scenario to the comparison and shows it in the Compare window;
  // one that cannot be worked out is told in a message.
  void addToComparison(const quorvane::ScheduleTerms& terms);
  // Opens the schedule window of a body cell, or says in the status line
  // why the cell has none. Inputs changed since the last build are built
  // first, once, so that the window and the grid show the same values.
  void openSchedule(quorvane::CellPos cell);

 private:
  void wire(const MainMenus& menus);
  void wireGrid();
  // The cell's schedule terms, first paid next month; refused ones are said
  // in the status line.
  std::optional<quorvane::CellTerms> termsOf(quorvane::CellPos cell);
  // The cells were written anew: why a cell of the last table had no
  // schedule no longer applies.
  void dropRefusal();

  SpreadGridView& grid_;
  Workspace& workspace_;
  WorkspaceMemory& memory_;
  SpreadTableDriver& driver_;
  StatusLine& status_;
  quorvane::RegionalSettings regional_;
  QWidget* window_;
  QPointer<QWidget> compare_;
  QList<class QAction*> tableActions_;
  class QAction* popupSchedule_ = nullptr;
  class QAction* popupCompare_ = nullptr;
  // The cell a context menu was asked for over, until the pop-up menu
  // shows; then the cell its schedule item opens.
  std::optional<quorvane::CellPos> pendingCell_;
  std::optional<quorvane::CellPos> popupCell_;
  QString refusalShown_;
};
