// SPDX-License-Identifier: MIT
#pragma once
// The Compare window: the scenarios added from schedule windows and the
// grid, side by side in columns, and their balance curves in one chart.
// One window serves the whole program; closing it hides it and keeps the
// scenarios.

#include <QLocale>
#include <QPointer>
#include <QWidget>

#include "chartformat.h"
#include "regionalsettings.h"
#include "scheduleterms.h"

class QAction;
class QTableView;
class ChartView;
class CompareModel;
class ElidedLabel;

class CompareWindow : public QWidget {
  Q_OBJECT

 public:
  CompareWindow(const quorvane::RegionalSettings& regional, const QLocale& locale = QLocale(),
                QWidget* parent = nullptr);
  ~CompareWindow() override;

  // The program's Compare window, made on first use as a window of parent.
  static CompareWindow* shared(const quorvane::RegionalSettings& regional, QWidget* parent);
  // The program's Compare window if it has been made, or nullptr.
  static CompareWindow* existing();

  CompareModel* model() const { return model_; }
  // The selected scenario's column, or -1.
  int currentColumn() const;
  void selectColumn(int column);

 public slots:
  // Adds the scenario and shows the window with it selected; a scenario
  // that cannot be worked out is told in a message.
  void addScenario(const quorvane::ScheduleTerms& terms);
  void showWindow();
  void removeScenario();
  void moveLeft();
  void moveRight();
  // The table as shown, as tab-separated text and as an HTML table.
  void copyComparison();
  void exportCsv();
  void closeWindow();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  static QString removedText(const QString& removed, int left);
  void restoreScenarios();
  void buildCommands(class QHBoxLayout* layout);
  void scenariosChanged();
  void fitTableToWorkArea();
  void updateCommands();
  void fitRows();
  void moveBy(int step);

  quorvane::RegionalSettings regional_;
  CompareModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  ChartView* curves_ = nullptr;
  ElidedLabel* statusLabel_ = nullptr;
  ChartFormat chartFormat_;
  QAction* removeAction_ = nullptr;
  QAction* leftAction_ = nullptr;
  QAction* rightAction_ = nullptr;
  QList<QAction*> tableActions_;
  static QPointer<CompareWindow> shared_;
};
