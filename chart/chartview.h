// SPDX-License-Identifier: MIT
#pragma once
// A chart on screen: the renderer in the view's palette and font, and the
// readout of the month under the pointer, which the arrow keys, Home and
// End move as well. For a screen reader it is a chart whose description is
// the readout while there is one, told as it changes, and else the chart's
// description; the figures month by month are in the table beside it.

#include <QWidget>
#include <optional>

#include "chartrenderer.h"

class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);

  // Shows the data; the description tells a screen reader what it shows.
  // The data is taken, not copied: a long schedule's curves are large.
  void setChart(ChartData data, const ChartFormat& format, const QString& description);
  const ChartRenderer& renderer() const { return renderer_; }
  // The chart in a few sentences, as set, whatever the readout says.
  QString description() const { return description_; }
  // The month the readout shows (a month ordinal), none without one.
  std::optional<int> readoutMonth() const { return readoutMonth_; }
  void setReadoutMonth(std::optional<int> month);
  // What the readout says; empty without one.
  QString readoutText() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void readoutChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void restyle();
  void describe();

  ChartRenderer renderer_;
  std::optional<int> readoutMonth_;
  QString description_;
};
