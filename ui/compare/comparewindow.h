// SPDX-License-Identifier: MIT
#pragma once
// The Compare window: the workspace's comparison, the scenarios added from
// schedule windows and the grid, side by side in columns, and their balance
// curves in one chart. Whoever wires the windows makes it and keeps it;
// closing it hides it, and the scenarios stay in the workspace.

#include <QLocale>
#include <QWidget>

#include "chartformat.h"
#include "regionalsettings.h"
#include "scheduleterms.h"

class QAction;
class QTableView;
class ChartView;
class CompareModel;
class ElidedLabel;
class Workspace;

class CompareWindow : public QWidget {
  Q_OBJECT

 public:
  CompareWindow(Workspace& workspace, const quorvane::RegionalSettings& regional, const QLocale& locale = QLocale(),
                QWidget* parent = nullptr);
  ~CompareWindow() override;

  CompareModel* model() const { return model_; }
  // The selected scenario's column, or -1.
  int currentColumn() const;
  void selectColumn(int column);

 public slots:
  // Shows the window with the scenario of that column selected.
  void showScenario(int column);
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
  void buildCommands(class QHBoxLayout* layout);
  void scenariosChanged();
  void fitTableToWorkArea();
  void updateCommands();
  void fitRows();
  void moveBy(int step);

  Workspace& workspace_;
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
};
