// SPDX-License-Identifier: MIT
#include "chartpane.h"

#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "appsettings.h"

// Holds a table and a chart in one widget and swaps the container around them, a splitter or a tab
// widget, which arrange builds anew for each change of placement. The two widgets live on across
// the swap. The placement is read from the application settings on construction and written back
// by setPlacement.
ChartPane::ChartPane(QWidget* table, QWidget* chart, QWidget* parent)
    : QWidget(parent), table_(table), chart_(chart), layout_(new QVBoxLayout(this)), placement_(rememberedPlacement()) {
  setObjectName(QStringLiteral("chartPane"));
  layout_->setContentsMargins(0, 0, 0, 0);
  arrange();
}

QString ChartPane::keyOf(Placement placement) {
  switch (placement) {
    case Placement::Below: return QStringLiteral("below");
    case Placement::Beside: return QStringLiteral("beside");
    case Placement::Tabs: return QStringLiteral("tabs");
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

std::optional<ChartPane::Placement> ChartPane::fromKey(const QString& key) {
  for (const Placement placement : {Placement::Below, Placement::Beside, Placement::Tabs}) {
    // Compares with the keys that keyOf writes, so the two directions agree; a new placement has
    // to be added to this list too.
    if (keyOf(placement) == key) return placement;
  }
  return std::nullopt;
}

// In the program's own settings file, so that File > Reset forgets it with
// everything else.
ChartPane::Placement ChartPane::rememberedPlacement() {
  return fromKey(AppSettings::chartPlacement()).value_or(Placement::Below);
}

QStringList ChartPane::captions() { return {tr("Below the table"), tr("Beside the table"), tr("On a tab")}; }

void ChartPane::setPlacement(Placement placement) {
  // Stored even when this pane already shows the placement, since another pane may have stored a
  // different one in the meantime.
  AppSettings::setChartPlacement(keyOf(placement));
  if (placement == placement_) return;
  placement_ = placement;
  arrange();
  // Receivers find the new arrangement in place, and setting the current placement again sends
  // nothing.
  emit placementChanged(placement);
}

// The two widgets move into a new holder before the old one goes, so that
// neither is deleted with it; the one that had the focus keeps it.
void ChartPane::arrange() {
  // Taken before the move, because a widget given a new parent is hidden and loses the focus.
  QWidget* focused = table_->hasFocus() ? table_ : chart_->hasFocus() ? chart_ : nullptr;
  QWidget* holder = nullptr;
  if (placement_ == Placement::Tabs) {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("chartTabs"));
    tabs->addTab(table_, tr("&Table"));
    tabs->addTab(chart_, tr("Cha&rt"));
    holder = tabs;
  } else {
    auto* splitter = new QSplitter(placement_ == Placement::Below ? Qt::Vertical : Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("chartSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(table_);
    splitter->addWidget(chart_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    holder = splitter;
  }
  // Null on the first call, from the constructor, when there is no old container to drop.
  if (holder_) {
    layout_->removeWidget(holder_);
    delete holder_;
  }
  holder_ = holder;
  layout_->addWidget(holder_);
  table_->show();
  chart_->show();
  if (focused) focused->setFocus();
}
