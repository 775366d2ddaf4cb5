// SPDX-License-Identifier: MIT
#pragma once
// "Page n of m" on a report band. A band report learns its page count only
// once all pages are laid out, so the count is set from a first run.

#include <QCoreApplication>

#include "reportlabel.h"

class PageNumberLabel : public ReportLabel {
  Q_DECLARE_TR_FUNCTIONS(PageNumberLabel)

 public:
  using ReportLabel::ReportLabel;

  void setPageCount(int count) { pageCount_ = count; }

 protected:
  QString printedText(const ReportRun& run) const override;

 private:
  int pageCount_ = 1;
};
