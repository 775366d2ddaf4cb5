// SPDX-License-Identifier: MIT
#pragma once
// A horizontal strip of a report: its kind says where the report places it,
// its items are drawn relative to its top left.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "reportitem.h"

class ReportBand {
 public:
  enum class Kind { Title, PageHeader, Detail, PageFooter };
  // Called just before the band is laid out; clearing printBand skips it.
  using BeforePrintHandler = std::function<void(ReportBand& band, bool& printBand)>;

  ReportBand(Kind kind, qreal height) : kind_(kind), height_(height) {}
  ReportBand(const ReportBand&) = delete;
  ReportBand& operator=(const ReportBand&) = delete;

  Kind bandKind() const { return kind_; }
  qreal height() const { return height_; }
  void setHeight(qreal height) { height_ = height; }

  // The band owns its items; the returned pointer stays valid as long as
  // the band lives.
  template <class Item, class... Args>
  Item* add(Args&&... args) {
    auto item = std::make_unique<Item>(std::forward<Args>(args)...);
    Item* raw = item.get();
    items_.push_back(std::move(item));
    return raw;
  }
  const std::vector<std::unique_ptr<ReportItem>>& items() const { return items_; }

  void setBeforePrint(BeforePrintHandler handler) { beforePrint_ = std::move(handler); }
  // Runs the BeforePrint handler and answers whether the band prints.
  bool beforePrint();

  // Draws the items with the band's top left at (0, top) of the page.
  void paint(QPainter& painter, qreal top, const ReportRun& run) const;

 private:
  Kind kind_;
  qreal height_;
  std::vector<std::unique_ptr<ReportItem>> items_;
  BeforePrintHandler beforePrint_;
};
