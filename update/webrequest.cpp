#include "webrequest.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>

#include "quorvaneconfig.h"
#include "webaddresspolicy.h"

WebRequest::WebRequest(QNetworkAccessManager& manager, QObject* parent)
    : QObject(parent), manager_(manager) {
  silence_.setSingleShot(true);
  connect(&silence_, &QTimer::timeout, this, &WebRequest::OnTimeout);
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, &WebRequest::OnDeadline);
}

WebRequest::~WebRequest() { DropReply(); }

void WebRequest::Start(const QUrl& url, QIODevice& sink, qint64 maxBytes, int timeoutMs,
                       QDeadlineTimer deadline) {
  sink_ = &sink;
  maxBytes_ = maxBytes;
  silence_.setInterval(timeoutMs);
  url_ = url;
  if (!deadline.isForever()) {
    // Even a deadline that has already passed fails from the event loop.
    deadline_.start(std::max<qint64>(deadline.remainingTime(), 0));
    if (deadline.hasExpired()) return;
  }
  Send(url);
}

void WebRequest::Cancel() {
  if (finished_) return;
  cancelled_ = true;
  Fail(QStringLiteral("The transfer was cancelled."));
}

void WebRequest::Send(const QUrl& url) {
  url_ = url;
  received_ = 0;
  total_ = -1;
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QStringLiteral("Quorvane/%1").arg(quorvane::config::kCurrentVersion));
  reply_ = manager_.get(request);
  reply_->setReadBufferSize(kReadBufferSize);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &WebRequest::OnMetaData);
  connect(reply_, &QNetworkReply::readyRead, this, &WebRequest::OnReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &WebRequest::OnReplyFinished);
  silence_.start();
}

int WebRequest::Status() const {
  return reply_ ? reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

bool WebRequest::IsRedirect() const {
  const int status = Status();
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void WebRequest::OnMetaData() {
  silence_.start();
  const int status = Status();
  if (status == 0) return;
  // The headers say all a redirect has to say; its body is never read, so a
  // server cannot keep the request alive with an endless one.
  if (IsRedirect()) {
    FollowRedirect();
    return;
  }
  if (status < 200 || status > 299) {
    const QString reason =
        reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().left(100);
    Fail(QStringLiteral("The server answered %1 %2 for %3.").arg(status).arg(reason, Shown(url_)));
    return;
  }
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid()) total_ = length.toLongLong();
  if (total_ > maxBytes_) {
    Fail(QStringLiteral("%1 is larger than the %2 bytes allowed.").arg(Shown(url_)).arg(maxBytes_));
  }
}

void WebRequest::OnReadyRead() {
  silence_.start();
  const QByteArray data = reply_->readAll();
  if (IsRedirect()) return;
  received_ += data.size();
  if (received_ > maxBytes_) {
    Fail(QStringLiteral("%1 is larger than the %2 bytes allowed.").arg(Shown(url_)).arg(maxBytes_));
    return;
  }
  if (!sink_ || sink_->write(data) != data.size()) {
    Fail(QStringLiteral("The data from %1 could not be written.").arg(Shown(url_)));
    return;
  }
  emit Progress(received_, total_);
}

void WebRequest::OnReplyFinished() {
  if (reply_->error() != QNetworkReply::NoError && Status() == 0) {
    Fail(QStringLiteral("%1 could not be read: %2").arg(Shown(url_), reply_->errorString()));
    return;
  }
  if (IsRedirect()) {
    FollowRedirect();
    return;
  }
  OnReadyRead();
  if (finished_) return;
  if (reply_->error() != QNetworkReply::NoError) {
    Fail(QStringLiteral("%1 could not be read: %2").arg(Shown(url_), reply_->errorString()));
    return;
  }
  DropReply();
  Finish();
}

void WebRequest::FollowRedirect() {
  // Read raw: the typed header drops relative locations, which HTTP allows.
  const QUrl location = QUrl::fromEncoded(reply_->rawHeader("Location").trimmed());
  if (location.isEmpty()) {
    Fail(QStringLiteral("The server redirected %1 without naming where to.").arg(Shown(url_)));
    return;
  }
  const QUrl next = url_.resolved(location);
  const QString refusal = WebAddressPolicy::RedirectRefusal(url_, next);
  if (!refusal.isEmpty()) {
    Fail(refusal);
    return;
  }
  if (++redirects_ > kMaxRedirects) {
    Fail(QStringLiteral("The server redirected %1 more than %2 times.")
             .arg(Shown(url_))
             .arg(kMaxRedirects));
    return;
  }
  DropReply();
  Send(next);
}

void WebRequest::OnTimeout() {
  Fail(QStringLiteral("The server did not answer for %1 seconds at %2.")
           .arg(silence_.interval() / 1000.0)
           .arg(Shown(url_)));
}

void WebRequest::OnDeadline() {
  ranOutOfTime_ = true;
  Fail(tr("%1 did not arrive in time.").arg(Shown(url_)));
}

void WebRequest::Fail(const QString& error) {
  error_ = error;
  DropReply();
  Finish();
}

void WebRequest::Finish() {
  silence_.stop();
  deadline_.stop();
  finished_ = true;
  emit Finished();
}

void WebRequest::DropReply() {
  if (!reply_) return;
  reply_->disconnect(this);
  reply_->abort();
  reply_->deleteLater();
  reply_ = nullptr;
}

QString WebRequest::Shown(const QUrl& url) const {
  constexpr qsizetype kShown = 200;
  const QString text = url.toDisplayString();
  return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("...");
}
