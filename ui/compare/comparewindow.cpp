// SPDX-License-Identifier: MIT
#include "comparewindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "announcer.h"
#include "appsettings.h"
#include "chartdata.h"
#include "chartdescription.h"
#include "chartformat.h"
#include "chartview.h"
#include "commandbutton.h"
#include "commandbuttonaccessible.h"
#include "comparemodel.h"
#include "desktopscale.h"
#include "elidedlabel.h"
#include "eventguard.h"
#include "exportfile.h"
#include "monthformat.h"
#include "plaincomparison.h"
#include "tableclipboard.h"
#include "windowcascade.h"
#include "windowgeometry.h"
#include "workspace.h"

namespace {

// A plain widget is a pane to assistive technology; this one is a window of
// the program, as the schedule window (a main window) is.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("CompareWindow") || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

CompareWindow::CompareWindow(Workspace& workspace, const quorvane::RegionalSettings& regional, const QLocale& locale,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), workspace_(workspace), regional_(regional) {
  static const bool accessibleInstalled = (QAccessible::installFactory(windowAccessible), true);
  Q_UNUSED(accessibleInstalled);
  setObjectName(QStringLiteral("compareWindow"));
  setWindowTitle(tr("Compare Scenarios - Quorvane"));
  model_ = new CompareModel(workspace_, regional_, locale, this);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("compareTable"));
  table_->setModel(model_);
  table_->setAccessibleName(tr("Scenarios"));
  table_->setSelectionBehavior(QAbstractItemView::SelectColumns);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes on to the chart and the buttons, as in the schedule window;
  // the arrows move between the scenarios.
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  curves_ = new ChartView(this);
  curves_->setObjectName(QStringLiteral("balanceCurves"));
  curves_->setAccessibleName(tr("Balance curves"));
  chartFormat_ = ChartFormat(regional_, locale, MonthFormat::of(locale));

  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setObjectName(QStringLiteral("compareSplitter"));
  splitter->addWidget(table_);
  splitter->addWidget(curves_);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  auto* commands = new QHBoxLayout;
  buildCommands(commands);
  layout->addLayout(commands);
  // Where an export went, as the schedule window says it.
  statusLabel_ = new ElidedLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusLabel"));
  statusLabel_->hide();
  layout->addWidget(statusLabel_);

  connect(model_, &CompareModel::scenariosChanged, this, &CompareWindow::scenariosChanged);
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CompareWindow::updateCommands);
  scenariosChanged();
  resize(DesktopScale::bounded(QSize(760, 640), this));
  if (!WindowGeometry::keep(this, QStringLiteral("compareWindow")) && parent) WindowCascade::place(*this, *parent);
}

// Where the work area is lower than the window with every line of the
// table, the table scrolls instead: it keeps its header and three lines.
void CompareWindow::fitTableToWorkArea() {
  const int excess = minimumSizeHint().height() - DesktopScale::workArea(this).height();
  if (excess <= 0) return;
  const int threeLines = table_->horizontalHeader()->sizeHint().height() +
                         3 * table_->verticalHeader()->defaultSectionSize() + 2 * table_->frameWidth() +
                         table_->horizontalScrollBar()->sizeHint().height();
  table_->setMinimumHeight(std::max(threeLines, table_->minimumHeight() - excess));
  // The splitter and the window take the new minimum at once, before the
  // window is sized, rather than from the event loop.
  if (auto* splitter = qobject_cast<QSplitter*>(table_->parentWidget())) splitter->refresh();
  layout()->invalidate();
  layout()->activate();
}

// Whether the window is open is kept too, so that the next start opens it.
void CompareWindow::showEvent(QShowEvent* event) {
  AppSettings::setValue(QStringLiteral("compareWindow/open"), true);
  QWidget::showEvent(event);
}

// When the program ends, Qt closes this window after the main window; that
// close is not the user's, and the next start opens the window again.
void CompareWindow::closeEvent(QCloseEvent* event) {
  if (!parentWidget() || parentWidget()->isVisible()) {
    AppSettings::setValue(QStringLiteral("compareWindow/open"), false);
  }
  QWidget::closeEvent(event);
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::buildCommands(QHBoxLayout* layout) {
  const struct {
    const char* name;
    QString caption;
    QKeySequence key;
    void (CompareWindow::*slot)();
  } commands[] = {
      {"moveLeftAction", tr("Move &Left"), QKeySequence(Qt::CTRL | Qt::Key_Left), &CompareWindow::moveLeft},
      {"moveRightAction", tr("Move &Right"), QKeySequence(Qt::CTRL | Qt::Key_Right), &CompareWindow::moveRight},
      {"removeAction", tr("Re&move"), QKeySequence::Delete, &CompareWindow::removeScenario},
      {"copyAction", tr("&Copy"), QKeySequence::Copy, &CompareWindow::copyComparison},
      {"exportAction", tr("E&xport CSV..."), QKeySequence(Qt::CTRL | Qt::Key_E), &CompareWindow::exportCsv},
      {"closeAction", tr("Cl&ose"), QKeySequence(Qt::Key_Escape), &CompareWindow::closeWindow},
  };
  CommandButtonAccessible::install();
  for (const auto& command : commands) {
    QAction* action = CommandButton::addCommand(this, command.name, command.caption, command.key, command.slot);
    // A tool button would show the action's icon text, which drops the
    // mnemonic and the ellipsis of a command that opens a dialog.
    auto* button = new CommandButton(action, this);
    button->setObjectName(
        QString::fromLatin1(command.name).replace(QStringLiteral("Action"), QStringLiteral("Button")));
    if (command.slot == &CompareWindow::closeWindow) layout->addStretch(1);
    layout->addWidget(button);
  }
  leftAction_ = findChild<QAction*>(QStringLiteral("moveLeftAction"));
  rightAction_ = findChild<QAction*>(QStringLiteral("moveRightAction"));
  removeAction_ = findChild<QAction*>(QStringLiteral("removeAction"));
  tableActions_ = {findChild<QAction*>(QStringLiteral("copyAction")),
                   findChild<QAction*>(QStringLiteral("exportAction"))};
}

int CompareWindow::currentColumn() const {
  const QModelIndexList columns = table_->selectionModel()->selectedColumns();
  return columns.isEmpty() ? -1 : columns.constFirst().column();
}

void CompareWindow::selectColumn(int column) {
  if (column < 0 || column >= model_->columnCount()) return;
  table_->selectColumn(column);
  table_->scrollTo(model_->index(0, column));
}

void CompareWindow::showScenario(int column) {
  showWindow();
  selectColumn(column);
}

void CompareWindow::showWindow() {
  show();
  raise();
  activateWindow();
}

void CompareWindow::removeScenario() {
  const int column = currentColumn();
  if (column < 0) return;
  const QString removed = model_->scenarioName(column);
  workspace_.removeScenario(column);
  selectColumn(std::min(column, model_->columnCount() - 1));
  Announcer::announce(this, removedText(removed, model_->columnCount()));
}

// The scenarios after it are numbered anew, so what is left is told too.
QString CompareWindow::removedText(const QString& removed, int left) {
  if (left == 0) return tr("Removed %1; no scenarios left").arg(removed);
  if (left == 1) return tr("Removed %1; 1 scenario left").arg(removed);
  return tr("Removed %1; %2 scenarios left").arg(removed).arg(left);
}

void CompareWindow::moveBy(int step) {
  const int column = currentColumn();
  const int to = column + step;
  if (column < 0 || to < 0 || to >= model_->columnCount()) return;
  workspace_.moveScenario(column, to);
  selectColumn(to);
}

void CompareWindow::moveLeft() { moveBy(-1); }
void CompareWindow::moveRight() { moveBy(1); }

void CompareWindow::copyComparison() {
  if (model_->columnCount() > 0) TableClipboard::copy(model_->texts(), 1);
}

// The same CSV as quorvane-table --compare --format csv writes.
void CompareWindow::exportCsv() {
  if (model_->columnCount() == 0) return;
  const QString saved =
      ExportFile::save(this, QStringLiteral("comparison.csv"), quorvane::PlainComparison::csv(model_->comparison()));
  if (saved.isEmpty()) return;
  statusLabel_->setFullText(tr("Saved the comparison to %1").arg(QDir::toNativeSeparators(saved)));
  statusLabel_->show();
}

void CompareWindow::closeWindow() { close(); }

void CompareWindow::scenariosChanged() {
  std::vector<BalanceCurve> curves;
  const quorvane::ScenarioComparison& comparison = model_->comparison();
  const QStringList labels = model_->curveLabels();
  for (int i = 0; i < comparison.count(); ++i) {
    curves.push_back(BalanceCurve::fromSchedule(comparison.schedule(i), labels.value(i)));
  }
  ChartData data = ChartData::comparison(std::move(curves));
  const QString description = ChartDescription::of(data, chartFormat_);
  curves_->setChart(std::move(data), chartFormat_, description);
  table_->resizeColumnsToContents();
  fitRows();
  updateCommands();
}

// Every figure stays in sight, under the header as tall as the scenarios'
// names make it and above the scroll bar that many scenarios need; the
// chart takes what room is left.
void CompareWindow::fitRows() {
  const QStyle* style = table_->style();
  const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_->horizontalScrollBar());
  table_->setMinimumHeight(
      std::max(table_->horizontalHeader()->sizeHint().height(), table_->horizontalHeader()->minimumSectionSize()) +
      CompareModel::kLines * table_->verticalHeader()->defaultSectionSize() + 2 * table_->frameWidth() + scrollBar + 2);
  fitTableToWorkArea();
}

void CompareWindow::updateCommands() {
  const int column = currentColumn();
  removeAction_->setEnabled(column >= 0);
  leftAction_->setEnabled(column > 0);
  rightAction_->setEnabled(column >= 0 && column + 1 < model_->columnCount());
  for (QAction* action : tableActions_) action->setEnabled(model_->columnCount() > 0);
}
