// SPDX-License-Identifier: MIT
#pragma once
// One HTTP/1.1 GET on a connection of its own, on the calling thread. The
// update component reads what servers on the network send, so the answer is
// parsed here with bounds rather than by Qt's network access, which keeps
// reading endless headers on a thread of its own long after the request was
// given up: the status line and headers may hold at most kMaxHeaderBytes,
// a chunk's size line at most kMaxChunkLine, and abort() closes the
// connection at once. Nothing is decompressed: the request asks for the
// body as it is ("identity"), and what the server says of its encoding is
// the caller's to judge.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

class QTcpSocket;

class HttpExchange : public QObject {
  Q_OBJECT

 public:
  static constexpr qsizetype kMaxHeaderBytes = 32 * 1024;
  static constexpr qsizetype kMaxChunkLine = 1024;
  // What the connection may hold for us before we have read it.
  static constexpr qint64 kReadBufferSize = 64 * 1024;

  explicit HttpExchange(QObject* parent = nullptr);
  ~HttpExchange() override;

  // Connects to the url's server (TLS for https, never through a proxy) and
  // sends the request. Every signal comes later, from the event loop.
  void get(const QUrl& url, const QByteArray& userAgent);
  // Closes the connection; no signal follows.
  void abort();

  int status() const { return status_; }
  QByteArray reason() const { return reason_; }
  // The value of the last header of that name (any letter case), trimmed.
  QByteArray header(const QByteArray& name) const;
  // -1 when the answer names no length.
  qint64 contentLength() const { return length_; }
  // The body that has arrived since the last call, without chunk framing.
  QByteArray readBody();
  QString errorString() const { return error_; }

 signals:
  void headersReceived();
  void bodyReceived();
  // The whole body has arrived.
  void finished();
  void failed();

 private:
  enum class State { Connecting, StatusLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers, Done, Failed };

  void onConnected();
  void onReadyRead();
  void onDisconnected();
  void onSocketError();
  void parse();
  bool takeLine(qsizetype limit, QByteArray* line);
  bool parseStatusLine(const QByteArray& line);
  bool parseHeaderLine(const QByteArray& line);
  bool startBody();
  void takeBody(qint64 most);
  bool parseChunkSize(const QByteArray& line);
  void succeed();
  void fail(const QString& error);
  void closeSocket();

  QTcpSocket* socket_ = nullptr;
  QByteArray request_;
  QByteArray pending_;  // read from the connection, not yet parsed
  qsizetype headerBytes_ = 0;
  State state_ = State::Connecting;
  int status_ = 0;
  QByteArray reason_;
  QList<QPair<QByteArray, QByteArray>> headers_;
  qint64 length_ = -1;
  qint64 remaining_ = 0;  // of the body or of the current chunk
  bool untilClose_ = false;
  QByteArray body_;
  QString error_;
};
