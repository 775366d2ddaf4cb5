// SPDX-License-Identifier: MIT
#include "productpagereader.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <utility>

#include "downloadfilename.h"
#include "downloadtarget.h"
#include "messageexcerpt.h"
#include "messageservice.h"
#include "pagetext.h"
#include "pixelfont.h"
#include "productpageparser.h"
#include "quorvaneconfig.h"
#include "readmewindow.h"
#include "sha256sink.h"
#include "signaturecheck.h"
#include "updatelauncher.h"
#include "updatesavedialog.h"
#include "versioncomparison.h"
#include "webaddresspolicy.h"
#include "webrequest.h"
#include "webrequestwindow.h"

namespace {

// Falls back to the home folder where the platform names no download location.
QString defaultDownloadFolder() {
  const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  return downloads.isEmpty() ? QDir::homePath() : downloads;
}

// Posted, so that the dialogue that asked for it unwinds before the loops end.
void postQuit() {
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

ProductPageReader::ProductPageReader(QObject* parent)
    : QObject(parent),
      currentVersion_(QString::fromUtf8(quorvane::config::kCurrentVersion)),
      options_(DisplayUI | DisplayReadMe | RunUpdate | ExitDuringUpdate),
      uiFont_(PixelFont::arial(11)),
      publicKey_(QString::fromUtf8(quorvane::config::kUpdatePublicKey)),
      downloadFolder_(defaultDownloadFolder()),
      chooseSaveFile_(UpdateSaveDialog::chooseFile),
      start_(UpdateLauncher::start),
      quit_(postQuit) {
  // Goes through the setter so that the built-in address meets the same scheme test as a later
  // one. If it fails, homeUrl_ stays empty and getInfo() reports that no usable address is set.
  setHomeUrl(QString::fromUtf8(quorvane::config::kProductPageUrl));
}

void ProductPageReader::setHomeUrl(const QString& url) {
  const QString trimmed = url.trimmed();
  if (!trimmed.startsWith(u"http://", Qt::CaseInsensitive) && !trimmed.startsWith(u"https://", Qt::CaseInsensitive)) {
    return;
  }
  // Setting the same address again keeps what was read; only a different one drops it.
  if (trimmed == homeUrl_) return;
  homeUrl_ = trimmed;
  setActive(false);
}

// An empty function brings back the default, here and in the two setters below, so download() and
// install() can call the stored one without testing it.
void ProductPageReader::setSaveFileChooser(SaveFileChooser chooser) {
  chooseSaveFile_ = chooser ? std::move(chooser) : SaveFileChooser(UpdateSaveDialog::chooseFile);
}

void ProductPageReader::setStarter(Starter starter) {
  start_ = starter ? std::move(starter) : Starter(UpdateLauncher::start);
}

void ProductPageReader::setQuitRequest(QuitRequest quit) { quit_ = quit ? std::move(quit) : QuitRequest(postQuit); }

// Clears the items together with the flag, so that none of an earlier page outlive it. lastError_
// stays.
void ProductPageReader::setActive(bool active) {
  if (active) return;
  active_ = false;
  items_ = {};
}

// active_ marks items_ as read, and later calls answer from them. The pages are read into a local
// copy that replaces items_ only after the whole redirect chain has succeeded; a failure leaves
// items_ empty rather than half filled.
bool ProductPageReader::getInfo() {
  if (active_) return true;
  ProductPageItems items;
  const Outcome outcome = readProductPages(&items);
  if (!outcome.ok) {
    items_ = {};
    lastError_ = outcome.error;
    // Whoever cancelled knows why; only the caller passes it on.
    if (!outcome.cancelled) report(outcome.error);
    return false;
  }
  items_ = items;
  lastError_.clear();
  active_ = true;
  return true;
}

// Reads a page, parses it and follows its redirect item until a page has none. nextPage() puts the
// next address into `url` or explains why the chain ends.
ProductPageReader::Outcome ProductPageReader::readProductPages(ProductPageItems* items) {
  QUrl url;
  if (homeUrl_.isEmpty() || !WebAddressPolicy::isWebAddress(homeUrl_, &url)) {
    return {false, false, false, tr("No usable product page address is set.")};
  }
  // One deadline for the whole chain: each page taking its time must not add
  // up to many times the limit.
  const QDeadlineTimer deadline(pageDeadlineMs_);
  QList<QUrl> read;
  for (;;) {
    QByteArray page;
    QBuffer sink(&page);
    sink.open(QIODevice::WriteOnly);
    Outcome outcome = fetch(url, sink, kPageLimit, tr("Reading the product information ..."), false, deadline);
    if (outcome.cancelled) outcome.error = tr("Reading the product information was cancelled.");
    if (outcome.ranOutOfTime) {
      // Dividing by 1000.0 keeps fractions, so 1500 ms is shown as 1.5 seconds.
      outcome.error = tr("The product information did not arrive within %1 seconds.").arg(pageDeadlineMs_ / 1000.0);
    }
    if (!outcome.ok) return outcome;
    // A page that redirects replaces everything the pages before it said.
    *items = ProductPageParser::parse(page, tags_);
    if (items->redirect.isEmpty()) return outcome;
    read.append(url);
    if (!nextPage(*items, read, &url, &outcome.error)) {
      outcome.ok = false;
      return outcome;
    }
  }
}

// `read` holds every page fetched so far, the current one last. It therefore has one entry more
// than the redirects followed: with a limit of 5, the check below stops at six entries, when a
// sixth redirect is asked for.
bool ProductPageReader::nextPage(const ProductPageItems& items, QList<QUrl>& read, QUrl* next, QString* error) const {
  if (read.size() > kMaxPageRedirects) {
    *error = tr("The product page was redirected more than %1 times in a row.").arg(kMaxPageRedirects);
    return false;
  }
  // `next` points to the caller's current address and is overwritten from here on, so the checks
  // below take the page just read from read.last().
  const QString refusal = WebAddressPolicy::refusal(items.redirect, next);
  if (!refusal.isEmpty()) {
    *error = tr("The product page redirects to an unusable address. %1").arg(refusal);
    return false;
  }
  // The page came over HTTPS; plain HTTP from here on would let anyone on the
  // way rewrite what the secure page announced.
  if (WebAddressPolicy::leavesHttps(read.last(), *next)) {
    *error = tr("The product page at the secure address %1 redirects to the insecure %2.")
                 .arg(MessageExcerpt::of(read.last().toDisplayString()), MessageExcerpt::of(next->toDisplayString()));
    return false;
  }
  // Also catches a page that redirects to itself.
  if (read.contains(*next)) {
    *error = tr("The product page redirects in a loop back to %1.").arg(MessageExcerpt::of(next->toDisplayString()));
    return false;
  }
  return true;
}

// Runs one request and returns when it is over, although the transfer itself needs the event loop:
// the wait window runs it with DisplayUI, a local loop without. `sink` only has to live until the
// return. Callers that pass no deadline are bound by timeoutMs_ and stallMs_ alone.
ProductPageReader::Outcome ProductPageReader::fetch(const QUrl& url, QIODevice& sink, qint64 limit, const QString& text,
                                                    bool withProgress, QDeadlineTimer deadline) {
  WebRequest request;
  request.setStallMs(stallMs_);
  request.start(url, sink, limit, timeoutMs_, deadline);
  if (options_.testFlag(DisplayUI)) {
    WebRequestWindow window(request, text, withProgress, uiFont_, dialogParent());
    // Blocks until the wait is over; the outcome is then read from the request, not from the
    // window.
    window.wait();
  } else if (!request.isFinished()) {
    QEventLoop loop;
    // The loop ends on the finished signal alone, so it is entered only while the request still
    // runs. A signal sent before the connection was made would leave it waiting for good.
    connect(&request, &WebRequest::finished, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return {request.succeeded(), request.wasCancelled(), request.ranOutOfTime(), request.error()};
}

// Each step runs only if the one before it agreed: read the page, compare versions, offer the
// read-me, download and verify, install. The steps report their own failures, so a false result
// simply ends the dialogue here.
void ProductPageReader::doUpdate() {
  if (!getInfo()) return;
  if (!VersionComparison::isNewer(currentVersion_, items_.productVersion)) {
    tell(tr("No update is available. The installed version %1 is up to date.").arg(currentVersion_));
    return;
  }
  // Owned here so that the descriptor stays open until install() has returned; start_ is given
  // only its number.
  FileDescriptor file;
  QString path;
  if (!offerReadMe() || !download(&file, &path)) return;
  if (options_.testFlag(RunUpdate)) install(file, path);
}

// True means that the update goes on, also when there is nothing to read or the user declines. An
// unusable address, a failed fetch or a cancelled one ends the whole update.
bool ProductPageReader::offerReadMe() {
  if (!options_.testFlag(DisplayReadMe) || items_.productReadMe.isEmpty()) return true;
  if (!ask(tr("Version %1 is available. Would you like to read about it first?")
               .arg(MessageExcerpt::of(items_.productVersion)))) {
    return true;
  }
  QUrl url;
  const QString refusal = WebAddressPolicy::refusal(items_.productReadMe, &url);
  if (!refusal.isEmpty()) {
    report(tr("The information cannot be read. %1").arg(refusal));
    return false;
  }
  QByteArray text;
  QBuffer sink(&text);
  sink.open(QIODevice::WriteOnly);
  // The read-me gets a fresh deadline, independent of the time the product page took.
  const Outcome outcome =
      fetch(url, sink, kPageLimit, tr("Reading the information ..."), false, QDeadlineTimer(pageDeadlineMs_));
  if (outcome.cancelled) return false;
  if (outcome.ranOutOfTime) {
    report(tr("The information did not arrive within %1 seconds.").arg(pageDeadlineMs_ / 1000.0));
    return false;
  }
  if (!outcome.ok) {
    report(outcome.error);
    return false;
  }
  ReadMeWindow window(PageText::decode(text), uiFont_, dialogParent());
  window.exec();
  return true;
}

// Asked before anything is fetched: a download that cannot be verified would
// only be thrown away.
bool ProductPageReader::canVerify() const {
  const SignatureCheck::Result key = SignatureCheck::checkKey(publicKey_);
  if (key == SignatureCheck::Result::Verified) return true;
  report(tr("Version %1 is available, but this copy of the program cannot verify an update: %2.\n"
            "Nothing was downloaded.")
             .arg(MessageExcerpt::of(items_.productVersion), SignatureCheck::describe(key)));
  return false;
}

// The key is checked first, then consent, address and file name are settled before any transfer
// begins. Both outputs are set only once a name has been chosen.
bool ProductPageReader::download(FileDescriptor* file, QString* path) {
  if (!canVerify()) return false;
  if (!ask(tr("Would you like to download version %1 now?").arg(MessageExcerpt::of(items_.productVersion)))) {
    return false;
  }
  QUrl url;
  const QString refusal = WebAddressPolicy::refusal(items_.downloadUrl, &url);
  if (!refusal.isEmpty()) {
    report(tr("The update cannot be downloaded. %1").arg(refusal));
    return false;
  }
  const QString proposed = QDir(downloadFolder_).filePath(DownloadFileName::fromUrl(items_.downloadUrl));
  // The chooser is told whether to confirm replacing a file, which is the opposite of
  // AlwaysOverwrite.
  const QString chosen = chooseSaveFile_(dialogParent(), proposed, !options_.testFlag(AlwaysOverwrite));
  if (chosen.isEmpty()) return false;
  *file = saveTo(url, chosen);
  *path = chosen;
  // saveTo() has already reported what went wrong, unless the user cancelled, and returns a closed
  // descriptor for every failure.
  return file->isOpen();
}

// The download goes to a temporary file in the chosen folder. Only once the
// whole file has arrived and verified does it take the chosen name; until
// then, and whenever anything fails, whatever had that name stays as it was.
// A link there is refused rather than replaced: the user chose a name, not
// whatever the link points to, and a dangling one would escape the overwrite
// question.
FileDescriptor ProductPageReader::saveTo(const QUrl& url, const QString& path) {
  DownloadTarget target(path);
  // Tested before isOpen(), so that a link gets its own explanation instead of a general write
  // error.
  if (target.nameIsLink()) {
    report(tr("%1 is a symbolic link. The update is never saved through a link; please choose another name.")
               .arg(shownPath(path)));
    return FileDescriptor();
  }
  if (!target.isOpen()) {
    report(tr("%1 cannot be written: %2").arg(shownPath(path), target.error()));
    return FileDescriptor();
  }
  // The data passes through this sink on its way to the target, so the digest is ready when the
  // transfer ends.
  Sha256Sink sink(target.device());
  // No deadline is passed, since a large file may rightly take long.
  const Outcome outcome = fetch(url, sink, downloadLimit_, tr("Downloading the update ..."), true);
  if (!outcome.ok) {
    if (!outcome.cancelled) report(outcome.error);
    return FileDescriptor();
  }
  // Has to come before commit(), the step that gives the file its chosen name.
  if (!verifyDownload(sink.digest(), path)) return FileDescriptor();
  FileDescriptor saved = target.commit();
  if (!saved.isOpen()) report(tr("%1 cannot be written: %2").arg(shownPath(path), target.error()));
  return saved;
}

// The signature must cover the file's digest and the version and the run
// parameters the page announced, so that whoever controls the page can
// neither swap the file nor pass off an old one or change how it starts.
bool ProductPageReader::verifyDownload(const QByteArray& sha256, const QString& path) const {
  // The run parameters checked here are the same items_.runParams that install() later hands to
  // start_.
  const SignatureCheck::UpdateClaim claim{sha256, items_.productVersion, items_.runParams};
  const SignatureCheck::Result check =
      SignatureCheck::verifyUpdate(claim, currentVersion_, items_.signature, publicKey_);
  if (check == SignatureCheck::Result::Verified) return true;
  // Uses tell() and not report(), so that a rejected update is announced even without DisplayUI.
  tell(tr("The downloaded update could not be verified: %1.\n"
          "It was discarded and will not be started. Nothing was saved as\n%2")
           .arg(SignatureCheck::describe(check), QDir::toNativeSeparators(path)));
  return false;
}

// Declining leaves the saved file in place and is not an error.
void ProductPageReader::install(const FileDescriptor& file, const QString& path) {
  if (!ask(tr("The update has been downloaded and verified. "
              "Would you like to install it now?"))) {
    return;
  }
  if (!start_(file.get(), path, items_.runParams)) {
    report(tr("The update %1 could not be started.").arg(QDir::toNativeSeparators(path)));
    return;
  }
  // Reached only after a successful start, so a failed one leaves the program running.
  if (options_.testFlag(ExitDuringUpdate)) quit_();
}

QWidget* ProductPageReader::dialogParent() const {
  // An open modal dialog comes first, so that a message belongs to it and not to a window it
  // blocks. The result may be null when no window is active.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

QString ProductPageReader::title() const { return QGuiApplication::applicationDisplayName(); }

// Shows the text whatever the options say. Long addresses and paths get places to wrap through
// breakable().
void ProductPageReader::tell(const QString& text) const {
  MessageService::message(title(), MessageExcerpt::breakable(text), dialogParent());
}

// For failures: silent without DisplayUI, where lastError() still tells the caller of getInfo()
// what happened.
void ProductPageReader::report(const QString& error) const {
  if (options_.testFlag(DisplayUI)) tell(error);
}

// Not bound to DisplayUI, so the questions of the update are put to the user without it too.
bool ProductPageReader::ask(const QString& question) const {
  return MessageService::question(title(), MessageExcerpt::breakable(question), dialogParent());
}
