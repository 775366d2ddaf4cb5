// SPDX-License-Identifier: MIT
#include "streaminghttpserver.h"

#include <QTcpServer>
#include <QTcpSocket>

class StreamingHttpWorker : public QObject {
 public:
  StreamingHttpWorker(const QByteArray& block, qint64 total, bool announceLength)
      : block_(block), total_(total), announceLength_(announceLength) {}

  quint16 listen() {
    // Runs in the server's thread, through the constructor's blocking call, so the listening
    // socket is created in the thread that serves it.
    server_ = new QTcpServer(this);
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_, &QTcpServer::newConnection, this, &StreamingHttpWorker::onConnection);
    return server_->serverPort();
  }

 private:
  static constexpr qint64 kQueued = 256 * 1024;

  void onConnection() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRequest(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  }

  void onRequest(QTcpSocket* socket) {
    // The property marks a request as answered; whatever the client sends afterwards is ignored.
    if (socket->property("sent").isValid()) return;
    if (!socket->readAll().contains("\r\n\r\n")) return;
    QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    if (announceLength_) head += "Content-Length: " + QByteArray::number(total_) + "\r\n";
    socket->write(head + "\r\n");
    // Must be set before the first fill(), which takes its position in the body from it.
    socket->setProperty("sent", qint64(0));
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { fill(socket); });
    fill(socket);
  }

  // Tops the socket's queue up to kQueued and returns; each bytesWritten signal calls it again, so
  // memory use stays bounded whatever the total.
  void fill(QTcpSocket* socket) {
    qint64 sent = socket->property("sent").toLongLong();
    while (socket->bytesToWrite() < kQueued && (total_ < 0 || sent < total_)) {
      // The last copy is cut to fit: with a block of 64 and a total of 100, the writes are 64 and
      // then 36 bytes.
      const qint64 size = total_ < 0 ? block_.size() : std::min<qint64>(block_.size(), total_ - sent);
      socket->write(block_.constData(), size);
      sent += size;
    }
    socket->setProperty("sent", sent);
    if (total_ >= 0 && sent >= total_) socket->disconnectFromHost();
  }

  QByteArray block_;
  qint64 total_;
  bool announceLength_;
  QTcpServer* server_ = nullptr;
};

StreamingHttpServer::StreamingHttpServer(const QByteArray& block, qint64 total, bool announceLength)
    : worker_(new StreamingHttpWorker(block, total, announceLength)) {
  worker_->moveToThread(&thread_);
  // The worker is deleted in its own thread as that thread ends, not from the thread that owns
  // this object.
  QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
  // Blocks until the worker is listening, so port_ is set before url() can be called. The thread
  // has to be running by then, or the call would never return.
  QMetaObject::invokeMethod(
      worker_, [this] { return worker_->listen(); }, Qt::BlockingQueuedConnection, &port_);
}

StreamingHttpServer::~StreamingHttpServer() {
  thread_.quit();
  // A QThread must not be destroyed while it is still running.
  thread_.wait();
}

QString StreamingHttpServer::url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
}
