// SPDX-License-Identifier: MIT
#pragma once
// A minimal HTTP/1.1 server on 127.0.0.1 for the update tests: fixed answers
// per path, counted requests, and servers that never answer. Given a TLS
// configuration it serves HTTPS instead.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <memory>

class QTcpSocket;

class LocalHttpServer : public QObject {
  Q_OBJECT

 public:
  struct Response {
    int status = 200;
    QByteArray reason = "OK";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool silent = false;          // take the request and never answer
    bool announceLength = true;   // without it the body ends when the line closes
    bool endless = false;         // repeat the body for as long as the client listens
    int delayMs = 0;              // wait this long before answering
    QByteArray raw;               // sent as it stands instead of an answer made from the above
    bool endlessHeaders = false;  // after the status line, header lines for as long as the client listens
  };

  LocalHttpServer();
  explicit LocalHttpServer(const QSslConfiguration& tls);

  QString url(const QString& path) const;
  void serve(const QString& path, const Response& response);
  void serveBody(const QString& path, const QByteArray& body);
  // An HTTP redirect to `location` (absolute or relative).
  void redirect(const QString& path, const QString& location, int status = 302);
  int requests(const QString& path) const { return requests_.value(path); }
  // Runs as each request arrives, before it is answered.
  std::function<void(const QString& path)> onRequest;
  int totalRequests() const;
  // The request line and headers of the last request.
  QByteArray lastRequest() const { return lastRequest_; }
  // Connections the server has not seen closed.
  int openConnections() const { return int(open_.size()); }

 private:
  void onConnection();
  void onData(QTcpSocket* socket);
  void answer(QTcpSocket* socket, const QString& path);
  void answerNow(QTcpSocket* socket, const Response& response);
  void stream(QTcpSocket* socket, const QByteArray& chunk);

  QHash<QString, Response> responses_;
  QHash<QString, int> requests_;
  QHash<QTcpSocket*, QByteArray> pending_;
  QSet<QTcpSocket*> open_;
  QByteArray lastRequest_;
  // Last, so that its sockets go while the tables they touch still exist.
  std::unique_ptr<QTcpServer> server_;
};
