// SPDX-License-Identifier: MIT
#pragma once
// Draws a chart with QPainter onto any device: the view on screen, a printed
// page, an SVG or PNG file. The balance curves come on top, over a time axis
// of dates; below them, for a single schedule, the interest and principal of
// each loan year as stacked bars on the same time axis. Each panel has its
// caption and legend; amounts on the axes are in the currency notation.
// The readout of one month can be drawn over it.

#include <QCoreApplication>
#include <QPolygonF>
#include <QRectF>
#include <optional>

#include "chartaxis.h"
#include "chartdata.h"
#include "chartformat.h"
#include "chartstyle.h"

class QFontMetricsF;
class QPainter;
class QPaintDevice;

class ChartRenderer {
  Q_DECLARE_TR_FUNCTIONS(ChartRenderer)

 public:
  // Where everything goes in an area, worked out for the fonts on a device.
  struct Layout {
    QRectF area;
    QRectF title;  // empty without a title
    QRectF balanceHeader;
    QRectF balancePlot;
    QRectF barsHeader;  // the bars' are empty without yearly bars
    QRectF barsPlot;
    AmountAxis balanceAxis;
    AmountAxis barsAxis;
    TimeAxis timeAxis;
  };

  ChartRenderer() = default;
  ChartRenderer(ChartData data, ChartFormat format, ChartStyle style);

  const ChartData& data() const { return data_; }
  const ChartFormat& format() const { return format_; }
  const ChartStyle& style() const { return style_; }

  // device: whose font metrics lay the texts out; none takes the screen's.
  Layout layOut(const QRectF& area, QPaintDevice* device = nullptr) const;
  // Paints the whole area, background included, and the readout of
  // readoutMonth (a month ordinal) when given.
  void paint(QPainter& painter, const QRectF& area, std::optional<int> readoutMonth = {}) const;
  // The month nearest to a point over the plots' width; none outside them
  // or without data.
  std::optional<int> monthAt(const Layout& layout, const QPointF& point) const;
  // The readout of a month clamped to the chart's payments.
  int clampedMonth(int month) const;

  // Captions of the two panels and of the bars' legend.
  static QString balanceCaption() { return tr("Balance over time"); }
  static QString barsCaption() { return tr("Paid in each loan year"); }

 private:
  struct LegendEntry {
    QString text;
    QColor colour;
    Qt::PenStyle dash = Qt::SolidLine;
    bool filled = false;  // a bar's square rather than a curve's line
    bool caption = false;
  };

  std::vector<LegendEntry> balanceLegend() const;
  std::vector<LegendEntry> barsLegend() const;
  // Lays the entries out in lines over width; returns their positions
  // relative to the header's top left and the height they need.
  std::vector<QPointF> flow(const std::vector<LegendEntry>& entries, qreal width, QPaintDevice* device,
                            qreal* height) const;
  qreal entryWidth(const LegendEntry& entry, QPaintDevice* device) const;

  // The lowest and highest balance, and the bars' extent, zero included.
  std::pair<double, double> balanceRange() const;
  std::pair<double, double> barsRange() const;
  qreal labelWidth(const AmountAxis& axis, const QFontMetricsF& metrics) const;

  void paintHeader(QPainter& painter, const QRectF& header, const std::vector<LegendEntry>& entries) const;
  void paintAmountAxis(QPainter& painter, const QRectF& plot, const AmountAxis& axis) const;
  void paintTimeAxis(QPainter& painter, const QRectF& plot, const TimeAxis& axis) const;
  QPolygonF curveLine(const BalanceCurve& curve, const Layout& layout, qreal pixelsPerUnit) const;
  void paintCurves(QPainter& painter, const Layout& layout) const;
  void paintBars(QPainter& painter, const Layout& layout) const;
  void paintMarks(QPainter& painter, const Layout& layout) const;
  void paintReadout(QPainter& painter, const Layout& layout, int month) const;
  void paintReadoutBox(QPainter& painter, const Layout& layout, int month, qreal x) const;
  void paintTitle(QPainter& painter, const QRectF& area) const;
  void paintEmpty(QPainter& painter, const QRectF& area) const;

  QFont titleFont() const;
  QFont captionFont() const;

  ChartData data_;
  ChartFormat format_;
  ChartStyle style_ = ChartStyle::paper();
};
