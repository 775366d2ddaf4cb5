// SPDX-License-Identifier: MIT
#include "radiogroup.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

#include "clickfocus.h"

namespace {

// A compact indicator, about the height of a capital letter, with a small
// gap after it, so that three columns of four-digit captions fit into 150
// pixels.
class CompactRadioStyle : public QProxyStyle {
 public:
  // A proxy of the application's style; a base style object would be
  // taken over, and deleted with the proxy.
  CompactRadioStyle() : QProxyStyle(QApplication::style()->name()) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (widget) {
      const int height = widget->fontMetrics().height();
      switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return std::max(9, height - 2);
        case PM_RadioButtonLabelSpacing: return std::max(3, height / 4);
        default: break;
      }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

RadioGroup::RadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(parent),
      items_(items),
      columns_(std::max(columns, 1)),
      buttons_(new QButtonGroup(this)),
      compact_(new CompactRadioStyle) {
  setFocusPolicy(Qt::TabFocus);
  compact_->setParent(this);
  for (int i = 0; i < items_.size(); ++i) {
    auto* radio = new QRadioButton(items_[i], this);
    radio->setObjectName(QStringLiteral("item%1").arg(i));
    radio->setStyle(compact_);
    // The group is the tab stop; a click takes the focus through
    // ClickFocus, so that an input being left can keep it.
    radio->setFocusPolicy(Qt::NoFocus);
    radio->installEventFilter(this);
    buttons_->addButton(radio, i);
    radios_ << radio;
  }
  connect(buttons_, &QButtonGroup::idToggled, this, &RadioGroup::onToggled);
  placeButtons();
}

// The buttons go before their style: they ask it for their metrics to the
// last.
RadioGroup::~RadioGroup() {
  qDeleteAll(radios_);
  radios_.clear();
}

QRadioButton* RadioGroup::button(int index) const {
  return index >= 0 && index < radios_.size() ? radios_[index] : nullptr;
}

void RadioGroup::setItemIndex(int index) {
  if (index < -1 || index >= items_.size() || index == index_) return;
  if (index >= 0) {
    radios_[index]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked.
  buttons_->setExclusive(false);
  radios_[index_]->setChecked(false);
  buttons_->setExclusive(true);
}

void RadioGroup::onToggled(int index, bool checked) {
  // Qt makes a checked radio button a tab stop; here the group is the one.
  radios_[index]->setFocusPolicy(Qt::NoFocus);
  if (checked) {
    index_ = index;
  } else if (index == index_) {
    index_ = -1;
  } else {
    return;
  }
  // Unchecking the old item of a change is half of it: one signal, when
  // the new item is checked.
  if (!checked && buttons_->checkedId() >= 0) return;
  if (holdingChoice_) {
    choiceHeld_ = true;
    return;
  }
  emit clicked();
}

QRadioButton* RadioGroup::tabStop() const { return button(std::max(0, buttons_->checkedId())); }

// The group is the tab stop, wherever the tab order puts it, and hands the
// focus on to the checked item (the first while none is); the arrow keys
// reach the others. Handed on once the group's own focus is told, so that a
// screen reader hears the group and then, last, the checked item.
void RadioGroup::focusInEvent(QFocusEvent* event) {
  QGroupBox::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  QMetaObject::invokeMethod(
      this,
      [this, reason] {
        QRadioButton* stop = tabStop();
        if (stop && hasFocus()) stop->setFocus(reason);
      },
      Qt::QueuedConnection);
}

// Tab from an item leaves the group from the group's own place in the tab
// order, as the items themselves are no tab stops.
bool RadioGroup::focusNextPrevChild(bool next) {
  QWidget* candidate = this;
  for (;;) {
    candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    if (candidate == this) return false;
    if (isAncestorOf(candidate) || qobject_cast<RadioGroup*>(candidate->parentWidget()) ||
        candidate->window() != window() || candidate->focusProxy())
      continue;
    if ((candidate->focusPolicy() & Qt::TabFocus) && candidate->isVisibleTo(window()) && candidate->isEnabled()) break;
  }
  candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

int RadioGroup::itemsPerColumn() const {
  return std::max<int>(1, (static_cast<int>(items_.size()) + columns_ - 1) / columns_);
}

// The items share the space below a caption line and above a small margin,
// any remainder split evenly above and below.
QRect RadioGroup::itemRect(int index) const {
  if (index < 0 || index >= items_.size()) return {};
  const int textHeight = fontMetrics().height();
  const int perColumn = itemsPerColumn();
  const int itemWidth = (width() - 10) / columns_;
  const int space = height() - textHeight - 5;
  const int itemHeight = space / perColumn;
  const int topMargin = textHeight + 1 + (space % perColumn) / 2 - textHeight / 2;
  return QRect(itemWidth * (index / perColumn) + 8, (index % perColumn) * itemHeight + topMargin, itemWidth - 2,
               itemHeight);
}

void RadioGroup::placeButtons() {
  for (int i = 0; i < radios_.size(); ++i) radios_[i]->setGeometry(itemRect(i));
}

QSize RadioGroup::sizeHint() const { return QSize(150, 78); }

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  auto* radio = qobject_cast<QRadioButton*>(watched);
  if (!radio) return QGroupBox::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return refusesPress(radio, *static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress: return choseByArrow(radio, *static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut:
      // Qt makes a radio button that takes the focus a tab stop, wherever
      // the chain holds it; the group alone is one.
      radio->setFocusPolicy(Qt::NoFocus);
      return false;
    default: return false;
  }
}

// A press runs through ClickFocus first: an input that keeps the focus
// refuses it, and a message box raised by the focus change takes the
// release with it.
bool RadioGroup::refusesPress(QRadioButton* radio, const QMouseEvent& press) {
  if (press.button() != Qt::LeftButton) return false;
  if (!ClickFocus::take(radio)) return true;
  return !(QApplication::mouseButtons() & Qt::LeftButton);
}

// Qt's arrow keys check the next item and then give it the focus; the
// choice is told only after that, so that what it runs has the last word
// on the focus, as after a click.
bool RadioGroup::choseByArrow(QRadioButton* radio, QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: break;
    default: return false;
  }
  if (holdingChoice_) return false;
  holdingChoice_ = true;
  QCoreApplication::sendEvent(radio, &key);
  holdingChoice_ = false;
  if (std::exchange(choiceHeld_, false)) {
    choosingByKey_ = true;
    const auto done = qScopeGuard([this] { choosingByKey_ = false; });
    emit clicked();
  }
  return true;
}

// The frame of the old design: a sunken line from the middle of the first
// text line, no title.
void RadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int frameTop = fontMetrics().height() / 2 - 2;
  qDrawShadeRect(&painter, QRect(0, frameTop, width(), height() - frameTop), palette(), true, 1, 0);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  placeButtons();
}

void RadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) placeButtons();
}
