// SPDX-License-Identifier: MIT
#pragma once
// Stands in front of Qt's AT-SPI adaptor on the accessibility bus, for the
// two requests whose harm is done in the adaptor itself, before any
// accessible interface is asked: the extents of a range, which it adds up
// one offset at a time (a range to the largest offset never ends), and an
// insertion, whose text it first stretches to the length the client names.
// A range past the text is answered as empty and such an insertion is
// refused; every other message goes to Qt's adaptor unchanged.
//
// Qt registers its adaptor once the accessibility bus is reached, which
// happens after start-up; the guard takes its place whenever accessibility
// becomes active.

#include <QDBusVirtualObject>
#include <QPointer>

class AtSpiRequestGuard : public QDBusVirtualObject {
  Q_OBJECT

 public:
  static void install();

  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

 private:
  explicit AtSpiRequestGuard(QObject* parent) : QDBusVirtualObject(parent) {}
  static AtSpiRequestGuard* instance();
  // Takes the adaptor's place if Qt has registered it; false while it has
  // not yet.
  bool interpose();
  void interposeSoon(int triesLeft);
  bool answeredHere(const QDBusMessage& message, const QDBusConnection& connection) const;

  QPointer<QDBusVirtualObject> adaptor_;
};
