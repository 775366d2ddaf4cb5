// SPDX-License-Identifier: MIT
#pragma once
// A table and its chart together: the chart below the table or beside it in
// a splitter, or the two on tabs. The user's choice is kept with AppSettings
// and taken by every pane that opens after it.

#include <QStringList>
#include <QWidget>
#include <optional>

class QSplitter;
class QTabWidget;
class QVBoxLayout;

class ChartPane : public QWidget {
  Q_OBJECT

 public:
  enum class Placement { Below, Beside, Tabs };
  static inline const QString kSettingsKey = QStringLiteral("scheduleWindow/chartPlacement");

  // Takes both widgets over and lays them out as last chosen.
  ChartPane(QWidget* table, QWidget* chart, QWidget* parent = nullptr);

  Placement placement() const { return placement_; }
  // Lays the two out anew and remembers the choice.
  void setPlacement(Placement placement);

  // The remembered choice; Below when there is none or it is not one.
  static Placement rememberedPlacement();
  // The setting's text of a placement and back.
  static QString keyOf(Placement placement);
  static std::optional<Placement> fromKey(const QString& key);
  // The captions a chooser offers, in enumerator order.
  static QStringList captions();

 signals:
  void placementChanged(ChartPane::Placement placement);

 private:
  void arrange();

  QWidget* table_;
  QWidget* chart_;
  QVBoxLayout* layout_;
  QWidget* holder_ = nullptr;
  Placement placement_;
};
