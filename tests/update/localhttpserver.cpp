// SPDX-License-Identifier: MIT
#include "localhttpserver.h"

#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

// Listens on a free local port and plays back the answers registered per path. A connection's data
// gathers in pending_ until the headers are complete; onData then records the request, runs the
// hook and passes the path to answer, which looks up the response and sends it now, later or not
// at all. Everything runs on signals, so the thread that owns the server must keep its event loop
// turning.
LocalHttpServer::LocalHttpServer() : server_(std::make_unique<QTcpServer>()) {
  server_->listen(QHostAddress::LocalHost, 0);
  connect(server_.get(), &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
}

// Waits for pendingConnectionAvailable because newConnection can come before the TLS handshake is
// over, when there is no socket to fetch yet.
LocalHttpServer::LocalHttpServer(const QSslConfiguration& tls) {
  auto server = std::make_unique<QSslServer>();
  server->setSslConfiguration(tls);
  server_ = std::move(server);
  server_->listen(QHostAddress::LocalHost, 0);
  connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::onConnection);
}

QString LocalHttpServer::url(const QString& path) const {
  const char* scheme = qobject_cast<QSslServer*>(server_.get()) ? "https" : "http";
  return QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme)).arg(server_->serverPort()).arg(path);
}

void LocalHttpServer::serve(const QString& path, const Response& response) { responses_[path] = response; }

void LocalHttpServer::serveBody(const QString& path, const QByteArray& body) {
  Response response;
  response.body = body;
  serve(path, response);
}

void LocalHttpServer::redirect(const QString& path, const QString& location, int status) {
  Response response;
  response.status = status;
  response.reason = "Moved";
  response.headers.append({"Location", location.toUtf8()});
  serve(path, response);
}

int LocalHttpServer::totalRequests() const {
  int total = 0;
  for (const int count : requests_) total += count;
  return total;
}

void LocalHttpServer::onConnection() {
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
    open_.insert(socket);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { open_.remove(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // By now the socket is only a key for the tables; its QTcpSocket part is already gone and must
    // not be called.
    connect(socket, &QObject::destroyed, this, [this, socket] {
      pending_.remove(socket);
      open_.remove(socket);
    });
  }
}

void LocalHttpServer::onData(QTcpSocket* socket) {
  QByteArray& buffer = pending_[socket];
  buffer += socket->readAll();
  const qsizetype end = buffer.indexOf("\r\n\r\n");
  // Headers may arrive in pieces; what has come so far stays in pending_ for the next readyRead.
  if (end < 0) return;
  lastRequest_ = buffer.left(end);
  const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
  buffer.clear();
  const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine[1]) : QString();
  ++requests_[path];
  // The request is already counted, and its answer not yet looked up, so the hook can still change
  // it with serve().
  if (onRequest) onRequest(path);
  answer(socket, path);
}

void LocalHttpServer::answer(QTcpSocket* socket, const QString& path) {
  Response response;
  if (responses_.contains(path)) {
    response = responses_.value(path);
  } else {
    response.status = 404;
    response.reason = "Not Found";
  }
  if (response.silent) return;
  if (response.delayMs > 0) {
    // The socket is the timer's context, so a connection destroyed in the meantime cancels the
    // answer. The response is captured by value and later calls to serve() don't alter it.
    QTimer::singleShot(response.delayMs, socket, [this, socket, response] { answerNow(socket, response); });
    return;
  }
  answerNow(socket, response);
}

void LocalHttpServer::answerNow(QTcpSocket* socket, const Response& response) {
  if (!response.raw.isEmpty()) {
    socket->write(response.raw);
    socket->disconnectFromHost();
    return;
  }
  if (response.endlessHeaders) {
    // No blank line follows, so the client goes on reading headers.
    socket->write("HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason + "\r\n");
    stream(socket, response.body.isEmpty() ? "X-Filler: " + QByteArray(1000, 'f') + "\r\n" : response.body);
    return;
  }
  QByteArray head =
      "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason + "\r\nConnection: close\r\n";
  if (response.announceLength) {
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  }
  for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
  socket->write(head + "\r\n" + response.body);
  if (response.endless) {
    stream(socket, response.body);
    return;
  }
  // Closes only after the written data has gone out.
  socket->disconnectFromHost();
}

// Keeps the line busy, so that only a limit of the client's can end it.
void LocalHttpServer::stream(QTcpSocket* socket, const QByteArray& chunk) {
  // As a child of the socket, the timer ends with it.
  auto* timer = new QTimer(socket);
  connect(timer, &QTimer::timeout, socket, [socket, chunk] {
    // Skips a turn while 64 KiB or more wait to be sent, so a slow client doesn't make the buffer
    // grow without end.
    if (socket->bytesToWrite() < (1 << 16)) socket->write(chunk.isEmpty() ? QByteArray(1024, ' ') : chunk);
  });
  timer->start(5);
}
