// SPDX-License-Identifier: MIT
#pragma once
// One HTTP GET of the update component, hardened for content that comes from
// the network: redirects are followed by hand (at most kMaxRedirects, only
// to web addresses, never from HTTPS down to HTTP), the body is bounded in
// size, a server that stays silent for the timeout ends the request, and so
// does one that sends less than kStallBytes in each stall interval, however
// often it sends a byte.
// The body passes through a small read buffer straight into the sink, so
// memory stays bounded however fast the server sends. The exchange itself is
// an HttpExchange, which bounds the headers and asks for the body as it is;
// a body the server compresses all the same is refused with that reason.

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class HttpExchange;
class QIODevice;

class WebRequest : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxRedirects = 5;
  // The least that counts as progress: the KiB the wait window shows.
  static constexpr qint64 kStallBytes = 1024;
  static constexpr int kDefaultStallMs = 30'000;

  explicit WebRequest(QObject* parent = nullptr);
  ~WebRequest() override;

  // Fetches `url` into `sink`, which must be open for writing. finished() is
  // always emitted later from the event loop, never from inside start().
  // timeoutMs bounds each silence of the server; the deadline bounds the
  // whole request, redirects included.
  void start(const QUrl& url, QIODevice& sink, qint64 maxBytes, int timeoutMs,
             QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
  void cancel();
  // Before start(): how long the request may go without kStallBytes arriving.
  void setStallMs(int ms) { stall_.setInterval(ms); }

  bool isFinished() const { return finished_; }
  bool succeeded() const { return finished_ && error_.isEmpty(); }
  bool wasCancelled() const { return cancelled_; }
  bool ranOutOfTime() const { return ranOutOfTime_; }
  QString error() const { return error_; }

 signals:
  // total is -1 while the server has not announced a size.
  void progress(qint64 received, qint64 total);
  void finished();

 private:
  void send(const QUrl& url);
  void onHeaders();
  void onBody();
  void onExchangeFinished();
  void onExchangeFailed();
  void onTimeout();
  void onDeadline();
  void onStall();
  void followRedirect();
  int httpStatus() const;
  bool isRedirect() const;
  void fail(const QString& error);
  void finish();
  void dropExchange();
  QString shown(const QUrl& url) const;

  QPointer<QIODevice> sink_;
  HttpExchange* exchange_ = nullptr;
  QTimer silence_;
  QTimer deadline_;
  QTimer stall_;
  QUrl url_;
  qint64 maxBytes_ = 0;
  qint64 received_ = 0;
  qint64 progressMark_ = 0;  // received_ when the stall interval last began
  qint64 total_ = -1;
  int redirects_ = 0;
  bool finished_ = false;
  bool cancelled_ = false;
  bool ranOutOfTime_ = false;
  QString error_;
};
