// SPDX-License-Identifier: MIT
#include "atspirequestguard.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QTimer>

namespace {

// Puts an object of the program's own on the D-Bus path where Qt has registered its accessibility
// adaptor. install() starts a chain of timed attempts, and each activation of accessibility starts
// another; interpose() swaps the registration and remembers the adaptor. From then on
// handleMessage() lets answeredHere() reply first and forwards what it leaves to the remembered
// adaptor.
const QString kAccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kPathPrefix = kAccessiblePath + QLatin1Char('/');
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kEditableText = QStringLiteral("org.a11y.atspi.EditableText");
// Qt reaches the accessibility bus within a few event loop turns of
// activation; it is looked for this often and this many times.
constexpr int kRetryMilliseconds = 200;
constexpr int kTries = 50;

QSpiAccessibleBridge* bridge() {
  QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
  // The cast gives null when the platform's accessibility is of another class, and install() then
  // sets nothing up.
  return integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility()) : nullptr;
}

// The interface a path of Qt's names: its last part is the cache's id.
QAccessibleInterface* interfaceAt(const QString& path) {
  if (!path.startsWith(kPathPrefix)) return nullptr;
  bool ok = false;
  // A path ending in "/17" gives id 17; one ending in "/root" is no number and gives null.
  const uint id = QStringView(path).mid(kPathPrefix.size()).toUInt(&ok);
  return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

class Observer : public QAccessible::ActivationObserver {
 public:
  explicit Observer(std::function<void()> activated) : activated_(std::move(activated)) {}
  void accessibilityActiveChanged(bool active) override {
    if (active) activated_();
  }

 private:
  std::function<void()> activated_;
};

}  // namespace

AtSpiRequestGuard* AtSpiRequestGuard::instance() {
  // The application becomes the parent, so install() checks qApp before anything reaches this
  // line.
  static AtSpiRequestGuard* guard = new AtSpiRequestGuard(qApp);
  return guard;
}

void AtSpiRequestGuard::install() {
  if (!qApp || !bridge()) return;
  // Static because Qt keeps the pointer to the observer after install() has returned.
  static Observer observer([] { instance()->interposeSoon(kTries); });
  QAccessible::installActivationObserver(&observer);
  // Accessibility may be active already, and then no change would reach the observer to start the
  // first chain.
  instance()->interposeSoon(kTries);
}

void AtSpiRequestGuard::interposeSoon(int triesLeft) {
  // The first try comes at the next event loop turn, the other 49 at 200 ms steps, so a chain
  // gives up after about 9.8 seconds.
  QTimer::singleShot(triesLeft == kTries ? 0 : kRetryMilliseconds, this, [this, triesLeft] {
    if (!interpose() && triesLeft > 1) interposeSoon(triesLeft - 1);
  });
}

bool AtSpiRequestGuard::interpose() {
  QSpiAccessibleBridge* spi = bridge();
  if (!spi) return false;
  QDBusConnection connection = spi->dBusConnection();
  if (!connection.isConnected()) return false;
  QObject* registered = connection.objectRegisteredAt(kAccessiblePath);
  // A later chain can find the guard already in place. Stopping here keeps it from becoming its
  // own adaptor_, which would make handleMessage() call itself without end.
  if (registered == this) return true;
  auto* adaptor = qobject_cast<QDBusVirtualObject*>(registered);
  if (!adaptor) return false;
  // The path has to be free before it can be registered again; if that fails, the adaptor is put
  // back and a later try may succeed.
  connection.unregisterObject(kAccessiblePath);
  if (!connection.registerVirtualObject(kAccessiblePath, this, QDBusConnection::SubPath)) {
    connection.registerVirtualObject(kAccessiblePath, adaptor, QDBusConnection::SubPath);
    return false;
  }
  adaptor_ = adaptor;
  return true;
}

QString AtSpiRequestGuard::introspect(const QString& path) const {
  return adaptor_ ? adaptor_->introspect(path) : QString();
}

bool AtSpiRequestGuard::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  if (!adaptor_) return false;
  if (answeredHere(message, connection)) return true;
  return adaptor_->handleMessage(message, connection);
}

bool AtSpiRequestGuard::answeredHere(const QDBusMessage& message, const QDBusConnection& connection) const {
  const QList<QVariant> args = message.arguments();
  if (message.interface() == kText && message.member() == QLatin1String("GetRangeExtents") && args.size() >= 2) {
    const int start = args.at(0).toInt();
    const int end = args.at(1).toInt();
    if (end == -1) return false;
    QAccessibleInterface* target = interfaceAt(message.path());
    // A path without a text counts as length 0.
    const int count = target && target->textInterface() ? target->textInterface()->characterCount() : 0;
    // An end equal to the count is in range: with 10 characters, 3 to 10 is passed on and 3 to 11
    // gets the empty answer.
    if (start >= 0 && start <= count && end <= count) return false;
    connection.send(message.createReply(QVariantList{-1, -1, 0, 0}));
    return true;
  }
  if (message.interface() == kEditableText && message.member() == QLatin1String("InsertText") && args.size() >= 3) {
    const int length = args.at(2).toInt();
    // For "hello" a length of 5 or less is passed on, while 6 or a negative one is refused.
    if (length >= 0 && length <= args.at(1).toString().size()) return false;
    connection.send(message.createReply(false));
    return true;
  }
  return false;
}
