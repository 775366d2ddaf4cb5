// SPDX-License-Identifier: MIT
// The web update component against a server of its own on 127.0.0.1: the
// information request with its redirects and limits, and the update
// dialogue up to starting a verified download.
#include <QtTest>
#include <QtWidgets>
#include <algorithm>

#include <fcntl.h>

#include "localhttpserver.h"
#include "modalanswer.h"
#include "pagebuilder.h"
#include "productpagereader.h"
#include "quorvaneconfig.h"
#include "readmewindow.h"
#include "recordingmessages.h"
#include "sha256sink.h"
#include "testcertificate.h"
#include "testsigner.h"
#include "webrequest.h"

namespace {

// Drives a ProductPageReader through whole checks and updates. init() gives each test a new
// reader, pointed at a local server and a temporary folder, with hooks that note in record_ what
// they were called with. A test first sets what the server answers, then creates a
// RecordingMessages, which supplies the answers to the questions in order, and calls getInfo() or
// doUpdate(). Both return only when the work is over, so clicks on wait windows come from a
// ModalAnswer set up beforehand. The checks then look at the messages, the server's request
// counts, record_ and the folder.
const QString kPagePath = QStringLiteral("/Tamsel/Tamsel.htm");
// These parameters are part of what gets signed, along with the version and the file's bytes.
// serveUpdate() announces them and signedFor() signs them, so both must use this one constant for
// a signature to match.
const QString kRunParams = QStringLiteral("--install /opt/q -q");

// The mode of a newly created file under the current umask, as the test
// process itself makes one.
QFileDevice::Permissions freshPermissions() {
  QTemporaryDir folder;
  QFile probe(folder.filePath("probe"));
  probe.open(QIODevice::WriteOnly);
  // Qt reports the current user's rights in the User bits, beside the Owner, Group and Other bits.
  // They are masked out here and in the tests, so that what remains is the file's mode alone.
  return probe.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// What the hooks of one update saw.
struct UpdateRecord {
  // The lists gain one entry per call. A comparison with a list of one entry therefore also shows
  // that the hook ran exactly once.
  QStringList proposed;
  QStringList started;
  QStringList runParams;
  bool confirmsOverwrite = false;
  int quits = 0;
  QList<QByteArray> startedBytes;  // what the descriptor handed to the starter reads
  QList<bool> startedReadOnly;
};

// Runs `beforeInstall` as the user would while the question whether to
// install the update is open.
class InstallQuestion : public RecordingMessages {
 public:
  using RecordingMessages::RecordingMessages;
  std::function<void()> beforeInstall;
  bool question(QWidget* parent, const QString& title, const QString& text) override {
    // The callback runs before the base class gives its answer, so its changes are in place when
    // the update goes on. The question is recognised by its wording: if "install it now" changes
    // in the program, the callback no longer runs.
    if (text.contains("install it now") && beforeInstall) beforeInstall();
    return RecordingMessages::question(parent, title, text);
  }
};

}  // namespace

class ProductPageReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startsWithTheProgramsSettings();
  void readsThePage();
  void answersAtOnceWhileActive();
  void activeOnlyClears();
  void takesOnlyWebHomeAddresses_data();
  void takesOnlyWebHomeAddresses();
  void followsRedirects_data();
  void followsRedirects();
  void failsClearly_data();
  void failsClearly();
  void readsEveryFraming_data();
  void readsEveryFraming();
  void redirectItemsKeepToHttps_data();
  void redirectItemsKeepToHttps();
  void oneDeadlineForTheWholeChain_data();
  void oneDeadlineForTheWholeChain();
  void waitsCanBeCancelled_data();
  void waitsCanBeCancelled();

  void noUpdateAvailable();
  void offersTheReadMeAsPlainText();
  void refusalsEndTheUpdate_data();
  void refusalsEndTheUpdate();
  void startsOnlyVerifiedDownloads_data();
  void startsOnlyVerifiedDownloads();
  void saysItCannotVerifyBeforeDownloading_data();
  void saysItCannotVerifyBeforeDownloading();
  void startsTheFileThatWasVerified_data();
  void startsTheFileThatWasVerified();
  void savesIntoTheFolderAsChosen();
  void refusesALinkAtTheChosenName_data();
  void refusesALinkAtTheChosenName();
  void shortensLongPageItems();
  void showsTheDownloadsProgress();
  void proposesAReducedFileName();
  void keepsTheOldFileWhenTheDownloadFails_data();
  void keepsTheOldFileWhenTheDownloadFails();
  void namesWhyADownloadCannotBeWritten();
  void cancelsTheDownload();
  void reportsAFailedStart();

 private:
  // Defines a complete update on the server: the page at kPagePath and the file at downloadPath.
  // Tests of a bad download call this first and then serve another answer at the same path, which
  // takes the place of the good file while the page and its signature stay.
  void serveUpdate(const QByteArray& file, const QString& signature,
                   const QString& downloadPath = QStringLiteral("/files/quorvane-1.6.00.bin"));
  QString savedPath(const QString& name) const { return folder_->filePath(name); }
  // The signature of `file` as the page that serveUpdate() makes announces it.
  QString signedFor(const QByteArray& file) const;

  // One key for the whole run: init() hands its public half to each new reader, so signatures made
  // here match unless a test replaces the key or uses another signer.
  TestSigner signer_;
  std::unique_ptr<LocalHttpServer> server_;
  std::unique_ptr<ProductPageReader> info_;
  std::unique_ptr<QTemporaryDir> folder_;
  UpdateRecord record_;
  // The starter hook reads this when it is called, not when it is installed, so a test may change
  // it after init().
  bool startSucceeds_ = true;
};

// The messages carry the application's display name as their title, which failsClearly() compares.
void ProductPageReaderTest::initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvane")); }

void ProductPageReaderTest::init() {
  // The server and the folder come first, because the reader is given the address of one and the
  // path of the other. Renewing them for every test keeps request counts and saved files from
  // leaking into the next.
  server_ = std::make_unique<LocalHttpServer>();
  folder_ = std::make_unique<QTemporaryDir>();
  record_ = {};
  startSucceeds_ = true;
  info_ = std::make_unique<ProductPageReader>();
  info_->setHomeUrl(server_->url(kPagePath));
  info_->setUpdatePublicKey(signer_.publicKey());
  info_->setDownloadFolder(folder_->path());
  // Accepts the proposed path as it is, in place of a file dialogue. The update is therefore saved
  // in folder_ under the name the reader itself derived from the address.
  info_->setSaveFileChooser([this](QWidget*, const QString& proposed, bool confirmOverwrite) {
    record_.proposed.append(proposed);
    record_.confirmsOverwrite = confirmOverwrite;
    return proposed;
  });
  info_->setStarter([this](int fd, const QString& path, const QString& params) {
    record_.started.append(path);
    record_.runParams.append(params);
    QFile file;
    // Reads through the descriptor and not through the path, since the two may lead to different
    // files by now. DontCloseHandle leaves the descriptor open when this QFile goes, because it
    // belongs to the caller.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) record_.startedBytes.append(file.readAll());
    // The access mode is a field of two bits, not a flag, so it is masked out and compared.
    // O_RDONLY is 0 on Linux and could not be tested with a plain bitwise and.
    record_.startedReadOnly.append((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY);
    return startSucceeds_;
  });
  info_->setQuitRequest([this] { ++record_.quits; });
}

void ProductPageReaderTest::cleanup() {
  // The reader goes first, while the server and the folder it works with still exist.
  info_.reset();
  server_.reset();
  folder_.reset();
}

void ProductPageReaderTest::serveUpdate(const QByteArray& file, const QString& signature, const QString& downloadPath) {
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"},
                                             {"date", "March 1, 1999"},
                                             {"url", server_->url(downloadPath)},
                                             {"runparams", kRunParams},
                                             {"signature", signature}}));
  server_->serveBody(downloadPath, file);
}

// Signs for version 1.6.00 and kRunParams, the values serveUpdate() puts on its page. If either
// side changes alone, the tests that expect a started update fail with a signature that does not
// match.
QString ProductPageReaderTest::signedFor(const QByteArray& file) const {
  return signer_.signUpdate(file, "1.6.00", kRunParams);
}

void ProductPageReaderTest::startsWithTheProgramsSettings() {
  // Uses a reader of its own, because init() has already changed the address, the key and the
  // folder of info_.
  const ProductPageReader fresh;
  QCOMPARE(fresh.currentVersion(), "1.5.00");
  QCOMPARE(fresh.homeUrl(), QString::fromUtf8(quorvane::config::kProductPageUrl));
  QVERIFY(fresh.homeUrl().startsWith("https://"));
  QVERIFY(fresh.homeUrl().endsWith("/Tamsel/Tamsel.htm"));
  QCOMPARE(fresh.options(), ProductPageReader::DisplayUI | ProductPageReader::DisplayReadMe |
                                ProductPageReader::RunUpdate | ProductPageReader::ExitDuringUpdate);
  QCOMPARE(fresh.uiFont().family(), "Arial");
  QCOMPARE(fresh.uiFont().pixelSize(), 11);
  QCOMPARE(fresh.timeoutMs(), 30'000);
  const ProductPageTags& tags = fresh.infoTags();
  // Compared as one list in a fixed order, so a failure gives the index of the wrong tag. The
  // empty entry is readMeExtTag, which by default names no element.
  QCOMPARE((QStringList{tags.productNameTag, tags.versionTag, tags.dateTag, tags.readMeTag, tags.downloadTag,
                        tags.runParamsTag, tags.redirectTag, tags.authorTag, tags.authorEmailTag, tags.readMeExtTag,
                        tags.signatureTag}),
           (QStringList{"name", "version", "date", "readme", "url", "runparams", "redirect", "author", "email", "",
                        "signature"}));
  QVERIFY(!fresh.active());
}

// The addresses on the page point to a host called "h" that is not served. Reading the page only
// stores them, so no request for them can make this test fail.
void ProductPageReaderTest::readsThePage() {
  server_->serveBody(kPagePath, productPage({{"name", "Quorvane"},
                                             {"version", "1.6.00"},
                                             {"date", "March 1, 1999"},
                                             {"readme", "http://h/readme.txt"},
                                             {"url", "http://h/q.bin"},
                                             {"runparams", "-q"}}));
  RecordingMessages messages;
  QVERIFY(info_->getInfo());
  QVERIFY(info_->active());
  QVERIFY(info_->lastError().isEmpty());
  QCOMPARE(info_->productName(), "Quorvane");
  QCOMPARE(info_->productVersion(), "1.6.00");
  QCOMPARE(info_->productDateStr(), "March 1, 1999");
  QCOMPARE(info_->productReadMe(), "http://h/readme.txt");
  QCOMPARE(info_->downloadUrl(), "http://h/q.bin");
  QCOMPARE(info_->runParams(), "-q");
  QVERIFY(messages.messages.isEmpty());
}

void ProductPageReaderTest::answersAtOnceWhileActive() {
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}}));
  QVERIFY(info_->getInfo());
  // The page changes on the server between the two calls. The second call still succeeds, but from
  // what is stored: one request in all, and the version stays 1.6.00.
  server_->serveBody(kPagePath, productPage({{"version", "1.7.00"}}));
  QVERIFY(info_->getInfo());
  QCOMPARE(server_->totalRequests(), 1);
  QCOMPARE(info_->productVersion(), "1.6.00");
}

void ProductPageReaderTest::activeOnlyClears() {
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}}));
  // Setting active to true reads nothing: an inactive reader stays inactive, and an active one
  // keeps its items. Setting it to false drops the items, so the next getInfo() asks the server
  // again and brings the count to two.
  info_->setActive(true);
  QVERIFY(!info_->active());
  QVERIFY(info_->getInfo());
  info_->setActive(true);
  QVERIFY(info_->active());
  info_->setActive(false);
  QVERIFY(!info_->active());
  QVERIFY(info_->productVersion().isEmpty());
  QVERIFY(info_->getInfo());
  QCOMPARE(server_->totalRequests(), 2);
}

void ProductPageReaderTest::takesOnlyWebHomeAddresses_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<bool>("taken");
  QTest::newRow("http") << "http://h/Tamsel/Tamsel.htm" << true;
  QTest::newRow("HTTP") << "HTTP://h/Tamsel/Tamsel.htm" << true;
  QTest::newRow("https") << "https://h/Tamsel/Tamsel.htm" << true;
  QTest::newRow("HtTpS") << "HtTpS://h/Tamsel/Tamsel.htm" << true;
  QTest::newRow("ftp") << "ftp://h/Tamsel/Tamsel.htm" << false;
  QTest::newRow("file") << "file:///etc/passwd" << false;
  QTest::newRow("bare host") << "www.brindlecote.example/Tamsel/Tamsel.htm" << false;
  QTest::newRow("empty") << "" << false;
}

// A new address forgets what was read; a refused one changes nothing.
void ProductPageReaderTest::takesOnlyWebHomeAddresses() {
  QFETCH(QString, address);
  QFETCH(bool, taken);
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}}));
  // The page is read first, so that the reader is active and has something to forget. Afterwards
  // active() tells the cases apart: false when the new address was taken, still true when it was
  // refused.
  QVERIFY(info_->getInfo());
  const QString before = info_->homeUrl();
  info_->setHomeUrl(address);
  // A taken address is kept as it was written, capitals in the scheme included.
  QCOMPARE(info_->homeUrl(), taken ? address : before);
  QCOMPARE(info_->active(), !taken);
}

void ProductPageReaderTest::followsRedirects_data() {
  // "http": status 302 answers; "encoded": a 302 to an address with encoded
  // blanks; "streaming": 302 answers whose body never ends; "page": redirect
  // items
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("hops");
  QTest::newRow("one HTTP redirect") << "http" << 1;
  QTest::newRow("HTTP redirects with endless bodies") << "streaming" << 2;
  // Five is the most that is followed. failsClearly() has the matching rows with six, for both
  // kinds of redirect.
  QTest::newRow("five HTTP redirects") << "http" << 5;
  QTest::newRow("HTTP redirect to a storage link") << "encoded" << 1;
  QTest::newRow("one redirect item") << "page" << 1;
  QTest::newRow("five redirect items in a row") << "page" << 5;
}

// Each page of a redirect chain replaces all of the items before it.
void ProductPageReaderTest::followsRedirects() {
  QFETCH(QString, kind);
  QFETCH(int, hops);
  // The chain is built front to back: path is the address that redirects, next the one it leads
  // to. After the loop path holds the last address, which gets the real page.
  QString path = kPagePath;
  for (int hop = 1; hop <= hops; ++hop) {
    QString next = QStringLiteral("/hop%1.htm").arg(hop);
    if (kind == "encoded") {
      // The escapes %3B and %20 stand for a semicolon and a blank. The final page is served under
      // this same encoded string.
      next += "?response-content-disposition=attachment%3B%20filename%3Dq.htm";
      server_->redirect(path, server_->url(next));
    } else if (kind == "http") {
      // Odd hops name a full address and even hops only a path, so with five hops the second and
      // fourth must be resolved against the address before them. Redirect items do not have this
      // freedom: failsClearly() expects a bare path there to be refused.
      server_->redirect(path, hop % 2 ? server_->url(next) : next);
    } else if (kind == "streaming") {
      // The answer's body never ends and has no announced length. The reader has to act on the
      // Location header without waiting for the body, or the test would run into a time limit.
      LocalHttpServer::Response response;
      response.status = 302;
      response.headers.append({"Location", next.toUtf8()});
      response.announceLength = false;
      response.endless = true;
      server_->serve(path, response);
    } else {
      // Each page on the way carries a date and a version that must not survive. The last page has
      // no date, so an empty productDateStr() proves that the items were replaced and not merged.
      server_->serveBody(
          path, productPage({{"date", "first page"}, {"version", "9.9.99"}, {"redirect", server_->url(next)}}));
    }
    path = next;
  }
  server_->serveBody(path, productPage({{"version", "1.6.00"}}));
  RecordingMessages messages;
  QVERIFY2(info_->getInfo(), qPrintable(info_->lastError()));
  QCOMPARE(info_->productVersion(), "1.6.00");
  QVERIFY(info_->productDateStr().isEmpty());
  QVERIFY(info_->items().redirect.isEmpty());
  // One request for each hop and one for the final page: five hops make six requests.
  QCOMPARE(server_->totalRequests(), hops + 1);
}

void ProductPageReaderTest::failsClearly_data() {
  // The setup column is a keyword that failsClearly() turns into a server answer. After "raw:" the
  // rest of the text is the answer itself, sent byte for byte. The error column holds only the
  // telling part of the message.
  QTest::addColumn<QString>("setup");
  QTest::addColumn<QString>("error");

  QTest::newRow("not found") << "404"
                             << "404 Not Found";
  QTest::newRow("server error") << "500"
                                << "500";
  QTest::newRow("six HTTP redirects") << "http6"
                                      << "more than 5 times";
  QTest::newRow("HTTP redirect loop") << "httploop"
                                      << "more than 5 times";
  QTest::newRow("HTTP redirect to file:") << "httpfile"
                                          << "not an http:// or https://";
  QTest::newRow("HTTP redirect without a location") << "httpnowhere"
                                                    << "without naming";
  QTest::newRow("six redirect items") << "page6"
                                      << "more than 5 times in a row";
  QTest::newRow("redirect items in a loop") << "pageloop"
                                            << "loop";
  QTest::newRow("redirect item to file:") << "pagefile"
                                          << "not an http:// or https://";
  QTest::newRow("redirect item to a bare path") << "pagebare"
                                                << "not an http:// or https://";
  QTest::newRow("slow server") << "silent"
                               << "did not answer for 0.2 seconds";
  // The body arrives steadily, so the wait for an answer is not what runs out. The deadline for
  // the whole page, set to 300 ms, ends it.
  QTest::newRow("server that never stops") << "trickle"
                                           << "did not arrive within 0.3 seconds";
  QTest::newRow("redirect item with backslashes") << "pagebackslash"
                                                  << "backslash";
  QTest::newRow("oversized page, announced") << "huge"
                                             << "larger than the 1048576 bytes";
  QTest::newRow("oversized page, unannounced") << "hugeunannounced"
                                               << "larger than the 1048576 bytes";
  QTest::newRow("nobody listening") << "closed"
                                    << "could not be read";
  QTest::newRow("endless headers") << "endlessheaders"
                                   << "more than 32 KiB of headers";
  QTest::newRow("one endless header line") << "endlessline"
                                           << "more than 32 KiB of headers";
  // Header bytes keep coming, and still the server counts as not answering: until the headers are
  // complete, their bytes do not start the 200 ms afresh.
  QTest::newRow("headers trickling without end") << "slowheaders"
                                                 << "did not answer for 0.2 seconds";
  QTest::newRow("not an HTTP answer") << "raw:SSH-2.0-OpenSSH_9.2\r\n\r\n"
                                      << "is not HTTP";
  QTest::newRow("body cut short") << "raw:HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n<META"
                                  << "closed before the whole answer arrived";
  // Two lengths that contradict each other are refused, not settled in favour of the first or the
  // last.
  QTest::newRow("two lengths") << "raw:HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 5\r\n\r\nabcde"
                               << "invalid length";
  QTest::newRow("chunk size not a number")
      << "raw:HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n"
      << "size is not a number";
  QTest::newRow("chunk longer than announced")
      << "raw:HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcdef\r\n0\r\n\r\n"
      << "longer than announced";
  QTest::newRow("compressed page") << "raw:HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc"
                                   << "compressed (gzip), though it was asked for it uncompressed";
  QTest::newRow("compressed in transfer")
      << "raw:HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"
      << "transfer encoding this program does not read (gzip, chunked)";
}

// Every failure ends in LastError, the component's own message and an
// inactive component with no items.
void ProductPageReaderTest::failsClearly() {
  QFETCH(QString, setup);
  QFETCH(QString, error);
  LocalHttpServer::Response response;
  if (setup == "404") {
    // Not served at all.
  } else if (setup == "500") {
    response.status = 500;
    response.reason = "Internal Server Error";
    server_->serve(kPagePath, response);
  } else if (setup == "http6") {
    server_->redirect(kPagePath, "/r1");
    // The page leads to /r1, and the loop leads /r1 on to /r2 and so up to /r6. That makes six
    // redirects, one more than is followed, so the good page at the end is never reached.
    for (int i = 1; i <= 5; ++i) server_->redirect(QStringLiteral("/r%1").arg(i), QStringLiteral("/r%1").arg(i + 1));
    server_->serveBody("/r6", productPage({{"version", "1.6.00"}}));
  } else if (setup == "httploop") {
    server_->redirect(kPagePath, "/r1");
    // A loop of HTTP redirects has no error of its own: it is followed until the limit of five is
    // passed.
    server_->redirect("/r1", kPagePath);
  } else if (setup == "httpfile") {
    server_->redirect(kPagePath, "file:///etc/passwd");
  } else if (setup == "httpnowhere") {
    response.status = 302;
    server_->serve(kPagePath, response);
  } else if (setup == "page6") {
    server_->serveBody(kPagePath, productPage({{"redirect", server_->url("/p1")}}));
    for (int i = 1; i <= 5; ++i) {
      server_->serveBody(QStringLiteral("/p%1").arg(i),
                         productPage({{"redirect", server_->url(QStringLiteral("/p%1").arg(i + 1))}}));
    }
    server_->serveBody("/p6", productPage({{"version", "1.6.00"}}));
  } else if (setup == "pageloop") {
    // The second page leads back to the first after two steps, well below the limit of five. The
    // reader must notice the repeated address itself, because the expected error speaks of a loop
    // and not of a count.
    server_->serveBody(kPagePath, productPage({{"redirect", server_->url("/p1")}}));
    server_->serveBody("/p1", productPage({{"redirect", server_->url(kPagePath)}}));
  } else if (setup == "pagefile") {
    // The page has a usable version as well. A redirect that cannot be followed still fails the
    // whole read, and the version is not kept.
    server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}, {"redirect", "file:///etc/passwd"}}));
  } else if (setup == "pagebare") {
    server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}, {"redirect", "/Tamsel/new.htm"}}));
  } else if (setup == "pagebackslash") {
    server_->serveBody(kPagePath, productPage({{"redirect", "http://h\\Tamsel\\new.htm"}}));
  } else if (setup == "silent") {
    response.silent = true;
    server_->serve(kPagePath, response);
    info_->setTimeoutMs(200);
  } else if (setup == "trickle") {
    response.body = "<";
    response.announceLength = false;
    response.endless = true;
    server_->serve(kPagePath, response);
    info_->setPageDeadlineMs(300);
  } else if (setup == "huge" || setup == "hugeunannounced") {
    // The blanks alone are as many bytes as the limit, so the page in front of them puts the body
    // over it. With the length announced the reader can refuse at once; without it, the reader has
    // to count.
    response.body = productPage({{"version", "1.6.00"}}) + QByteArray(ProductPageReader::kPageLimit, ' ');
    response.announceLength = setup == "huge";
    server_->serve(kPagePath, response);
  } else if (setup.startsWith("raw:")) {
    response.raw = setup.mid(4).toUtf8();
    server_->serve(kPagePath, response);
  } else if (setup == "endlessheaders" || setup == "endlessline" || setup == "slowheaders") {
    response.endlessHeaders = true;
    if (setup == "endlessline") response.body = QByteArray(1000, 'l');
    if (setup == "slowheaders") response.body = "X: y\r\n";
    server_->serve(kPagePath, response);
    info_->setTimeoutMs(200);
  } else if (setup == "closed") {
    // Listening on port 0 lets the system choose a free port. Once the socket is closed nothing
    // answers there, which gives an address that is refused without relying on a fixed port
    // number.
    QTcpServer unused;
    QVERIFY(unused.listen(QHostAddress::LocalHost, 0));
    const quint16 port = unused.serverPort();
    unused.close();
    info_->setHomeUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(kPagePath));
  }
  RecordingMessages messages;
  QVERIFY(!info_->getInfo());
  QVERIFY2(info_->lastError().contains(error), qPrintable(info_->lastError()));
  QVERIFY(!info_->active());
  QCOMPARE(info_->productVersion(), QString());
  // The message box shows the same text that lastError() returns, and exactly one box appears.
  QCOMPARE(messages.messages, QStringList{info_->lastError()});
  QCOMPARE(messages.titles, QStringList{"Quorvane"});
  // Given up means given up: the server sees the connection closed.
  QTRY_COMPARE(server_->openConnections(), 0);
}

void ProductPageReaderTest::readsEveryFraming_data() {
  QTest::addColumn<QByteArray>("head");
  QTest::addColumn<int>("chunk");  // 0: the body as it is
  QTest::newRow("a length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: %1\r\n\r\n") << 0;
  QTest::newRow("up to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\n") << 0;
  // Chunks of seven bytes cut through the middle of tags and names, so the page can only be read
  // after it has been put together again.
  QTest::newRow("chunks") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n") << 7;
  // The chunk size is larger than the page, so a single chunk holds all of it. The capital letter
  // in "Chunked" must make no difference, as names of transfer codings ignore case.
  QTest::newRow("one chunk") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n") << 100'000;
  QTest::newRow("after an interim answer")
      << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: %1\r\n\r\n") << 0;
  QTest::newRow("bare line feeds") << QByteArray("HTTP/1.1 200 OK\nContent-Length: %1\n\n") << 0;
  // The line that begins with a blank continues the header above it. No length is given, so the
  // body runs up to the close of the connection.
  QTest::newRow("a folded header") << QByteArray("HTTP/1.1 200 OK\r\nX-Note: one\r\n two\r\n\r\n") << 0;
}

// However the server frames the page, the same items come out, and it was
// asked for the page as it is, never compressed.
void ProductPageReaderTest::readsEveryFraming() {
  QFETCH(QByteArray, head);
  QFETCH(int, chunk);
  const QByteArray page = productPage({{"version", "1.6.00"}, {"date", "March 1, 1999"}});
  QByteArray body = page;
  if (chunk > 0) {
    body.clear();
    for (qsizetype at = 0; at < page.size(); at += chunk) {
      const QByteArray part = page.mid(at, chunk);
      // Chunk sizes are written in hexadecimal. With seven-byte chunks the first one begins with
      // "7;name=value", whose part after the semicolon is an extension the reader has to skip.
      body += QByteArray::number(part.size(), 16) + (at == 0 ? ";name=value" : "") + "\r\n" + part + "\r\n";
    }
    // A chunk of size 0 ends the body. A trailer line and an empty line follow, and neither may
    // end up in the page.
    body += "0\r\nX-Trailer: end\r\n\r\n";
  }
  LocalHttpServer::Response response;
  response.raw = QByteArray(head).replace("%1", QByteArray::number(page.size())) + body;
  server_->serve(kPagePath, response);
  RecordingMessages messages;
  QVERIFY2(info_->getInfo(), qPrintable(info_->lastError()));
  QCOMPARE(info_->productVersion(), "1.6.00");
  QCOMPARE(info_->productDateStr(), "March 1, 1999");
  QVERIFY(server_->lastRequest().contains("\r\nAccept-Encoding: identity\r\n"));
}

void ProductPageReaderTest::redirectItemsKeepToHttps_data() {
  QTest::addColumn<QString>("to");
  QTest::addColumn<bool>("followed");
  QTest::newRow("https page to an http page") << "http" << false;
  QTest::newRow("https page to another https page") << "https" << true;
}

// A page read over HTTPS may not hand over to plain HTTP through a redirect
// item, just as a 30x answer may not.
void ProductPageReaderTest::redirectItemsKeepToHttps() {
  QFETCH(QString, to);
  QFETCH(bool, followed);
  const TestCertificate certificate;
  QVERIFY(certificate.isValid());
  // The certificate has to be accepted in this process before the reader connects, or the first
  // page would already fail and the redirect would not be reached.
  certificate.trustInThisProcess();
  LocalHttpServer secure(certificate.serverConfiguration());
  // Both rows start at the HTTPS server and differ only in where the second page lives: on the
  // same server, or on the plain one from init().
  LocalHttpServer& target = to == "https" ? secure : *server_;
  target.serveBody("/next.htm", productPage({{"version", "6.6.66"}}));
  secure.serveBody(kPagePath, productPage({{"version", "1.6.00"}, {"redirect", target.url("/next.htm")}}));
  info_->setHomeUrl(secure.url(kPagePath));
  RecordingMessages messages;
  QCOMPARE(info_->getInfo(), followed);
  if (followed) {
    QCOMPARE(info_->productVersion(), "6.6.66");
  } else {
    QVERIFY2(info_->lastError().contains("redirects to the insecure"), qPrintable(info_->lastError()));
    // The refusal comes before the request: the plain server was never asked for the page.
    QCOMPARE(server_->requests("/next.htm"), 0);
  }
}

void ProductPageReaderTest::oneDeadlineForTheWholeChain_data() {
  QTest::addColumn<int>("delayMs");
  QTest::addColumn<bool>("read");
  // Each page alone is well within the deadline; three of them are not.
  QTest::newRow("three slow pages") << 800 << false;
  QTest::newRow("three quick pages") << 0 << true;
}

void ProductPageReaderTest::oneDeadlineForTheWholeChain() {
  QFETCH(int, delayMs);
  QFETCH(bool, read);
  const QStringList paths{kPagePath, "/p1.htm", "/p2.htm"};
  for (qsizetype i = 0; i < paths.size(); ++i) {
    LocalHttpServer::Response response;
    // Each of the three answers is held back by 800 ms, 2400 ms in all against a deadline of 2000
    // ms. A deadline that began anew with each page would let the chain through.
    response.delayMs = delayMs;
    response.body = i + 1 < paths.size() ? productPage({{"redirect", server_->url(paths[i + 1])}})
                                         : productPage({{"version", "1.6.00"}});
    server_->serve(paths[i], response);
  }
  info_->setPageDeadlineMs(2000);
  RecordingMessages messages;
  QCOMPARE(info_->getInfo(), read);
  if (!read) {
    QVERIFY2(info_->lastError().contains("did not arrive within 2 seconds"), qPrintable(info_->lastError()));
    QCOMPARE(messages.messages, QStringList{info_->lastError()});
  }
}

void ProductPageReaderTest::waitsCanBeCancelled_data() {
  QTest::addColumn<QString>("stage");
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("endlessHeaders");
  for (const char* stage : {"page", "read-me"}) {
    for (const char* how : {"Cancel", "Escape", "close box"}) {
      QTest::addRow("%s, %s", stage, how) << QString::fromLatin1(stage) << QString::fromLatin1(how) << false;
    }
  }
  for (const char* how : {"Cancel", "Escape", "close box"}) {
    QTest::addRow("page sending headers without end, %s", how) << "page" << QString::fromLatin1(how) << true;
  }
}

// Against a server that never answers, or never ends its headers, the wait
// ends at once, quietly: the user knows why. A cancelled page read is a
// failed check for the caller. Either way the connection is closed.
void ProductPageReaderTest::waitsCanBeCancelled() {
  QFETCH(QString, stage);
  QFETCH(QString, how);
  QFETCH(bool, endlessHeaders);
  LocalHttpServer::Response silent;
  silent.silent = !endlessHeaders;
  silent.endlessHeaders = endlessHeaders;
  silent.body = "X: y\r\n";  // slowly, so that only the user ends the wait
  // The good page is set up in both cases. The next call then puts the silent answer at the
  // address of the stage under test, which for "page" replaces the page itself.
  server_->serveBody(
      kPagePath,
      productPage({{"version", "1.6.00"}, {"readme", server_->url("/readme.txt")}, {"url", server_->url("/q.bin")}}));
  server_->serve(stage == "page" ? kPagePath : QStringLiteral("/readme.txt"), silent);
  // Sixty seconds is far more than the test takes, so the wait cannot end by itself and look like
  // a cancellation.
  info_->setTimeoutMs(60'000);
  // The wait for the silent server only: under load the page read before
  // the read-me may show a wait window of its own.
  const QString waitText = stage == "page" ? QStringLiteral("Reading the product information ...")
                                           : QStringLiteral("Reading the information ...");
  ModalAnswer watcher("WebRequestWindow", [how, waitText](QWidget* window) {
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    // A window that waits for something else is left alone. The callback may therefore run for
    // more than one window, which is why the count below is at least one and not exactly one.
    if (std::none_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == waitText; })) return;
    if (how == "Cancel") window->findChild<QPushButton*>("Cancel")->click();
    if (how == "Escape") QTest::keyClick(window, Qt::Key_Escape);
    if (how == "close box") window->close();
  });
  RecordingMessages messages({true, true});
  if (stage == "page") {
    QVERIFY(!info_->getInfo());
    QVERIFY2(info_->lastError().contains("cancelled"), qPrintable(info_->lastError()));
    QVERIFY(!info_->active());
  } else {
    info_->doUpdate();
    // Only the question about the read-me was asked. Cancelling its wait ends the whole update, so
    // the second answer is never used and the download is not requested.
    QCOMPARE(messages.questions.size(), 1);
    QCOMPARE(server_->requests("/q.bin"), 0);
  }
  QVERIFY(watcher.count() >= 1);
  QVERIFY(messages.messages.isEmpty());
  QTRY_COMPARE(server_->openConnections(), 0);
}

void ProductPageReaderTest::noUpdateAvailable() {
  // The page announces 1.5.00, the version a new reader reports as its own. The read-me and
  // download addresses are there to show that they are ignored: one request in all, and no
  // question.
  server_->serveBody(
      kPagePath,
      productPage({{"version", "1.5.00"}, {"readme", server_->url("/readme.txt")}, {"url", server_->url("/q.bin")}}));
  RecordingMessages messages({true, true, true});
  info_->doUpdate();
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY(messages.messages[0].startsWith("No update is available"));
  QVERIFY(messages.questions.isEmpty());
  QCOMPARE(server_->totalRequests(), 1);
}

// Markup in the read-me stays text, and declining the download ends there.
void ProductPageReaderTest::offersTheReadMeAsPlainText() {
  const QByteArray readMe = "<h1>Quorvane 1.6</h1>\n<b>bold?</b> & <a href=\"x\">link</a>\r\n";
  server_->serveBody(
      kPagePath,
      productPage({{"version", "1.6.00"}, {"readme", server_->url("/readme.txt")}, {"url", server_->url("/q.bin")}}));
  server_->serveBody("/readme.txt", readMe);
  QString shown;
  ModalAnswer watcher("ReadMeWindow", [&shown](QWidget* window) {
    shown = static_cast<ReadMeWindow*>(window)->text();
    QVERIFY(window->findChild<QPlainTextEdit*>("ReadMeText"));
    window->close();
  });
  // Yes to reading about the update, no to downloading it.
  RecordingMessages messages({true, false});
  info_->doUpdate();
  QCOMPARE(watcher.count(), 1);
  // The text widget separates lines with a bare line feed, so the CRLF at the end of the sample is
  // changed in the expected text. The tags and the ampersand must come back as they were sent.
  QCOMPARE(shown, QString::fromUtf8(readMe).replace("\r\n", "\n"));
  QCOMPARE(messages.questions.size(), 2);
  QVERIFY(messages.questions[0].contains("read about it"));
  QVERIFY(messages.questions[1].contains("download version 1.6.00"));
  QVERIFY(messages.messages.isEmpty());
  QCOMPARE(server_->requests("/q.bin"), 0);
  QVERIFY(record_.proposed.isEmpty());
}

void ProductPageReaderTest::refusalsEndTheUpdate_data() {
  QTest::addColumn<QString>("readMe");
  QTest::addColumn<QString>("download");
  QTest::addColumn<QList<bool>>("answers");
  QTest::addColumn<int>("questions");
  QTest::addColumn<QString>("message");

  const QString none;
  QTest::newRow("download declined") << none << "/q.bin" << QList<bool>{false} << 1 << none;
  QTest::newRow("install declined") << none << "/q.bin" << QList<bool>{true, false} << 2 << none;
  // Declining the read-me only skips it, and the download question still comes. In the rows below,
  // agreeing to a read-me that cannot be read ends the update after that one question.
  QTest::newRow("read-me declined, download goes on") << "/readme.txt"
                                                      << "/q.bin" << QList<bool>{false, false} << 2 << none;
  QTest::newRow("read-me not found") << "/missing.txt"
                                     << "/q.bin" << QList<bool>{true, true} << 1 << "404 Not Found";
  QTest::newRow("read-me too large") << "/big.txt"
                                     << "/q.bin" << QList<bool>{true, true} << 1 << "larger than the 1048576 bytes";
  QTest::newRow("read-me from ftp:") << "ftp://h/readme.txt"
                                     << "/q.bin" << QList<bool>{true, true} << 1 << "not an http:// or https://";
  // The address is checked after the user has agreed to download, hence one question and then the
  // message.
  QTest::newRow("download from file:") << none << "file:///etc/passwd" << QList<bool>{true, true} << 1
                                       << "not an http:// or https://";
  QTest::newRow("no download address") << none << "" << QList<bool>{true, true} << 1 << "No address was given";
  QTest::newRow("download not found") << none << "/gone.bin" << QList<bool>{true, true} << 1 << "404 Not Found";
}

void ProductPageReaderTest::refusalsEndTheUpdate() {
  QFETCH(QString, readMe);
  QFETCH(QString, download);
  QFETCH(QList<bool>, answers);
  QFETCH(int, questions);
  QFETCH(QString, message);
  const QByteArray file = "#!/bin/sh\n";
  // Only paths that begin with a slash get the server's address in front. Foreign addresses and
  // the empty one go onto the page unchanged.
  const auto local = [this](const QString& path) { return path.startsWith('/') ? server_->url(path) : path; };
  // The signature is valid, for empty run parameters because the page names none. That way
  // "install declined" gets as far as its second question and is stopped by the user's answer
  // alone.
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"},
                                             {"readme", local(readMe)},
                                             {"url", local(download)},
                                             {"signature", signer_.signUpdate(file, "1.6.00", "")}}));
  server_->serveBody("/readme.txt", "news");
  // One byte over the limit is enough for a refusal.
  server_->serveBody("/big.txt", QByteArray(ProductPageReader::kPageLimit + 1, 'r'));
  server_->serveBody("/q.bin", file);
  RecordingMessages messages(answers);
  info_->doUpdate();
  QCOMPARE(messages.questions.size(), questions);
  if (message.isEmpty()) {
    QVERIFY(messages.messages.isEmpty());
  } else {
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY2(messages.messages[0].contains(message), qPrintable(messages.messages[0]));
  }
  QVERIFY(record_.started.isEmpty());
  QCOMPARE(record_.quits, 0);
}

void ProductPageReaderTest::startsOnlyVerifiedDownloads_data() {
  QTest::addColumn<QString>("signing");
  QTest::addColumn<bool>("started");
  QTest::addColumn<QString>("reason");
  QTest::newRow("signed") << "signed" << true << "";
  QTest::newRow("unsigned") << "none" << false << "carries no signature";
  QTest::newRow("tampered") << "tampered" << false << "does not match";
  QTest::newRow("signed by a stranger") << "stranger" << false << "does not match";
  // The signature has to cover the version and the run parameters as well as the file, so one made
  // over the bytes alone fails even though the key and the file are right.
  QTest::newRow("the file's bytes signed alone") << "bytes" << false << "does not match";
  QTest::newRow("signed for other run parameters") << "params" << false << "does not match";
  // The older file comes with a signature that was valid for 1.4.00, but the page offers it as
  // 1.6.00. Because the version is part of what is signed, an old release cannot be passed off as
  // a new one.
  QTest::newRow("an older version's signed file") << "downgrade" << false << "does not match";
  QTest::newRow("malformed signature") << "malformed" << false << "malformed";
}

// The download replaces the user's executable of the same name only once it
// has verified, and then with a new file's mode, not executable; anything
// else leaves the old file as it was and nothing beside it.
void ProductPageReaderTest::startsOnlyVerifiedDownloads() {
  QFETCH(QString, signing);
  QFETCH(bool, started);
  QFETCH(QString, reason);
  const QByteArray file = "#!/bin/sh\necho installing Quorvane 1.6.00\n";
  const QByteArray older = "#!/bin/sh\necho installing Quorvane 1.4.00\n";
  QByteArray tampered = file;
  tampered.replace("1.6.00", "6.6.66");
  TestSigner stranger;
  QString signature;
  // For "tampered" the signature belongs to the original file, while the server hands out the
  // changed one.
  if (signing == "signed" || signing == "tampered") signature = signedFor(file);
  if (signing == "stranger") signature = stranger.signUpdate(file, "1.6.00", kRunParams);
  if (signing == "bytes") signature = signer_.sign(file);
  if (signing == "params") signature = signer_.signUpdate(file, "1.6.00", "-q");
  if (signing == "downgrade") signature = signer_.signUpdate(older, "1.4.00", kRunParams);
  if (signing == "malformed") signature = "@@@";
  const QByteArray served = signing == "tampered" ? tampered : signing == "downgrade" ? older : file;
  serveUpdate(served, signature);

  const QString saved = savedPath("quorvane-1.6.00.bin");
  const QByteArray oldTool = "#!/bin/sh\necho the user's own tool\n";
  // The old file is made executable, with rights that differ from a new file's. The mode then
  // shows whether it was replaced or kept.
  const QFileDevice::Permissions executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup;
  {
    QFile old(saved);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(oldTool);
    QVERIFY(old.setPermissions(executable));
  }

  RecordingMessages messages({true, true});
  info_->doUpdate();

  QFile savedFile(saved);
  QVERIFY(savedFile.open(QIODevice::ReadOnly));
  // Hidden files are listed too, so a temporary file left beside the target would be found.
  QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"quorvane-1.6.00.bin"});
  const QFileDevice::Permissions mode =
      savedFile.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
  if (started) {
    QCOMPARE(savedFile.readAll(), served);
    QCOMPARE(mode, freshPermissions());
    QCOMPARE(messages.questions.size(), 2);
    QVERIFY(messages.questions[1].contains("install it now"));
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(record_.started, QStringList{saved});
    QCOMPARE(record_.startedBytes, QList<QByteArray>{served});
    QCOMPARE(record_.startedReadOnly, QList<bool>{true});
    QCOMPARE(record_.runParams, QStringList{kRunParams});
    QCOMPARE(record_.quits, 1);
  } else {
    QCOMPARE(savedFile.readAll(), oldTool);
    QCOMPARE(mode, executable);
    // Only the download question was asked: after a failed check the user is not offered the
    // installation at all.
    QCOMPARE(messages.questions.size(), 1);
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.messages[0].contains("could not be verified"));
    QVERIFY(messages.messages[0].contains("will not be started"));
    QVERIFY(messages.messages[0].contains(QDir::toNativeSeparators(saved)));
    QVERIFY2(messages.messages[0].contains(reason), qPrintable(messages.messages[0]));
    QVERIFY(record_.started.isEmpty());
    QCOMPARE(record_.quits, 0);
  }
}

void ProductPageReaderTest::saysItCannotVerifyBeforeDownloading_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("reason");
  QTest::newRow("no key built in") << ""
                                   << "has no key";
  QTest::newRow("a malformed key") << "AAAA"
                                   << "key is malformed";
}

// Said before the download question: a file that cannot be verified is never
// fetched at all.
void ProductPageReaderTest::saysItCannotVerifyBeforeDownloading() {
  QFETCH(QString, key);
  QFETCH(QString, reason);
  const QByteArray file = "update";
  // The file and its signature are in order, so the reader's own key is the sole reason for the
  // refusal.
  serveUpdate(file, signedFor(file));
  info_->setUpdatePublicKey(key);
  RecordingMessages messages({true, true});
  info_->doUpdate();
  QVERIFY(messages.questions.isEmpty());
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY2(messages.messages[0].contains("cannot verify"), qPrintable(messages.messages[0]));
  QVERIFY2(messages.messages[0].contains(reason), qPrintable(messages.messages[0]));
  QVERIFY(messages.messages[0].contains("Nothing was downloaded"));
  QCOMPARE(server_->requests("/files/quorvane-1.6.00.bin"), 0);
  QVERIFY(record_.proposed.isEmpty());
}

void ProductPageReaderTest::startsTheFileThatWasVerified_data() {
  QTest::addColumn<QString>("swap");
  QTest::newRow("another file put in its place") << "file";
  QTest::newRow("a link put in its place") << "link";
  QTest::newRow("removed") << "removed";
}

// Whatever the saved name leads to by the time the user agrees to install,
// the starter is handed the file that was verified.
void ProductPageReaderTest::startsTheFileThatWasVerified() {
  QFETCH(QString, swap);
  const QByteArray file = "#!/bin/sh\necho the verified update\n";
  serveUpdate(file, signedFor(file));
  const QString saved = savedPath("quorvane-1.6.00.bin");
  QTemporaryDir elsewhere;
  const QString planted = elsewhere.filePath("planted");
  {
    QFile other(planted);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("#!/bin/sh\necho planted\n");
  }
  // The answers are yes to the download and yes to the installation. Between them, with the second
  // question open, the callback below changes what lies at the saved name.
  InstallQuestion messages({true, true});
  messages.beforeInstall = [&] {
    // The old name is cleared first, because QFile::copy() and QFile::link() do not replace an
    // existing file. For "removed" nothing is put in its place.
    QFile::remove(saved);
    if (swap == "file") QFile::copy(planted, saved);
    if (swap == "link") QFile::link(planted, saved);
  };
  info_->doUpdate();
  QCOMPARE(messages.questions.size(), 2);
  // The path passed on is still the chosen name. The bytes read from the descriptor show which
  // file would really run.
  QCOMPARE(record_.started, QStringList{saved});
  QCOMPARE(record_.startedBytes, QList<QByteArray>{file});
}

// The folder is the one chosen, as it was when the download began: swapped
// for a link while the file arrives, it still receives the file, and the
// link's target gets nothing.
void ProductPageReaderTest::savesIntoTheFolderAsChosen() {
  const QByteArray file = "update";
  serveUpdate(file, signedFor(file));
  const QString chosenFolder = folder_->path();
  const QString moved = chosenFolder + "-moved";
  QTemporaryDir elsewhere;
  server_->onRequest = [&](const QString& path) {
    // The page is requested first and is let through. The folder is swapped only when the download
    // itself is requested, after the chooser has returned its path.
    if (path != "/files/quorvane-1.6.00.bin") return;
    QVERIFY(QDir().rename(chosenFolder, moved));
    QVERIFY(QFile::link(elsewhere.path(), chosenFolder));
  };
  RecordingMessages messages({true, true});
  info_->doUpdate();
  // Both listings are taken before the folder is put back, and the checks come after that. A
  // failing check leaves the function at once and would otherwise leave the link in the folder's
  // place.
  const QStringList inMoved = QDir(moved).entryList(QDir::Files | QDir::Hidden);
  const QStringList inElsewhere = QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden);
  // Put back, so that the folder's clean-up never runs through the link.
  QFile::remove(chosenFolder);
  QDir().rename(moved, chosenFolder);
  QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.join('\n')));
  QCOMPARE(inMoved, QStringList{"quorvane-1.6.00.bin"});
  QCOMPARE(inElsewhere, QStringList{});
  QCOMPARE(record_.startedBytes, QList<QByteArray>{file});
}

void ProductPageReaderTest::refusesALinkAtTheChosenName_data() {
  QTest::addColumn<bool>("targetExists");
  QTest::newRow("link to an existing file") << true;
  QTest::newRow("dangling link") << false;
}

// A link planted at the chosen name leads nowhere: the file it points to
// keeps its bytes and mode, a missing one is not created, the link stays.
void ProductPageReaderTest::refusesALinkAtTheChosenName() {
  QFETCH(bool, targetExists);
  const QByteArray file = "update";
  serveUpdate(file, signedFor(file));
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath("private");
  if (targetExists) {
    QFile secret(target);
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    // The owner's rights alone, which is less than a new file usually gets, so a change of mode
    // would show up below.
    QVERIFY(secret.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  }
  const QString link = savedPath("quorvane-1.6.00.bin");
  QVERIFY(QFile::link(target, link));
  RecordingMessages messages({true, true});
  info_->doUpdate();
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY2(messages.messages[0].contains("is a symbolic link"), qPrintable(messages.messages[0]));
  QVERIFY(messages.messages[0].contains(QDir::toNativeSeparators(link)));
  QCOMPARE(QFileInfo(link).symLinkTarget(), target);
  if (targetExists) {
    QFile secret(target);
    QVERIFY(secret.open(QIODevice::ReadOnly));
    QCOMPARE(secret.readAll(), QByteArray("secret"));
    QCOMPARE(secret.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  // QDir::System is needed for links whose target is missing, which entryList() otherwise leaves
  // out. With a dangling link the other folder must stay empty: writing through the link would
  // have created the target.
  QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
           targetExists ? QStringList{"private"} : QStringList{});
  QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
           QStringList{"quorvane-1.6.00.bin"});
  QVERIFY(record_.started.isEmpty());
}

// A 600 KB version item must not blow up the questions: it is quoted as the
// addresses are, its start and an ellipsis.
void ProductPageReaderTest::shortensLongPageItems() {
  const QString version = "1.6." + QString(600 * 1024, u'9');
  server_->serveBody(
      kPagePath,
      productPage({{"version", version}, {"readme", server_->url("/readme.txt")}, {"url", server_->url("/q.bin")}}));
  // Both questions, about the read-me and about the download, are declined. They are still asked,
  // and both quote the version.
  RecordingMessages messages({false, false});
  info_->doUpdate();
  QCOMPARE(messages.questions.size(), 2);
  for (const QString& asked : messages.questions) {
    // The zero-width spaces are taken out first, since they would split the quoted text and make
    // the search below fail. What is left must hold the first 200 characters, "1.6." and 196
    // nines, followed by the dots.
    const QString question = QString(asked).remove(QChar(0x200B));
    QVERIFY2(question.size() < 400, qPrintable(question.left(400)));
    QVERIFY(question.contains(version.left(200) + "..."));
    // Broken where a message box may wrap it, so that it stays inside.
    QVERIFY(asked.contains(QChar(0x200B)));
  }

  // So is an address a redirect item names, here in a loop.
  const QString longPath = "/" + QString(5000, u'p') + ".htm";
  server_->serveBody(kPagePath, productPage({{"redirect", server_->url(longPath)}}));
  server_->serveBody(longPath, productPage({{"redirect", server_->url(longPath)}}));
  // The update above left the reader active, and getInfo() would answer from the stored items.
  // Clearing them forces a new read of the changed page.
  info_->setActive(false);
  QVERIFY(!info_->getInfo());
  QVERIFY2(info_->lastError().contains("loop"), qPrintable(info_->lastError().left(400)));
  QVERIFY2(info_->lastError().size() < 400, qPrintable(info_->lastError().left(400)));
}

// The wait window counts the KiB as they arrive.
void ProductPageReaderTest::showsTheDownloadsProgress() {
  const QByteArray file = "update";
  serveUpdate(file, signedFor(file));
  LocalHttpServer::Response endless;
  // The body is sent in pieces of 1 KiB without end. The limit of 200 KiB, 204800 bytes, is what
  // stops the download, and the message quotes that number.
  endless.body = QByteArray(1024, 'u');
  endless.announceLength = false;
  endless.endless = true;
  server_->serve("/files/quorvane-1.6.00.bin", endless);
  info_->setDownloadLimit(200 * 1024);
  QStringList amounts;
  ModalAnswer watcher("WebRequestWindow", [&amounts](QWidget* window) {
    // The pattern wants a number that does not begin with zero, so a count of "0 KiB" shown before
    // data arrives does not pass as progress.
    const QRegularExpression kibReceived("^[1-9][0-9]* KiB received$");
    // The download ends by its limit whether or not a count was seen.
    const bool counted = QTest::qWaitFor([&] {
      for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (kibReceived.match(label->text()).hasMatch()) amounts.append(label->text());
      }
      return !amounts.isEmpty();
    });
    Q_UNUSED(counted);
  });
  RecordingMessages messages({true, true});
  info_->doUpdate();
  QVERIFY(!amounts.isEmpty());
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY2(messages.messages[0].contains("larger than the 204800 bytes"), qPrintable(messages.messages[0]));
}

void ProductPageReaderTest::proposesAReducedFileName() {
  const QByteArray file = "update";
  // Decoded, the last part of the address reads "../../.hidden setup;rm.sh". The proposal keeps
  // neither the way up to other folders nor the leading dot, and drops the blank and the
  // semicolon, which gives "hiddensetuprm.sh" inside the download folder.
  serveUpdate(file, signedFor(file), "/files/..%2F..%2F.hidden%20setup;rm.sh");
  RecordingMessages messages({true, true});
  info_->doUpdate();
  QCOMPARE(record_.proposed, QStringList{savedPath("hiddensetuprm.sh")});
  QVERIFY(record_.confirmsOverwrite);
  QCOMPARE(record_.started, QStringList{savedPath("hiddensetuprm.sh")});
}

void ProductPageReaderTest::keepsTheOldFileWhenTheDownloadFails_data() {
  QTest::addColumn<QString>("failure");
  QTest::addColumn<QString>("message");
  QTest::newRow("too large") << "large"
                             << "larger than";
  QTest::newRow("too large, unannounced") << "largeunannounced"
                                          << "larger than";
  QTest::newRow("server goes silent") << "silent"
                                      << "did not answer";
  QTest::newRow("compressed although asked not to be") << "gzip"
                                                       << "compressed (gzip)";
  // A byte every 5 ms keeps the line from going silent, but is no progress.
  QTest::newRow("server trickles") << "trickle"
                                   << "made no progress for 0.3 seconds";
}

// The download lands beside the target first; a failed one leaves the file
// that was there untouched and no half file behind.
void ProductPageReaderTest::keepsTheOldFileWhenTheDownloadFails() {
  QFETCH(QString, failure);
  QFETCH(QString, message);
  const QByteArray file(4096, 'n');
  // Sets up the page with a signature that fits the file. The answer at the file's address is then
  // replaced by the failing one.
  serveUpdate(file, signedFor(file));
  LocalHttpServer::Response response;
  // The whole file is 4096 bytes against a limit of 1024, so it is too large with or without an
  // announced length. The "gzip" row has the same body, yet expects the complaint about
  // compression, which therefore has to come before the one about size. The trickle sends single
  // bytes and stays far below the limit in its 300 ms.
  response.body = failure == "trickle" ? QByteArray("n") : file;
  response.announceLength = failure != "largeunannounced" && failure != "trickle";
  response.endless = failure == "trickle";
  response.silent = failure == "silent";
  if (failure == "gzip") response.headers.append({QByteArray("Content-Encoding"), QByteArray("gzip")});
  server_->serve("/files/quorvane-1.6.00.bin", response);
  info_->setDownloadLimit(1024);
  // Two separate clocks: 200 ms without an answer ends the silent download, and 300 ms without
  // enough progress ends the trickling one, whose bytes keep the first clock from running out.
  info_->setTimeoutMs(200);
  info_->setStallMs(300);
  {
    QFile old(savedPath("quorvane-1.6.00.bin"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old version");
  }
  RecordingMessages messages({true, true});
  info_->doUpdate();
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY2(messages.messages[0].contains(message), qPrintable(messages.messages[0]));
  QFile old(savedPath("quorvane-1.6.00.bin"));
  QVERIFY(old.open(QIODevice::ReadOnly));
  // The old content must still be complete, which it would not be if the download wrote straight
  // into the target.
  QCOMPARE(old.readAll(), QByteArray("old version"));
  QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"quorvane-1.6.00.bin"});
  QVERIFY(record_.started.isEmpty());
}

// A full disk is named as such, through the digest's sink too.
void ProductPageReaderTest::namesWhyADownloadCannotBeWritten() {
  server_->serveBody("/q.bin", QByteArray(64 * 1024, 'q'));
  // On Linux, /dev/full fails each write as a full disk does. Opened unbuffered, the file reports
  // the error at the write itself and not at a later flush.
  QFile full("/dev/full");
  QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  // The sink stands between the request and the file, so the file's error has to pass through it
  // to reach the request's message. This test uses the two classes directly, without the reader.
  Sha256Sink sink(full);
  WebRequest request;
  request.start(QUrl(server_->url("/q.bin")), sink, 1 << 20, 5000);
  QTRY_VERIFY(request.isFinished());
  // The system's own words, in the language it speaks.
  QVERIFY2(request.error().contains("could not be written: " + qt_error_string(ENOSPC)), qPrintable(request.error()));
}

void ProductPageReaderTest::cancelsTheDownload() {
  const QByteArray file = "update";
  serveUpdate(file, signedFor(file));
  LocalHttpServer::Response silent;
  silent.silent = true;
  server_->serve("/files/quorvane-1.6.00.bin", silent);
  // The download's wait only: under load the page read may show one too.
  ModalAnswer watcher("WebRequestWindow", [](QWidget* window) {
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    const bool download = std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
      return label->text() == QStringLiteral("Downloading the update ...");
    });
    if (!download) return;
    if (auto* cancel = window->findChild<QPushButton*>("Cancel")) cancel->click();
  });
  RecordingMessages messages({true, true});
  info_->doUpdate();
  QVERIFY(watcher.count() >= 1);
  QVERIFY(messages.messages.isEmpty());
  // The download question was the only one: cancelling ends the update before the question about
  // installing.
  QCOMPARE(messages.questions.size(), 1);
  QVERIFY(QDir(folder_->path()).entryList(QDir::Files).isEmpty());
  QVERIFY(record_.started.isEmpty());
}

void ProductPageReaderTest::reportsAFailedStart() {
  const QByteArray file = "update";
  serveUpdate(file, signedFor(file));
  startSucceeds_ = false;
  RecordingMessages messages({true, true});
  info_->doUpdate();
  // The starter was called once and reported failure. The user is told, and the program is not
  // asked to quit, since no installer is running that would need it closed.
  QCOMPARE(record_.started.size(), 1);
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY(messages.messages[0].contains("could not be started"));
  QCOMPARE(record_.quits, 0);
}

// This test opens real windows and waits on sockets, so it needs the application object and event
// loop that QTEST_MAIN provides.
QTEST_MAIN(ProductPageReaderTest)
#include "tst_productpagereader.moc"
