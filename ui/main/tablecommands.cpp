// SPDX-License-Identifier: MIT
#include "tablecommands.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QMenu>
#include <QShortcut>

#include "announcer.h"
#include "builttable.h"
#include "deferredparts.h"
#include "eventguard.h"
#include "mainmenus.h"
#include "messageservice.h"
#include "scheduleerror.h"
#include "spreadgridview.h"
#include "spreadtabledriver.h"
#include "statusline.h"
#include "tablewriter.h"
#include "workspace.h"
#include "workspacememory.h"

using quorvane::CellPos;
using quorvane::CellTerms;

TableCommands::TableCommands(const MainMenus& menus, SpreadGridView& grid, Workspace& workspace,
                             WorkspaceMemory& memory, SpreadTableDriver& driver, StatusLine& status,
                             const quorvane::RegionalSettings& regional, QWidget* window)
    : QObject(window),
      grid_(grid),
      workspace_(workspace),
      memory_(memory),
      driver_(driver),
      status_(status),
      regional_(regional),
      window_(window) {
  setObjectName(QStringLiteral("tableCommands"));
  wire(menus);
  connect(&workspace_.table(), &BuiltTable::changed, this, &TableCommands::dropRefusal);
  wireGrid();
}

// As the window's other commands: queued, so that the menu has closed
// before a window or dialog opens, and guarded.
void TableCommands::wire(const MainMenus& menus) {
  const auto command = [this](QAction* action, void (TableCommands::*slot)()) {
    connect(action, &QAction::triggered, this, EventGuard::guarded(this, slot), Qt::QueuedConnection);
  };
  command(menus.copyTableAction(), &TableCommands::copyTable);
  command(menus.exportTableAction(), &TableCommands::exportTable);
  command(menus.scheduleAction(), &TableCommands::openCentreSchedule);
  command(menus.popupScheduleAction(), &TableCommands::openPopupSchedule);
  command(menus.popupCompareAction(), &TableCommands::comparePopupCell);
  command(menus.compareAction(), &TableCommands::showComparison);
  tableActions_ = {menus.copyTableAction(), menus.exportTableAction()};
  popupSchedule_ = menus.popupScheduleAction();
  popupCompare_ = menus.popupCompareAction();
  // Ctrl+C copies the table only from the grid; in an input it copies the
  // input's text as always.
  auto* copyKey = new QShortcut(QKeySequence::Copy, &grid_, nullptr, nullptr, Qt::WidgetShortcut);
  copyKey->setObjectName(QStringLiteral("gridCopyShortcut"));
  connect(copyKey, &QShortcut::activated, menus.copyTableAction(), &QAction::trigger);
  connect(menus.popupMenu(), &QMenu::aboutToShow, this, [this] {
    popupCell_ = std::exchange(pendingCell_, std::nullopt);
    popupSchedule_->setEnabled(popupCell_.has_value());
    popupCompare_->setEnabled(popupCell_.has_value());
  });
}

// A refusal is about a cell of the table it was given for; any later
// message stays.
void TableCommands::dropRefusal() {
  if (!refusalShown_.isEmpty() && status_.text() == refusalShown_) status_.setText(QString());
  refusalShown_.clear();
}

// Reached from MainWindow::enablePrint after a finished build.
void TableCommands::tableBuilt() {
  for (QAction* action : tableActions_) action->setEnabled(true);
}

// Enter or a double-click opens the cell's schedule once the key or the
// clicks have been handled, from the event loop rather than inside the
// handler. A context menu over the grid remembers its cell for the pop-up
// menu, which the main window opens as the event travels on.
void TableCommands::wireGrid() {
  connect(&grid_, &SpreadGridView::openRequested, this, [this](int col, int row) {
    const CellPos cell{col, row};
    QMetaObject::invokeMethod(this, EventGuard::guarded(this, [this, cell] { openSchedule(cell); }),
                              Qt::QueuedConnection);
  });
  connect(&grid_, &SpreadGridView::menuRequested, this, [this](int col, int row) {
    pendingCell_.reset();
    if (col > 0 && row > 0) pendingCell_ = CellPos{col, row};
  });
}

QList<QStringList> TableCommands::gridTexts() const {
  QList<QStringList> rows;
  for (int row = 0; row < quorvane::SpreadGrid::kRows; ++row) {
    QStringList cells;
    for (int col = 0; col < quorvane::SpreadGrid::kCols; ++col) {
      cells << QString::fromStdString(workspace_.table().document().cell(col, row)).trimmed();
    }
    rows << cells;
  }
  return rows;
}

// Both build first, as printing does, so that what was typed is what is
// copied, and a value leaving its input would refuse stops them.
void TableCommands::copyTable() {
  if (driver_.build()) DeferredParts::get().copyTable(gridTexts(), 1);
}

// The same CSV as quorvane-table --format csv writes.
void TableCommands::exportTable() {
  if (!driver_.build()) return;
  const QString saved = DeferredParts::get().exportFile(
      window_, QStringLiteral("table.csv"),
      quorvane::TableWriter::write(workspace_.table().document().grid(), quorvane::TableFormat::Csv));
  if (!saved.isEmpty()) status_.setText(tr("Saved the table to %1").arg(QDir::toNativeSeparators(saved)));
}

void TableCommands::openCentreSchedule() { openSchedule(quorvane::SpreadGrid::kCentre); }

void TableCommands::openPopupSchedule() {
  if (popupCell_) openSchedule(*popupCell_);
}

// The table is built first when the inputs changed since the last build,
// so that the schedule is the cell's as the grid shows it.
std::optional<CellTerms> TableCommands::termsOf(CellPos cell) {
  if (!driver_.build()) return std::nullopt;
  CellTerms found = quorvane::cellTerms(workspace_.table().document(), cell);
  if (found.refused()) {
    refusalShown_ = refusalText(found.refusal);
    status_.setText(refusalShown_);
    // Said where the user is, too: the status line is out of a screen
    // reader's way.
    Announcer::announce(window_, refusalShown_);
    return std::nullopt;
  }
  const QDate next = QDate::currentDate().addMonths(1);
  found.terms.firstMonth = {next.year(), next.month()};
  return found;
}

QWidget* TableCommands::compareWindow() {
  if (!compare_) {
    memory_.restoreComparison();
    compare_ = DeferredParts::get().makeCompareWindow(*window_, workspace_, regional_);
  }
  return compare_;
}

void TableCommands::comparePopupCell() {
  if (!popupCell_) return;
  if (const auto found = termsOf(*popupCell_)) addToComparison(found->terms);
}

void TableCommands::showComparison() {
  if (QWidget* compare = compareWindow()) DeferredParts::get().showComparison(*compare, std::nullopt);
}

// The kept scenarios come first, before the new one.
void TableCommands::addToComparison(const quorvane::ScheduleTerms& terms) {
  QWidget* compare = compareWindow();
  if (!compare) return;
  try {
    workspace_.addScenario(terms);
  } catch (const quorvane::ScheduleError& error) {
    MessageService::information(tr("This scenario cannot be compared: %1.").arg(QString::fromUtf8(error.what())),
                                compare);
    return;
  }
  DeferredParts::get().showComparison(*compare, workspace_.comparison().count() - 1);
}

void TableCommands::openSchedule(CellPos cell) {
  const std::optional<CellTerms> found = termsOf(cell);
  if (!found) return;
  DeferredParts::get().openSchedule(
      *window_, workspace_, *found, regional_,
      [this](const quorvane::ScheduleTerms& terms) { EventGuard::run(this, [&] { addToComparison(terms); }); });
}

QString TableCommands::refusalText(CellTerms::Refusal refusal) {
  using Refusal = CellTerms::Refusal;
  // There is no default case, so a compiler can warn when a new refusal lacks a text. None leaves
  // the switch and yields an empty string.
  switch (refusal) {
    case Refusal::None: break;
    case Refusal::NotBodyCell: return tr("Only the cells inside the table have a payment schedule.");
    case Refusal::NoLoan: return tr("This cell has no payment schedule: its loan amount is 0 or less.");
    case Refusal::NoPayment: return tr("This cell has no payment schedule: its payment is 0.00 or less.");
    case Refusal::NoTerm: return tr("This cell has no payment schedule: its term is 0 years.");
    case Refusal::NeverRepays: return tr("This cell has no payment schedule: its payment never repays the loan.");
    case Refusal::TooLong: return tr("This cell has no payment schedule: its term is longer than 999 years.");
    case Refusal::TooLarge:
      return tr("This cell has no payment schedule: its amounts are too large to be worked out to the cent.");
  }
  return {};
}
