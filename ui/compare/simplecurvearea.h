// SPDX-License-Identifier: MIT
#pragma once
// Balance curves in plain QPainter lines: the months across from the
// earliest first payment to the latest payoff, the balance up from 0 to the
// largest loan, a legend of the curves' labels in their colours.

#include "balancecurvearea.h"
#include "scheduleformatter.h"

class SimpleCurveArea : public BalanceCurveArea {
  Q_OBJECT

 public:
  SimpleCurveArea(const quorvane::RegionalSettings& regional, const QLocale& locale, QWidget* parent = nullptr);

  void setCurves(const QList<BalanceCurve>& curves) override;
  const QList<BalanceCurve>& curves() const { return curves_; }
  // The colour of the curve at `index`, readable on the window's palette.
  static QColor colour(int index);

  QSize sizeHint() const override { return {480, 220}; }
  QSize minimumSizeHint() const override { return {200, 120}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void describe();

  quorvane::ScheduleFormatter formatter_;
  QLocale locale_;
  QList<BalanceCurve> curves_;
};
