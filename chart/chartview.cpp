// SPDX-License-Identifier: MIT
#include "chartview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "announcer.h"
#include "chartreadout.h"

namespace {

// A chart, named and described as the view sets it.
class ChartViewAccessible : public QAccessibleWidget {
 public:
  explicit ChartViewAccessible(ChartView* view) : QAccessibleWidget(view, QAccessible::Chart) {}

  static QAccessibleInterface* create(const QString& className, QObject* object) {
    auto* view = qobject_cast<ChartView*>(object);
    // Qt tries the factory with the class names up the object's inheritance chain; a null result
    // leaves other names and objects to the other factories.
    if (!view || className != QLatin1String("ChartView")) return nullptr;
    return new ChartViewAccessible(view);
  }
};

}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  // The static initialiser runs once per process, so further views do not install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(&ChartViewAccessible::create);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("chartView"));
  // Without tracking, Qt sends move events only while a button is held, and the readout would not
  // follow a hovering mouse.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Balance chart"));
  restyle();
}

void ChartView::setChart(ChartData data, const ChartFormat& format, const QString& description) {
  renderer_ = ChartRenderer(std::move(data), format, ChartStyle::fromPalette(palette(), font()));
  description_ = description;
  // An open readout survives new data, moved into the new range, or closes if the chart is now
  // empty. The signal below goes out even for an unchanged month, as its amounts may differ.
  if (readoutMonth_) {
    readoutMonth_ = renderer_.data().isEmpty() ? std::nullopt : std::optional(renderer_.clampedMonth(*readoutMonth_));
  }
  describe();
  update();
  emit readoutChanged();
}

void ChartView::restyle() {
  renderer_ = ChartRenderer(renderer_.data(), renderer_.format(), ChartStyle::fromPalette(palette(), font()));
  update();
}

void ChartView::setReadoutMonth(std::optional<int> month) {
  // Clamping comes before the comparison, so a step past either end yields the month already shown
  // and returns without a repaint or signal.
  if (month && !renderer_.data().isEmpty()) month = renderer_.clampedMonth(*month);
  if (renderer_.data().isEmpty()) month.reset();
  if (month == readoutMonth_) return;
  readoutMonth_ = month;
  describe();
  update();
  emit readoutChanged();
}

// Qt tells a new description as a change, which a screen reader speaks
// while the chart has the focus: each month the keys move to.
void ChartView::describe() {
  setAccessibleDescription(readoutMonth_
                               ? ChartReadout::of(renderer_.data(), renderer_.format(), *readoutMonth_).spokenText()
                               : description_);
}

QString ChartView::readoutText() const {
  if (!readoutMonth_) return {};
  return ChartReadout::of(renderer_.data(), renderer_.format(), *readoutMonth_).text();
}

QSize ChartView::sizeHint() const { return QSize(480, 360); }

QSize ChartView::minimumSizeHint() const { return QSize(240, 200); }

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  renderer_.paint(painter, rect(), readoutMonth_);
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    // A one-pixel outline reaches a pixel beyond the rectangle's size: at 480 wide, only 479 keeps
    // the right edge visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  // The layout uses the same rectangle as paintEvent and this widget's font metrics, so the month
  // found matches the drawing. Where there is none, the last readout stays.
  const std::optional<int> month = renderer_.monthAt(renderer_.layOut(rect(), this), event->position());
  if (month) setReadoutMonth(month);
  QWidget::mouseMoveEvent(event);
}

void ChartView::leaveEvent(QEvent* event) {
  // With the focus, the readout is also the keyboard's position, so it outlasts the mouse.
  if (!hasFocus()) setReadoutMonth(std::nullopt);
  QWidget::leaveEvent(event);
}

// Left and Right step a month, Page Up and Page Down a year.
void ChartView::keyPressEvent(QKeyEvent* event) {
  const ChartData& data = renderer_.data();
  if (data.isEmpty()) return QWidget::keyPressEvent(event);
  // Without a readout, steps count from the first month: Right opens the second one, while Left is
  // clamped back to the first.
  const int current = readoutMonth_.value_or(data.firstMonth());
  std::optional<int> next;
  switch (event->key()) {
    case Qt::Key_Left: next = current - 1; break;
    case Qt::Key_Right: next = current + 1; break;
    case Qt::Key_PageUp: next = current - 12; break;
    case Qt::Key_PageDown: next = current + 12; break;
    case Qt::Key_Home: next = data.firstMonth(); break;
    case Qt::Key_End: next = data.lastMonth(); break;
    default: return QWidget::keyPressEvent(event);
  }
  // This must precede the announcement, since it refreshes the description read there. At either
  // end the month stays the same but is announced again.
  setReadoutMonth(next);
  // Orca drops the change of a description as Qt tells it, so the month
  // the keys reached is announced as well.
  Announcer::announce(this, accessibleDescription());
  event->accept();
}

void ChartView::changeEvent(QEvent* event) {
  // The renderer holds its own copy of colours and font, so it has to be rebuilt when either
  // changes.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) restyle();
  QWidget::changeEvent(event);
}
