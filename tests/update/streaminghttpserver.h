// SPDX-License-Identifier: MIT
#pragma once
// An HTTP server on 127.0.0.1 that sends one long body as fast as the line
// takes it, from a thread of its own, so that it can outrun the client's
// user-interface thread. It holds little memory itself: the body is one
// repeated block, written only as the socket drains.

#include <QByteArray>
#include <QString>
#include <QThread>

class StreamingHttpWorker;

class StreamingHttpServer {
 public:
  // Every request gets `total` bytes of `block` repeated (the last copy cut
  // short), or an endless body when `total` is negative; the length is
  // announced in the header when `announceLength` is set.
  StreamingHttpServer(const QByteArray& block, qint64 total, bool announceLength);
  ~StreamingHttpServer();
  StreamingHttpServer(const StreamingHttpServer&) = delete;
  StreamingHttpServer& operator=(const StreamingHttpServer&) = delete;

  QString url(const QString& path) const;

 private:
  QThread thread_;
  StreamingHttpWorker* worker_;
  quint16 port_ = 0;
};
