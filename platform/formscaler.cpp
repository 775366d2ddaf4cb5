/*
 * Scales a form's controls, fonts and icons with the size of its client widget. CaptureDesign
 * records the design state once, and each Rescale computes from that record, so rounding errors do
 * not add up over many resizes. It has to run while the form still has its design size and before
 * SetEnabled(true); until controls are recorded, resize events are ignored.
 */
#include "formscaler.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLayout>
#include <algorithm>
#include <cmath>

#include "formscalable.h"

FormScaler::FormScaler(QWidget* client, QSize designSize)
    : QObject(client), client_(client), designSize_(designSize) {
  client_->setMinimumSize(designSize_);
  client_->installEventFilter(this);
}

void FormScaler::CaptureDesign() {
  controls_.clear();
  clientFont_ = client_->font();
  Collect(client_, !client_->layout());
}

// Children managed by a layout, and those of a control that places its own,
// keep their geometry; their fonts are still scaled.
void FormScaler::Collect(QWidget* parent, bool placed) {
  const auto* scalable = dynamic_cast<const FormScalable*>(parent);
  // Once a level is not placed here, nothing below it is either, since the flag is passed down.
  const bool childrenPlaced = placed && !parent->layout() && !(scalable && scalable->PlacesOwnChildren());
  for (QObject* object : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->isWindow()) continue;
    Control control{widget, widget->geometry(), childrenPlaced, widget->font(), QSize()};
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) control.iconSize = button->iconSize();
    // Parents are stored before their children, so a font size that a parent passes down is
    // replaced when the child's turn comes.
    controls_.push_back(control);
    Collect(widget, childrenPlaced);
  }
}

void FormScaler::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled_) Rescale();
}

QRect FormScaler::Scaled(const QRect& design, double scaleX, double scaleY) {
  const auto x = [scaleX](int v) { return static_cast<int>(std::lround(v * scaleX)); };
  const auto y = [scaleY](int v) { return static_cast<int>(std::lround(v * scaleY)); };
  const int left = x(design.left());
  const int top = y(design.top());
  // Scales the edges rather than the width, so neighbours stay flush: at 1.5, left 1 and width 1
  // give 2 to 3, and a control at 2 starts at 3.
  return QRect(left, top, x(design.left() + design.width()) - left, y(design.top() + design.height()) - top);
}

QFont FormScaler::ScaledFont(const QFont& design, double factor) {
  QFont font = design;
  if (design.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(design.pixelSize() * factor))));
  } else if (design.pointSizeF() > 0) {
    font.setPointSizeF(design.pointSizeF() * factor);
  }
  return font;
}

void FormScaler::Rescale() {
  if (!enabled_) return;
  // Keeps both factors at 1 or more: a design of 800x600 in a client of 600x900 gives 1.0 and 1.5.
  const QSize size = client_->size().expandedTo(designSize_);
  scaleX_ = static_cast<double>(size.width()) / designSize_.width();
  scaleY_ = static_cast<double>(size.height()) / designSize_.height();
  client_->setFont(ScaledFont(clientFont_, FontScale()));
  for (const Control& control : controls_) ApplyTo(control);
}

void FormScaler::ApplyTo(const Control& control) const {
  QWidget* widget = control.widget;
  if (!widget) return;
  if (control.placed) widget->setGeometry(Scaled(control.geometry, scaleX_, scaleY_));
  widget->setFont(ScaledFont(control.font, FontScale()));
  if (control.iconSize.isValid()) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setIconSize(control.iconSize * FontScale());
    }
  }
  if (auto* scalable = dynamic_cast<FormScalable*>(widget)) scalable->ApplyScale(scaleX_, scaleY_);
}

bool FormScaler::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize && !controls_.empty()) Rescale();
  return QObject::eventFilter(watched, event);
}
