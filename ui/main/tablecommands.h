// SPDX-License-Identifier: MIT
#pragma once
// The main window's commands on the table as a whole and on one of its
// cells: Copy Table, Export Table, and the payment schedule of a body cell,
// opened by Enter or a double-click on the cell, from the pop-up menu for
// the cell it was opened over (the current cell from the keyboard), or from
// the File menu for the centre cell. All of them read the table document.

#include <QObject>
#include <QStringList>
#include <optional>

#include "cellterms.h"
#include "regionalsettings.h"

class BuiltTable;
class MainMenus;
class SpreadGridView;
class SpreadTableDriver;
class StatusLine;
class QWidget;

class TableCommands : public QObject {
  Q_OBJECT

 public:
  TableCommands(const MainMenus& menus, SpreadGridView& grid, const BuiltTable& table, SpreadTableDriver& driver,
                StatusLine& status, const quorvane::RegionalSettings& regional, QWidget* window);

  // A table was built: from now on it can be copied and exported.
  void tableBuilt();

  // The table's 12 rows of 8 texts, without their padding.
  QList<QStringList> gridTexts() const;
  // Why a cell opens no schedule, in one sentence for the status line.
  static QString refusalText(quorvane::CellTerms::Refusal refusal);

 public slots:
  void copyTable();
  void exportTable();
  void openCentreSchedule();
  void openPopupSchedule();
  // The pop-up menu's cell goes into the Compare window, as its schedule
  // window would add it.
  void comparePopupCell();
  void showComparison();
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
  const BuiltTable& table_;
  SpreadTableDriver& driver_;
  StatusLine& status_;
  quorvane::RegionalSettings regional_;
  QWidget* window_;
  QList<class QAction*> tableActions_;
  class QAction* popupSchedule_ = nullptr;
  class QAction* popupCompare_ = nullptr;
  // The cell a context menu was asked for over, until the pop-up menu
  // shows; then the cell its schedule item opens.
  std::optional<quorvane::CellPos> pendingCell_;
  std::optional<quorvane::CellPos> popupCell_;
  QString refusalShown_;
};
