#pragma once
// One HTTP GET of the update component, hardened for content that comes from
// the network: redirects are followed by hand (at most kMaxRedirects, only
// to web addresses, never from HTTPS down to HTTP), the body is bounded in
// size, and a server that stays silent for the timeout ends the request.
// The body passes through a small read buffer straight into the sink, so
// memory stays bounded however fast the server sends.

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

class WebRequest : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxRedirects = 5;
  // What the network layer may hold for us before we have read it.
  static constexpr qint64 kReadBufferSize = 64 * 1024;

  explicit WebRequest(QNetworkAccessManager& manager, QObject* parent = nullptr);
  ~WebRequest() override;

  // Fetches `url` into `sink`, which must be open for writing. Finished() is
  // always emitted later from the event loop, never from inside Start().
  // timeoutMs bounds each silence of the server; the deadline bounds the
  // whole request, redirects included.
  void Start(const QUrl& url, QIODevice& sink, qint64 maxBytes, int timeoutMs,
             QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
  void Cancel();

  bool IsFinished() const { return finished_; }
  bool Succeeded() const { return finished_ && error_.isEmpty(); }
  bool WasCancelled() const { return cancelled_; }
  bool ranOutOfTime() const { return ranOutOfTime_; }
  QString Error() const { return error_; }

 signals:
  // total is -1 while the server has not announced a size.
  void Progress(qint64 received, qint64 total);
  void Finished();

 private:
  void Send(const QUrl& url);
  void OnMetaData();
  void OnReadyRead();
  void OnReplyFinished();
  void OnTimeout();
  void OnDeadline();
  void FollowRedirect();
  int Status() const;
  bool IsRedirect() const;
  void Fail(const QString& error);
  void Finish();
  void DropReply();
  QString Shown(const QUrl& url) const;

  QNetworkAccessManager& manager_;
  QPointer<QIODevice> sink_;
  QNetworkReply* reply_ = nullptr;
  QTimer silence_;
  QTimer deadline_;
  QUrl url_;
  qint64 maxBytes_ = 0;
  qint64 received_ = 0;
  qint64 total_ = -1;
  int redirects_ = 0;
  bool finished_ = false;
  bool cancelled_ = false;
  bool ranOutOfTime_ = false;
  QString error_;
};
