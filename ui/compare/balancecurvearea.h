// SPDX-License-Identifier: MIT
#pragma once
// Where the Compare window draws its scenarios' balance curves: any widget
// that takes a list of labelled curves. create() makes the one the window
// uses, so that another renderer replaces it in one place.

#include <QList>
#include <QLocale>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "regionalsettings.h"
#include "yearmonth.h"

struct BalanceCurve {
  QString label;
  quorvane::YearMonth firstMonth;
  // The balance before the first payment, then after each payment.
  std::vector<std::int64_t> balanceCents;
};

class BalanceCurveArea : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  virtual void setCurves(const QList<BalanceCurve>& curves) = 0;

  static BalanceCurveArea* create(const quorvane::RegionalSettings& regional, const QLocale& locale, QWidget* parent);
};
