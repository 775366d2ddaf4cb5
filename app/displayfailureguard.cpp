// SPDX-License-Identifier: MIT
#include "displayfailureguard.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// Collects Qt's messages while a guard exists and replays them through the previous handler when
// it is destroyed, unless a fatal one comes first: that prints one line and exits with status 1.
// Qt's message handler is a plain function, so the static handle() finds the held messages through
// this pointer, which leaves room for one guard at a time.
DisplayFailureGuard* active = nullptr;

}  // namespace

DisplayFailureGuard::DisplayFailureGuard() {
  active = this;
  previous_ = qInstallMessageHandler(&DisplayFailureGuard::handle);
}

DisplayFailureGuard::~DisplayFailureGuard() {
  // The old handler goes back before the replay, so a message logged meanwhile cannot be added to
  // held_ during the loop.
  qInstallMessageHandler(previous_);
  active = nullptr;
  for (const Held& held : held_) {
    // Named because the context keeps only a pointer to these bytes.
    const QByteArray category = held.category.toUtf8();
    const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
    if (previous_ != nullptr) {
      previous_(held.type, context, held.text);
    } else {
      std::fprintf(stderr, "%s\n", held.text.toLocal8Bit().constData());
    }
  }
}

QString DisplayFailureGuard::failureLine(const QStringList& platformWarnings, const QString& fatalMessage) {
  QString cause = platformWarnings.isEmpty() ? fatalMessage : platformWarnings.first();
  // A cause of several lines is cut to its first, which keeps the report to one line.
  cause = cause.section(u'\n', 0, 0).trimmed();
  return QCoreApplication::translate("DisplayFailureGuard", "quorvane: cannot open a display (%1)\n").arg(cause);
}

void DisplayFailureGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (active == nullptr) return;
  if (type != QtFatalMsg) {
    active->held_.push_back({type, QString::fromUtf8(context.category), text});
    return;
  }
  QStringList platformWarnings;
  for (const Held& held : active->held_) {
    if (held.category.startsWith(QStringLiteral("qt.qpa"))) platformWarnings << held.text;
  }
  std::fputs(failureLine(platformWarnings, text).toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
  // Qt would abort right after this handler; nothing built so far needs
  // tearing down.
  std::_Exit(1);
}
