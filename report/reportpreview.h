// SPDX-License-Identifier: MIT
#pragma once
// The page view of a report preview: one held page at a time on a grey
// desk, at a fixed zoom or fitted to the view. Changing the page scrolls
// back to the top left. Keys are left to the window around it, which decides
// how paging and scrolling are bound.

#include <QAbstractScrollArea>

class ReportPrinter;

class ReportPreview : public QAbstractScrollArea {
  Q_OBJECT

 public:
  enum class ZoomMode { Fixed, WholePage, PageWidth };

  explicit ReportPreview(QWidget* parent = nullptr);

  // The pages to show (not owned); nullptr shows an empty desk.
  void setPrinter(ReportPrinter* printer);
  ReportPrinter* printer() const { return printer_; }
  int pageCount() const;

  // 1-based. A value outside 1..pageCount() is ignored.
  int pageNumber() const { return pageNumber_; }
  void setPageNumber(int pageNumber);

  // Percent of actual size; in the fitted modes the zoom they arrived at.
  int zoom() const;
  // Fixed zoom; 100 shows the page at actual size.
  void setZoom(int percent);
  void zoomToFit();
  void zoomToWidth();
  ZoomMode mode() const { return mode_; }

  // Gap between the page and the edges of the desk, in pixels.
  static constexpr int kDeskMargin = 10;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // Pixels per layout unit at the current zoom.
  qreal scale() const;
  qreal actualSizeScale() const;
  QSizeF pageSize() const;
  // The page at the current zoom with the margins around it.
  QSize deskSize() const;
  void updateScrollRanges();
  QRect pageRect() const;

  ReportPrinter* printer_ = nullptr;
  int pageNumber_ = 1;
  ZoomMode mode_ = ZoomMode::Fixed;
  int percent_ = 100;
};
