// SPDX-License-Identifier: MIT
#include "webrequest.h"

#include <QIODevice>
#include <algorithm>

#include "httpexchange.h"

#include "messageexcerpt.h"
#include "quorvaneconfig.h"
#include "webaddresspolicy.h"

// Carries one GET from start() to finished(): send() opens an exchange, onHeaders() follows a
// redirect or turns away an unfit answer, and onBody() counts the data and writes it to the sink.
// Three single-shot timers bound the silence, the progress and the whole time. Failures pass
// through fail(), success through onExchangeFinished(), and both end in finish(). error_ tells
// them apart, and finished_ keeps a later cancel() from ending the request twice.
WebRequest::WebRequest(QObject* parent) : QObject(parent) {
  silence_.setSingleShot(true);
  connect(&silence_, &QTimer::timeout, this, &WebRequest::onTimeout);
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, &WebRequest::onDeadline);
  stall_.setSingleShot(true);
  stall_.setInterval(kDefaultStallMs);
  connect(&stall_, &QTimer::timeout, this, &WebRequest::onStall);
}

WebRequest::~WebRequest() { dropExchange(); }

void WebRequest::start(const QUrl& url, QIODevice& sink, qint64 maxBytes, int timeoutMs, QDeadlineTimer deadline) {
  sink_ = &sink;
  maxBytes_ = maxBytes;
  silence_.setInterval(timeoutMs);
  url_ = url;
  if (!deadline.isForever()) {
    // Even a deadline that has already passed fails from the event loop.
    deadline_.start(std::max<qint64>(deadline.remainingTime(), 0));
    // No exchange is opened here: the timer set to 0 fires once control is back in the event loop,
    // and fail() copes with exchange_ being null.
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
  // Each hop counts its bytes from zero, while redirects_ and the running deadline_ carry over, so
  // redirects win no extra time overall.
  received_ = 0;
  progressMark_ = 0;
  total_ = -1;
  exchange_ = new HttpExchange(this);
  connect(exchange_, &HttpExchange::headersReceived, this, &WebRequest::onHeaders);
  connect(exchange_, &HttpExchange::bodyReceived, this, &WebRequest::onBody);
  connect(exchange_, &HttpExchange::finished, this, &WebRequest::onExchangeFinished);
  connect(exchange_, &HttpExchange::failed, this, &WebRequest::onExchangeFailed);
  exchange_->get(url, QByteArrayLiteral("Quorvane/") + quorvane::config::kCurrentVersion);
  silence_.start();
  stall_.start();
}

int WebRequest::httpStatus() const { return exchange_ ? exchange_->status() : 0; }

bool WebRequest::isRedirect() const {
  const int status = httpStatus();
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void WebRequest::onHeaders() {
  silence_.start();
  const int status = httpStatus();
  // The headers say all a redirect has to say; its body is never read, so a
  // server cannot keep the request alive with an endless one.
  if (isRedirect()) {
    followRedirect();
    return;
  }
  if (status < 200 || status > 299) {
    const QString reason = QString::fromLatin1(exchange_->reason().left(100));
    fail(tr("The server answered %1 %2 for %3.").arg(status).arg(reason, shown(url_)));
    // fail() has dropped the exchange, so reading its headers further down would go through a null
    // pointer.
    return;
  }
  // Asked for as it is, a body comes uncompressed; one compressed all the
  // same would not be what was signed, and unpacking it could fill the disk
  // from a few KiB.
  const QByteArray encoding = exchange_->header("Content-Encoding").toLower();
  if (!encoding.isEmpty() && encoding != "identity") {
    fail(tr("The server sent %1 compressed (%2), though it was asked for it uncompressed.")
             .arg(shown(url_), QString::fromLatin1(encoding.left(40))));
    return;
  }
  total_ = exchange_->contentLength();
  // An unannounced size is -1 and passes here; onBody() then holds the limit by counting.
  if (total_ > maxBytes_) {
    fail(tr("%1 is larger than the %2 bytes allowed.").arg(shown(url_)).arg(maxBytes_));
  }
}

void WebRequest::onBody() {
  silence_.start();
  const QByteArray data = exchange_->readBody();
  if (data.isEmpty()) return;
  received_ += data.size();
  // Checked before the write, so the sink gets at most maxBytes_: with a limit of 1000 and 900
  // received, a chunk of 200 makes 1100 and none of it is written.
  if (received_ > maxBytes_) {
    fail(tr("%1 is larger than the %2 bytes allowed.").arg(shown(url_)).arg(maxBytes_));
    return;
  }
  if (!sink_ || sink_->write(data) != data.size()) {
    const QString reason = sink_ ? sink_->errorString() : QString();
    fail(tr("The data from %1 could not be written: %2").arg(shown(url_), reason));
    return;
  }
  // Bytes add up across chunks: 600 and 600 leave the stall timer running at 600, then restart it
  // at 1200, and the next restart needs 2224.
  if (received_ - progressMark_ >= kStallBytes) {
    progressMark_ = received_;
    stall_.start();
  }
  emit progress(received_, total_);
}

void WebRequest::onExchangeFinished() {
  onBody();
  // The last read may have failed, or a progress() receiver may have cancelled; either has already
  // emitted finished().
  if (finished_) return;
  dropExchange();
  finish();
}

void WebRequest::onExchangeFailed() { fail(tr("%1 could not be read: %2").arg(shown(url_), exchange_->errorString())); }

void WebRequest::followRedirect() {
  // Relative locations are resolved against the address asked for, as HTTP
  // allows.
  const QUrl location = QUrl::fromEncoded(exchange_->header("Location"));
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
  // Counted before comparing: five redirects are followed and the sixth fails, 6 being over 5.
  if (++redirects_ > kMaxRedirects) {
    fail(tr("The server redirected %1 more than %2 times.").arg(shown(url_)).arg(kMaxRedirects));
    return;
  }
  dropExchange();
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
  // Set before finish() emits, so succeeded() is already false for receivers of finished().
  error_ = error;
  dropExchange();
  finish();
}

void WebRequest::finish() {
  silence_.stop();
  deadline_.stop();
  stall_.stop();
  finished_ = true;
  emit finished();
}

// Closes the connection at once: nothing more is read from a request given
// up, however much the server still sends.
void WebRequest::dropExchange() {
  if (!exchange_) return;
  // Disconnecting first keeps signals raised by abort() from re-entering fail(); deletion waits
  // for the event loop because this can run inside a slot called by the exchange itself.
  exchange_->disconnect(this);
  exchange_->abort();
  exchange_->deleteLater();
  exchange_ = nullptr;
}

QString WebRequest::shown(const QUrl& url) const { return MessageExcerpt::of(url.toDisplayString()); }
