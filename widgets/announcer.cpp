// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

constexpr int kSettleMs = 700;

// A notification whose name is the text; what Orca reads when it shows.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

  static QAccessibleInterface* create(const QString& className, QObject* object) {
    auto* announcer = qobject_cast<Announcer*>(object);
    if (!announcer || className != QLatin1String("Announcer")) return nullptr;
    return new AnnouncerAccessible(announcer);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const Announcer*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
  static const bool installed = [] {
    QAccessible::installFactory(&AnnouncerAccessible::create);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // A pixel in the corner: shown, so that it can show anew, and never in
  // the way of what is drawn there.
  setGeometry(0, 0, 1, 1);
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &Announcer::showAnew);
}

Announcer* Announcer::of(QWidget* window) {
  if (auto* existing = window->findChild<Announcer*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly))
    return existing;
  return new Announcer(window);
}

void Announcer::announce(QWidget* from, const QString& text, When when) {
  if (!from || text.isEmpty()) return;
  of(from->window())->say(text, when);
}

void Announcer::say(const QString& text, When when) {
  text_ = text;
  if (when == When::Settled) {
    settle_.start();
    return;
  }
  settle_.stop();
  showAnew();
}

void Announcer::showAnew() {
  // A screen reader keeps the names it has been told and reads the kept one
  // when the notification shows, so a new text has to be told before it.
  if (text_ != toldName_) {
    toldName_ = text_;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
  hide();
  show();
}
