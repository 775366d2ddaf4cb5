// SPDX-License-Identifier: MIT
#include "webrequest.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>

#include "messageexcerpt.h"
#include "quorvaneconfig.h"
#include "webaddresspolicy.h"

WebRequest::WebRequest(QNetworkAccessManager& manager, QObject* parent) : QObject(parent), manager_(manager) {
  silence_.setSingleShot(true);
  connect(&silence_, &QTimer::timeout, this, &WebRequest::onTimeout);
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, &WebRequest::onDeadline);
  stall_.setSingleShot(true);
  stall_.setInterval(kDefaultStallMs);
  connect(&stall_, &QTimer::timeout, this, &WebRequest::onStall);
}

WebRequest::~WebRequest() { dropReply(); }

void WebRequest::start(const QUrl& url, QIODevice& sink, qint64 maxBytes, int timeoutMs, QDeadlineTimer deadline) {
  sink_ = &sink;
  maxBytes_ = maxBytes;
  silence_.setInterval(timeoutMs);
  url_ = url;
  if (!deadline.isForever()) {
    // Even a deadline that has already passed fails from the event loop.
    deadline_.start(std::max<qint64>(deadline.remainingTime(), 0));
    if (deadline.hasExpired()) return;
  }
  send(url);
}

void WebRequest::cancel() {
  if (finished_) return;
  cancelled_ = true;
  fail(tr("The transfer was cancelled."));
}

void WebRequest::send(const QUrl& url) {
  url_ = url;
  received_ = 0;
  progressMark_ = 0;
  total_ = -1;
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QStringLiteral("Quorvane/%1").arg(quorvane::config::kCurrentVersion));
  reply_ = manager_.get(request);
  reply_->setReadBufferSize(kReadBufferSize);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &WebRequest::onMetaData);
  connect(reply_, &QNetworkReply::readyRead, this, &WebRequest::onReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &WebRequest::onReplyFinished);
  silence_.start();
  stall_.start();
}

int WebRequest::httpStatus() const {
  return reply_ ? reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

bool WebRequest::isRedirect() const {
  const int status = httpStatus();
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void WebRequest::onMetaData() {
  silence_.start();
  const int status = httpStatus();
  if (status == 0) return;
  // The headers say all a redirect has to say; its body is never read, so a
  // server cannot keep the request alive with an endless one.
  if (isRedirect()) {
    followRedirect();
    return;
  }
  if (status < 200 || status > 299) {
    const QString reason = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().left(100);
    fail(tr("The server answered %1 %2 for %3.").arg(status).arg(reason, shown(url_)));
    return;
  }
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid()) total_ = length.toLongLong();
  if (total_ > maxBytes_) {
    fail(tr("%1 is larger than the %2 bytes allowed.").arg(shown(url_)).arg(maxBytes_));
  }
}

void WebRequest::onReadyRead() {
  silence_.start();
  const QByteArray data = reply_->readAll();
  if (isRedirect()) return;
  received_ += data.size();
  if (received_ > maxBytes_) {
    fail(tr("%1 is larger than the %2 bytes allowed.").arg(shown(url_)).arg(maxBytes_));
    return;
  }
  if (!sink_ || sink_->write(data) != data.size()) {
    const QString reason = sink_ ? sink_->errorString() : QString();
    fail(tr("The data from %1 could not be written: %2").arg(shown(url_), reason));
    return;
  }
  if (received_ - progressMark_ >= kStallBytes) {
    progressMark_ = received_;
    stall_.start();
  }
  emit progress(received_, total_);
}

void WebRequest::onReplyFinished() {
  if (reply_->error() != QNetworkReply::NoError && httpStatus() == 0) {
    fail(tr("%1 could not be read: %2").arg(shown(url_), reply_->errorString()));
    return;
  }
  if (isRedirect()) {
    followRedirect();
    return;
  }
  onReadyRead();
  if (finished_) return;
  if (reply_->error() != QNetworkReply::NoError) {
    fail(tr("%1 could not be read: %2").arg(shown(url_), reply_->errorString()));
    return;
  }
  dropReply();
  finish();
}

void WebRequest::followRedirect() {
  // Read raw: the typed header drops relative locations, which HTTP allows.
  const QUrl location = QUrl::fromEncoded(reply_->rawHeader("Location").trimmed());
  if (location.isEmpty()) {
    fail(tr("The server redirected %1 without naming where to.").arg(shown(url_)));
    return;
  }
  const QUrl next = url_.resolved(location);
  const QString refusal = WebAddressPolicy::redirectRefusal(url_, next);
  if (!refusal.isEmpty()) {
    fail(refusal);
    return;
  }
  if (++redirects_ > kMaxRedirects) {
    fail(tr("The server redirected %1 more than %2 times.").arg(shown(url_)).arg(kMaxRedirects));
    return;
  }
  dropReply();
  send(next);
}

void WebRequest::onTimeout() {
  fail(tr("The server did not answer for %1 seconds at %2.").arg(silence_.interval() / 1000.0).arg(shown(url_)));
}

void WebRequest::onDeadline() {
  ranOutOfTime_ = true;
  fail(tr("%1 did not arrive in time.").arg(shown(url_)));
}

void WebRequest::onStall() {
  fail(tr("%1 made no progress for %2 seconds: less than %3 KiB arrived.")
           .arg(shown(url_))
           .arg(stall_.interval() / 1000.0)
           .arg(kStallBytes / 1024));
}

void WebRequest::fail(const QString& error) {
  error_ = error;
  dropReply();
  finish();
}

void WebRequest::finish() {
  silence_.stop();
  deadline_.stop();
  stall_.stop();
  finished_ = true;
  emit finished();
}

void WebRequest::dropReply() {
  if (!reply_) return;
  reply_->disconnect(this);
  reply_->abort();
  reply_->deleteLater();
  reply_ = nullptr;
}

QString WebRequest::shown(const QUrl& url) const { return MessageExcerpt::of(url.toDisplayString()); }
