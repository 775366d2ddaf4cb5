// SPDX-License-Identifier: MIT
#include "formscaler.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLayout>
#include <algorithm>
#include <cmath>

#include "formscalable.h"

// Scales a client widget's descendants from a recorded snapshot: captureDesign() stores their
// design values, and a resize of the client, seen through the event filter, recomputes them from
// that snapshot, so rounding errors don't add up. Until a capture has filled the list, resizing
// the client changes nothing. The scaler is the client's child and is destroyed with it.
FormScaler::FormScaler(QWidget* client, QSize designSize) : QObject(client), client_(client), designSize_(designSize) {
  client_->setMinimumSize(designSize_);
  client_->installEventFilter(this);
}

// Takes the current geometry and fonts as the design, so call it before any scaling; a capture of
// scaled controls would be scaled again.
void FormScaler::captureDesign() {
  controls_.clear();
  clientFont_ = client_->font();
  collect(client_, !client_->layout());
}

// Children managed by a layout, and those of a control that places its own,
// keep their geometry; their fonts are still scaled.
void FormScaler::collect(QWidget* parent, bool placed) {
  const auto* scalable = dynamic_cast<const FormScalable*>(parent);
  const bool childrenPlaced = placed && !parent->layout() && !(scalable && scalable->placesOwnChildren());
  for (QObject* object : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->isWindow()) continue;
    Control control{widget, widget->geometry(), childrenPlaced, widget->font(), QSize()};
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) control.iconSize = button->iconSize();
    // A parent goes in before its children, so a child's own scaled font is set after whatever it
    // inherits from the parent.
    controls_.push_back(control);
    collect(widget, childrenPlaced);
  }
}

void FormScaler::setMinimumScale(double scale) {
  minimumScale_ = std::min(1.0, scale);
  client_->setMinimumSize(designSize_ * minimumScale_);
}

void FormScaler::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Catches up with resizes ignored while disabled; disabling leaves the current scale in place.
  if (enabled_) rescale();
}

QRect FormScaler::scaled(const QRect& design, double scaleX, double scaleY) {
  const auto x = [scaleX](int v) { return static_cast<int>(std::lround(v * scaleX)); };
  const auto y = [scaleY](int v) { return static_cast<int>(std::lround(v * scaleY)); };
  const int left = x(design.left());
  const int top = y(design.top());
  // The far edge is rounded, not the width: left 3, width 5 at 1.5 gives edges 5 and 12, where a
  // neighbour starting at 8 also begins.
  return QRect(left, top, x(design.left() + design.width()) - left, y(design.top() + design.height()) - top);
}

QFont FormScaler::scaledFont(const QFont& design, double factor, PixelRounding rounding) {
  QFont font = design;
  // Qt reports a pixel size of -1 for a font set in points.
  if (design.pixelSize() > 0) {
    const double pixels = design.pixelSize() * factor;
    const double rounded = rounding == PixelRounding::Down ? std::floor(pixels) : std::round(pixels);
    font.setPixelSize(std::max(1, static_cast<int>(rounded)));
  } else if (design.pointSizeF() > 0) {
    font.setPointSizeF(design.pointSizeF() * factor);
  }
  return font;
}

void FormScaler::rescale() {
  if (!enabled_) return;
  const QSize size = client_->size().expandedTo(designSize_ * minimumScale_);
  scaleX_ = static_cast<double>(size.width()) / designSize_.width();
  scaleY_ = static_cast<double>(size.height()) / designSize_.height();
  client_->setFont(scaledFont(clientFont_, fontScale()));
  for (const Control& control : controls_) applyTo(control);
}

void FormScaler::applyTo(const Control& control) const {
  QWidget* widget = control.widget;
  // The pointer is null once the control has been destroyed after the capture.
  if (!widget) return;
  if (control.placed) widget->setGeometry(scaled(control.geometry, scaleX_, scaleY_));
  widget->setFont(scaledFont(control.font, fontScale()));
  if (control.iconSize.isValid()) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setIconSize(control.iconSize * fontScale());
    }
  }
  // Comes last, so the control finds its new geometry and font already set.
  if (auto* scalable = dynamic_cast<FormScalable*>(widget)) scalable->applyScale(scaleX_, scaleY_);
}

bool FormScaler::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize && !controls_.empty()) rescale();
  return QObject::eventFilter(watched, event);
}
