// SPDX-License-Identifier: MIT
#include "httpexchange.h"

#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

namespace {

QByteArray requestTarget(const QUrl& url) {
  QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
  return target;
}

// Names the port only where it differs from the scheme's default: https on 443 gives "host", on
// 8443 "host:8443". QUrl::host() returns an IPv6 address without brackets, so they are put back to
// keep its colons apart from the port's.
QByteArray hostHeader(const QUrl& url, int defaultPort) {
  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) host = '[' + host + ']';
  const int port = url.port(defaultPort);
  if (port != defaultPort) host += ':' + QByteArray::number(port);
  return host;
}

// Number conversions such as toLongLong() also take a sign, so callers check the text here first:
// "-1", "+5" and empty text are refused.
bool isDigits(const QByteArray& text, bool hex) {
  if (text.isEmpty()) return false;
  for (const char c : text) {
    const bool digit = c >= '0' && c <= '9';
    const bool hexLetter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!digit && !(hex && hexLetter)) return false;
  }
  return true;
}

}  // namespace

HttpExchange::HttpExchange(QObject* parent) : QObject(parent) {}

HttpExchange::~HttpExchange() { closeSocket(); }

// Only prepares the socket and the request text; onConnected() writes it once the connection
// stands. An object serves one call, because headers_, headerBytes_ and length_ are not reset
// here.
void HttpExchange::get(const QUrl& url, const QByteArray& userAgent) {
  const bool secure = url.scheme() == u"https";
  const int defaultPort = secure ? 443 : 80;
  request_ = "GET " + requestTarget(url) + " HTTP/1.1\r\nHost: " + hostHeader(url, defaultPort) +
             "\r\nUser-Agent: " + userAgent +
             "\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
  QSslSocket* tls = secure ? new QSslSocket(this) : nullptr;
  socket_ = tls ? tls : new QTcpSocket(this);
  socket_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
  socket_->setReadBufferSize(kReadBufferSize);
  connect(socket_, &QTcpSocket::readyRead, this, &HttpExchange::onReadyRead);
  connect(socket_, &QTcpSocket::disconnected, this, &HttpExchange::onDisconnected);
  // Queued, so that a failure to connect never reaches the caller inside get().
  connect(socket_, &QTcpSocket::errorOccurred, this, &HttpExchange::onSocketError, Qt::QueuedConnection);
  state_ = State::Connecting;
  if (tls) {
    // Waits for encrypted, not connected, so that the request is not written before the TLS
    // handshake is done.
    connect(tls, &QSslSocket::encrypted, this, &HttpExchange::onConnected);
    tls->connectToHostEncrypted(url.host(), quint16(url.port(defaultPort)));
  } else {
    connect(socket_, &QTcpSocket::connected, this, &HttpExchange::onConnected);
    socket_->connectToHost(url.host(), quint16(url.port(defaultPort)));
  }
}

void HttpExchange::abort() {
  state_ = State::Failed;
  closeSocket();
}

QByteArray HttpExchange::header(const QByteArray& name) const {
  const QByteArray wanted = name.toLower();
  // parseHeaderLine() stores names in lower case, so comparing with the lowered name is enough. A
  // missing header and an empty one both give an empty value.
  for (auto it = headers_.crbegin(); it != headers_.crend(); ++it) {
    if (it->first == wanted) return it->second;
  }
  return {};
}

// closeSocket() leaves body_ alone, so a receiver of finished() can still collect the last bytes
// here.
QByteArray HttpExchange::readBody() { return std::exchange(body_, QByteArray()); }

void HttpExchange::onConnected() {
  state_ = State::StatusLine;
  socket_->write(request_);
}

void HttpExchange::onReadyRead() {
  if (!socket_) return;
  pending_ += socket_->readAll();
  parse();
}

void HttpExchange::onDisconnected() {
  if (state_ == State::Done || state_ == State::Failed) return;
  // Bytes may still wait in the socket when the disconnect is reported. They are parsed before the
  // end is judged, or a complete answer could pass for one cut short.
  if (socket_) pending_ += socket_->readAll();
  parse();
  if (state_ == State::Body && untilClose_) {
    succeed();
  } else if (state_ == State::Connecting || state_ == State::StatusLine) {
    fail(tr("The server closed the connection without answering."));
  } else if (state_ != State::Done && state_ != State::Failed) {
    fail(tr("The connection closed before the whole answer arrived."));
  }
}

void HttpExchange::onSocketError() {
  // The call is queued and can arrive after the exchange has ended and closeSocket() has cleared
  // socket_.
  if (!socket_ || state_ == State::Done || state_ == State::Failed) return;
  // A close by the server is also how a body without a length ends, so onDisconnected() decides
  // whether it is an error.
  if (socket_->error() == QAbstractSocket::RemoteHostClosedError) {
    onDisconnected();
    return;
  }
  fail(socket_->errorString());
}

// Runs as far as the data at hand allows; a signal's receiver may abort the
// exchange, so the state is looked at again after each one.
void HttpExchange::parse() {
  QByteArray line;
  // Each turn takes one line or one piece of body from pending_ and moves state_ on. Returning in
  // an unfinished state means that more data is needed; the next onReadyRead() resumes there.
  for (;;) {
    switch (state_) {
      case State::StatusLine:
      case State::Headers:
      case State::Trailers:
        // The bytes already used are taken off the limit, so one bound covers status line,
        // headers, trailers and interim answers together.
        if (!takeLine(kMaxHeaderBytes - headerBytes_, &line)) return;
        if (state_ == State::StatusLine) {
          if (!parseStatusLine(line)) return;
          state_ = State::Headers;
        } else if (!line.isEmpty()) {
          // Trailer lines are read past and dropped; the empty line after them ends the answer.
          if (state_ == State::Headers && !parseHeaderLine(line)) return;
        } else if (state_ == State::Trailers) {
          succeed();
          return;
        } else if (status_ >= 100 && status_ < 200) {
          // An interim answer ("100 Continue"); the real one follows.
          headers_.clear();
          state_ = State::StatusLine;
        } else {
          emit headersReceived();
          if (state_ != State::Headers || !startBody()) return;
        }
        break;
      case State::Body:
        if (pending_.isEmpty()) return;
        takeBody(untilClose_ ? pending_.size() : remaining_);
        if (state_ != State::Body) return;
        if (!untilClose_ && remaining_ == 0) succeed();
        return;
      case State::ChunkSize:
        if (!takeLine(kMaxChunkLine, &line) || !parseChunkSize(line)) return;
        break;
      case State::ChunkData:
        if (pending_.isEmpty()) return;
        takeBody(remaining_);
        // A chunk may come in pieces: with 26 bytes announced and 10 at hand, 16 remain and the
        // state stays ChunkData.
        if (state_ != State::ChunkData || remaining_ > 0) return;
        state_ = State::ChunkEnd;
        break;
      case State::ChunkEnd:
        if (!takeLine(kMaxChunkLine, &line)) return;
        if (!line.isEmpty()) {
          fail(tr("The server's answer is not framed as it says (a chunk is longer than announced)."));
          return;
        }
        state_ = State::ChunkSize;
        break;
      case State::Connecting:
      case State::Done:
      case State::Failed: return;
    }
  }
}

// A line of the headers or of the chunk framing, without its line end.
bool HttpExchange::takeLine(qsizetype limit, QByteArray* line) {
  const bool inHeaders = state_ == State::StatusLine || state_ == State::Headers || state_ == State::Trailers;
  const qsizetype end = pending_.indexOf('\n');
  // Fails without waiting for a line end, so that an endless line cannot keep growing pending_.
  // The '\n' counts towards the limit: with 1024, index 1023 is the last one accepted.
  if ((end < 0 && pending_.size() > limit) || end >= limit) {
    if (inHeaders) {
      fail(tr("The server's answer began with more than %1 KiB of headers.").arg(kMaxHeaderBytes / 1024));
    } else {
      fail(tr("The server's answer is not framed as it says (a chunk's size line runs on)."));
    }
    return false;
  }
  if (end < 0) return false;
  *line = pending_.left(end);
  pending_.remove(0, end + 1);
  if (inHeaders) headerBytes_ += end + 1;
  if (line->endsWith('\r')) line->chop(1);
  return true;
}

bool HttpExchange::parseStatusLine(const QByteArray& line) {
  const QList<QByteArray> parts = line.split(' ');
  if (parts.size() < 2 || !parts[0].startsWith("HTTP/1.") || parts[1].size() != 3 || !isDigits(parts[1], false)) {
    fail(tr("The server's answer is not HTTP."));
    return false;
  }
  status_ = parts[1].toInt();
  // The 2 stands for the two spaces: in "HTTP/1.1 404 Not Found" the reason starts at 8 + 3 + 2 =
  // 13.
  reason_ = line.mid(parts[0].size() + parts[1].size() + 2).trimmed();
  return true;
}

bool HttpExchange::parseHeaderLine(const QByteArray& line) {
  // A line that begins with a blank continues the header before it.
  if ((line.startsWith(' ') || line.startsWith('\t')) && !headers_.isEmpty()) {
    headers_.last().second += ' ' + line.trimmed();
    return true;
  }
  const qsizetype colon = line.indexOf(':');
  // Covers a missing colon and an empty name.
  if (colon <= 0) {
    fail(tr("The server's answer has a malformed header line."));
    return false;
  }
  headers_.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
  return true;
}

// Settles how the end of the body is found: chunk framing comes before any Content-Length, 204 and
// 304 have no body, and without a length the connection's closing ends it. False means that the
// exchange is already over, by success or failure, and parse() must stop.
bool HttpExchange::startBody() {
  const QByteArray transfer = header("transfer-encoding").toLower();
  if (!transfer.isEmpty()) {
    if (transfer != "chunked") {
      fail(tr("The server sent its answer in a transfer encoding this program does not read (%1).")
               .arg(QString::fromLatin1(transfer.left(40))));
      return false;
    }
    state_ = State::ChunkSize;
    return true;
  }
  if (status_ == 204 || status_ == 304) {
    succeed();
    return false;
  }
  for (const auto& [name, value] : headers_) {
    if (name != "content-length") continue;
    // Eighteen digits always fit a qint64. Repeated lengths pass when they agree; 10 followed by
    // 12 fails, as the end of the body would be in doubt.
    if (!isDigits(value, false) || value.size() > 18 || (length_ >= 0 && length_ != value.toLongLong())) {
      fail(tr("The server's answer names an invalid length."));
      return false;
    }
    length_ = value.toLongLong();
  }
  state_ = State::Body;
  untilClose_ = length_ < 0;
  remaining_ = length_;
  if (length_ == 0) {
    succeed();
    return false;
  }
  return true;
}

void HttpExchange::takeBody(qint64 most) {
  // Bytes beyond `most` stay in pending_, where parse() reads them as the next piece of framing.
  const qsizetype size = qsizetype(std::min<qint64>(most, pending_.size()));
  body_ += pending_.left(size);
  pending_.remove(0, size);
  if (!untilClose_) remaining_ -= size;
  emit bodyReceived();
}

bool HttpExchange::parseChunkSize(const QByteArray& line) {
  const qsizetype extension = line.indexOf(';');
  const QByteArray size = (extension < 0 ? line : line.left(extension)).trimmed();
  // Fifteen hex digits are 60 bits, so the value fits a qint64 and stays positive. "1a;x=y"
  // announces 26 bytes; 0 marks the last chunk, after which the trailers follow.
  if (!isDigits(size, true) || size.size() > 15) {
    fail(tr("The server's answer is not framed as it says (a chunk's size is not a number)."));
    return false;
  }
  remaining_ = size.toLongLong(nullptr, 16);
  state_ = remaining_ == 0 ? State::Trailers : State::ChunkData;
  return true;
}

void HttpExchange::succeed() {
  // State and socket are settled before the signal, so that a receiver sees an exchange that is
  // over.
  state_ = State::Done;
  closeSocket();
  emit finished();
}

void HttpExchange::fail(const QString& error) {
  state_ = State::Failed;
  error_ = error;
  closeSocket();
  emit failed();
}

void HttpExchange::closeSocket() {
  pending_.clear();
  if (!socket_) return;
  // Disconnected first, because abort() can emit signals that would re-enter the slots here.
  // deleteLater() is needed as this may run inside a signal of the same socket.
  socket_->disconnect(this);
  socket_->abort();
  socket_->deleteLater();
  socket_ = nullptr;
}
