// The web update component against a server of its own on 127.0.0.1: the
// information request with its redirects and limits, and the update
// dialogue up to starting a verified download.
#include <QtTest>
#include <QtWidgets>

#include "localhttpserver.h"
#include "modalanswer.h"
#include "pagebuilder.h"
#include "readmewindow.h"
#include "recordingmessages.h"
#include "testsigner.h"
#include "quorvaneconfig.h"
#include "productpagereader.h"

namespace {

const QString kPagePath = QStringLiteral("/Tamsel/Tamsel.htm");

// What the hooks of one update saw.
struct UpdateRecord {
  QStringList proposed;
  QStringList started;
  QStringList runParams;
  bool confirmsOverwrite = false;
  int quits = 0;
};

}  // namespace

class WebFileInfoTest : public QObject {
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

  void noUpdateAvailable();
  void offersTheReadMeAsPlainText();
  void refusalsEndTheUpdate_data();
  void refusalsEndTheUpdate();
  void startsOnlyVerifiedDownloads_data();
  void startsOnlyVerifiedDownloads();
  void proposesAReducedFileName();
  void keepsTheOldFileWhenTheDownloadFails_data();
  void keepsTheOldFileWhenTheDownloadFails();
  void cancelsTheDownload();
  void reportsAFailedStart();

 private:
  void serveUpdate(const QByteArray& file, const QString& signature,
                   const QString& downloadPath = QStringLiteral("/files/quorvane-1.6.00.bin"));
  QString savedPath(const QString& name) const { return folder_->filePath(name); }

  TestSigner signer_;
  std::unique_ptr<LocalHttpServer> server_;
  std::unique_ptr<ProductPageReader> info_;
  std::unique_ptr<QTemporaryDir> folder_;
  UpdateRecord record_;
  bool startSucceeds_ = true;
};

void WebFileInfoTest::initTestCase() {
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvane"));
}

void WebFileInfoTest::init() {
  server_ = std::make_unique<LocalHttpServer>();
  folder_ = std::make_unique<QTemporaryDir>();
  record_ = {};
  startSucceeds_ = true;
  info_ = std::make_unique<ProductPageReader>();
  info_->setHomeURL(server_->url(kPagePath));
  info_->setUpdatePublicKey(signer_.publicKey());
  info_->setDownloadFolder(folder_->path());
  info_->setSaveFileChooser([this](QWidget*, const QString& proposed, bool confirmOverwrite) {
    record_.proposed.append(proposed);
    record_.confirmsOverwrite = confirmOverwrite;
    return proposed;
  });
  info_->setStarter([this](const QString& path, const QString& params) {
    record_.started.append(path);
    record_.runParams.append(params);
    return startSucceeds_;
  });
  info_->setQuitRequest([this] { ++record_.quits; });
}

void WebFileInfoTest::cleanup() {
  info_.reset();
  server_.reset();
  folder_.reset();
}

void WebFileInfoTest::serveUpdate(const QByteArray& file, const QString& signature,
                                  const QString& downloadPath) {
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"},
                                             {"date", "March 1, 1999"},
                                             {"url", server_->url(downloadPath)},
                                             {"runparams", "--install /opt/q -q"},
                                             {"signature", signature}}));
  server_->serveBody(downloadPath, file);
}

void WebFileInfoTest::startsWithTheProgramsSettings() {
  const ProductPageReader fresh;
  QCOMPARE(fresh.currentVersion(), "1.5.00");
  QCOMPARE(fresh.homeURL(), QString::fromUtf8(quorvane::config::kProductPageUrl));
  QVERIFY(fresh.homeURL().startsWith("https://"));
  QVERIFY(fresh.homeURL().endsWith("/Tamsel/Tamsel.htm"));
  QCOMPARE(fresh.options(), ProductPageReader::wfioDisplayUI | ProductPageReader::wfioDisplayReadMe |
                                ProductPageReader::wfioRunUpdate | ProductPageReader::wfioExitDuringUpdate);
  QCOMPARE(fresh.uIFont().family(), "Arial");
  QCOMPARE(fresh.uIFont().pixelSize(), 11);
  QVERIFY(fresh.proxyHost().isEmpty());
  QCOMPARE(fresh.proxyPort(), 80);
  QCOMPARE(fresh.timeoutMs(), 30'000);
  const ProductPageTags& tags = fresh.infoTags();
  QCOMPARE((QStringList{tags.ProductNameTag, tags.VersionTag, tags.DateTag, tags.ReadMeTag,
                        tags.DownloadTag, tags.RunParamsTag, tags.RedirectTag, tags.AuthorTag,
                        tags.AuthorEMailTag, tags.ReadMeExtTag, tags.SignatureTag}),
           (QStringList{"name", "version", "date", "readme", "url", "runparams", "redirect", "author",
                        "email", "", "signature"}));
  QVERIFY(!fresh.active());
}

void WebFileInfoTest::readsThePage() {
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
  QCOMPARE(info_->downloadURL(), "http://h/q.bin");
  QCOMPARE(info_->runParams(), "-q");
  QVERIFY(messages.messages.isEmpty());
}

void WebFileInfoTest::answersAtOnceWhileActive() {
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}}));
  QVERIFY(info_->getInfo());
  server_->serveBody(kPagePath, productPage({{"version", "1.7.00"}}));
  QVERIFY(info_->getInfo());
  QCOMPARE(server_->totalRequests(), 1);
  QCOMPARE(info_->productVersion(), "1.6.00");
}

void WebFileInfoTest::activeOnlyClears() {
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}}));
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

void WebFileInfoTest::takesOnlyWebHomeAddresses_data() {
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
void WebFileInfoTest::takesOnlyWebHomeAddresses() {
  QFETCH(QString, address);
  QFETCH(bool, taken);
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}}));
  QVERIFY(info_->getInfo());
  const QString before = info_->homeURL();
  info_->setHomeURL(address);
  QCOMPARE(info_->homeURL(), taken ? address : before);
  QCOMPARE(info_->active(), !taken);
}

void WebFileInfoTest::followsRedirects_data() {
  // "http": status 302 answers; "streaming": 302 answers whose body never
  // ends; "page": redirect items
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("hops");
  QTest::newRow("one HTTP redirect") << "http" << 1;
  QTest::newRow("HTTP redirects with endless bodies") << "streaming" << 2;
  QTest::newRow("five HTTP redirects") << "http" << 5;
  QTest::newRow("one redirect item") << "page" << 1;
  QTest::newRow("five redirect items in a row") << "page" << 5;
}

// Each page of a redirect chain replaces all of the items before it.
void WebFileInfoTest::followsRedirects() {
  QFETCH(QString, kind);
  QFETCH(int, hops);
  QString path = kPagePath;
  for (int hop = 1; hop <= hops; ++hop) {
    const QString next = QStringLiteral("/hop%1.htm").arg(hop);
    if (kind == "http") {
      server_->redirect(path, hop % 2 ? server_->url(next) : next);
    } else if (kind == "streaming") {
      LocalHttpServer::Response response;
      response.status = 302;
      response.headers.append({"Location", next.toUtf8()});
      response.announceLength = false;
      response.endless = true;
      server_->serve(path, response);
    } else {
      server_->serveBody(path, productPage({{"date", "first page"},
                                            {"version", "9.9.99"},
                                            {"redirect", server_->url(next)}}));
    }
    path = next;
  }
  server_->serveBody(path, productPage({{"version", "1.6.00"}}));
  RecordingMessages messages;
  QVERIFY2(info_->getInfo(), qPrintable(info_->lastError()));
  QCOMPARE(info_->productVersion(), "1.6.00");
  QVERIFY(info_->productDateStr().isEmpty());
  QVERIFY(info_->items().redirect.isEmpty());
  QCOMPARE(server_->totalRequests(), hops + 1);
}

void WebFileInfoTest::failsClearly_data() {
  QTest::addColumn<QString>("setup");
  QTest::addColumn<QString>("error");

  QTest::newRow("not found") << "404" << "404 Not Found";
  QTest::newRow("server error") << "500" << "500";
  QTest::newRow("six HTTP redirects") << "http6" << "more than 5 times";
  QTest::newRow("HTTP redirect loop") << "httploop" << "more than 5 times";
  QTest::newRow("HTTP redirect to file:") << "httpfile" << "not an http:// or https://";
  QTest::newRow("HTTP redirect without a location") << "httpnowhere" << "without naming";
  QTest::newRow("six redirect items") << "page6" << "more than 5 times in a row";
  QTest::newRow("redirect items in a loop") << "pageloop" << "loop";
  QTest::newRow("redirect item to file:") << "pagefile" << "not an http:// or https://";
  QTest::newRow("redirect item to a bare path") << "pagebare" << "not an http:// or https://";
  QTest::newRow("slow server") << "silent" << "did not answer for 0.2 seconds";
  QTest::newRow("server that never stops") << "trickle" << "did not arrive within 0.3 seconds";
  QTest::newRow("oversized page, announced") << "huge" << "larger than the 1048576 bytes";
  QTest::newRow("oversized page, unannounced") << "hugeunannounced" << "larger than the 1048576 bytes";
  QTest::newRow("nobody listening") << "closed" << "could not be read";
}

// Every failure ends in LastError, the component's own message and an
// inactive component with no items.
void WebFileInfoTest::failsClearly() {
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
    for (int i = 1; i <= 5; ++i) server_->redirect(QStringLiteral("/r%1").arg(i), QStringLiteral("/r%1").arg(i + 1));
    server_->serveBody("/r6", productPage({{"version", "1.6.00"}}));
  } else if (setup == "httploop") {
    server_->redirect(kPagePath, "/r1");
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
    server_->serveBody(kPagePath, productPage({{"redirect", server_->url("/p1")}}));
    server_->serveBody("/p1", productPage({{"redirect", server_->url(kPagePath)}}));
  } else if (setup == "pagefile") {
    server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}, {"redirect", "file:///etc/passwd"}}));
  } else if (setup == "pagebare") {
    server_->serveBody(kPagePath, productPage({{"version", "1.6.00"}, {"redirect", "/Tamsel/new.htm"}}));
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
    response.body = productPage({{"version", "1.6.00"}}) + QByteArray(ProductPageReader::kPageLimit, ' ');
    response.announceLength = setup == "huge";
    server_->serve(kPagePath, response);
  } else if (setup == "closed") {
    QTcpServer unused;
    QVERIFY(unused.listen(QHostAddress::LocalHost, 0));
    const quint16 port = unused.serverPort();
    unused.close();
    info_->setHomeURL(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(kPagePath));
  }
  RecordingMessages messages;
  QVERIFY(!info_->getInfo());
  QVERIFY2(info_->lastError().contains(error), qPrintable(info_->lastError()));
  QVERIFY(!info_->active());
  QCOMPARE(info_->productVersion(), QString());
  QCOMPARE(messages.messages, QStringList{info_->lastError()});
  QCOMPARE(messages.titles, QStringList{"Quorvane"});
}

void WebFileInfoTest::noUpdateAvailable() {
  server_->serveBody(kPagePath, productPage({{"version", "1.5.00"},
                                             {"readme", server_->url("/readme.txt")},
                                             {"url", server_->url("/q.bin")}}));
  RecordingMessages messages({true, true, true});
  info_->doUpdate();
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY(messages.messages[0].startsWith("No update is available"));
  QVERIFY(messages.questions.isEmpty());
  QCOMPARE(server_->totalRequests(), 1);
}

// Markup in the read-me stays text, and declining the download ends there.
void WebFileInfoTest::offersTheReadMeAsPlainText() {
  const QByteArray readMe = "<h1>Quorvane 1.6</h1>\n<b>bold?</b> & <a href=\"x\">link</a>\r\n";
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"},
                                             {"readme", server_->url("/readme.txt")},
                                             {"url", server_->url("/q.bin")}}));
  server_->serveBody("/readme.txt", readMe);
  QString shown;
  ModalAnswer watcher("ReadMeWindow", [&shown](QWidget* window) {
    shown = static_cast<ReadMeWindow*>(window)->text();
    QVERIFY(window->findChild<QPlainTextEdit*>("ReadMeText"));
    window->close();
  });
  RecordingMessages messages({true, false});
  info_->doUpdate();
  QCOMPARE(watcher.count(), 1);
  QCOMPARE(shown, QString::fromUtf8(readMe).replace("\r\n", "\n"));
  QCOMPARE(messages.questions.size(), 2);
  QVERIFY(messages.questions[0].contains("read about it"));
  QVERIFY(messages.questions[1].contains("download version 1.6.00"));
  QVERIFY(messages.messages.isEmpty());
  QCOMPARE(server_->requests("/q.bin"), 0);
  QVERIFY(record_.proposed.isEmpty());
}

void WebFileInfoTest::refusalsEndTheUpdate_data() {
  QTest::addColumn<QString>("readMe");
  QTest::addColumn<QString>("download");
  QTest::addColumn<QList<bool>>("answers");
  QTest::addColumn<int>("questions");
  QTest::addColumn<QString>("message");

  const QString none;
  QTest::newRow("download declined") << none << "/q.bin" << QList<bool>{false} << 1 << none;
  QTest::newRow("install declined") << none << "/q.bin" << QList<bool>{true, false} << 2 << none;
  QTest::newRow("read-me declined, download goes on") << "/readme.txt" << "/q.bin"
                                                     << QList<bool>{false, false} << 2 << none;
  QTest::newRow("read-me not found") << "/missing.txt" << "/q.bin" << QList<bool>{true, true} << 1
                                     << "404 Not Found";
  QTest::newRow("read-me too large") << "/big.txt" << "/q.bin" << QList<bool>{true, true} << 1
                                     << "larger than the 1048576 bytes";
  QTest::newRow("read-me from ftp:") << "ftp://h/readme.txt" << "/q.bin" << QList<bool>{true, true}
                                     << 1 << "not an http:// or https://";
  QTest::newRow("download from file:") << none << "file:///etc/passwd" << QList<bool>{true, true}
                                       << 1 << "not an http:// or https://";
  QTest::newRow("no download address") << none << "" << QList<bool>{true, true} << 1
                                       << "No address was given";
  QTest::newRow("download not found") << none << "/gone.bin" << QList<bool>{true, true} << 1
                                      << "404 Not Found";
}

void WebFileInfoTest::refusalsEndTheUpdate() {
  QFETCH(QString, readMe);
  QFETCH(QString, download);
  QFETCH(QList<bool>, answers);
  QFETCH(int, questions);
  QFETCH(QString, message);
  const QByteArray file = "#!/bin/sh\n";
  const auto local = [this](const QString& path) { return path.startsWith('/') ? server_->url(path) : path; };
  server_->serveBody(kPagePath, productPage({{"version", "1.6.00"},
                                             {"readme", local(readMe)},
                                             {"url", local(download)},
                                             {"signature", signer_.sign(file)}}));
  server_->serveBody("/readme.txt", "news");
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

void WebFileInfoTest::startsOnlyVerifiedDownloads_data() {
  QTest::addColumn<QString>("signing");
  QTest::addColumn<bool>("keyBuiltIn");
  QTest::addColumn<bool>("started");
  QTest::addColumn<QString>("reason");
  QTest::newRow("signed") << "signed" << true << true << "";
  QTest::newRow("unsigned") << "none" << true << false << "carries no signature";
  QTest::newRow("tampered") << "tampered" << true << false << "does not match";
  QTest::newRow("signed by a stranger") << "stranger" << true << false << "does not match";
  QTest::newRow("malformed signature") << "malformed" << true << false << "malformed";
  QTest::newRow("signed, but no key built in") << "signed" << false << false << "no key";
}

// Whatever the signature, the file is kept where it was saved; only a
// verified one is offered for installing, started with its parameters, and
// ends the program.
void WebFileInfoTest::startsOnlyVerifiedDownloads() {
  QFETCH(QString, signing);
  QFETCH(bool, keyBuiltIn);
  QFETCH(bool, started);
  QFETCH(QString, reason);
  const QByteArray file = "#!/bin/sh\necho installing Quorvane 1.6.00\n";
  QByteArray tampered = file;
  tampered.replace("1.6.00", "6.6.66");
  TestSigner stranger;
  QString signature;
  if (signing == "signed" || signing == "tampered") signature = signer_.sign(file);
  if (signing == "stranger") signature = stranger.sign(file);
  if (signing == "malformed") signature = "@@@";
  if (!keyBuiltIn) info_->setUpdatePublicKey(QString());
  serveUpdate(signing == "tampered" ? tampered : file, signature);

  RecordingMessages messages({true, true});
  info_->doUpdate();

  const QString saved = savedPath("quorvane-1.6.00.bin");
  QFile savedFile(saved);
  QVERIFY(savedFile.open(QIODevice::ReadOnly));
  QCOMPARE(savedFile.readAll(), signing == "tampered" ? tampered : file);
  QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"quorvane-1.6.00.bin"});
  if (started) {
    QCOMPARE(messages.questions.size(), 2);
    QVERIFY(messages.questions[1].contains("install it now"));
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(record_.started, QStringList{saved});
    QCOMPARE(record_.runParams, QStringList{"--install /opt/q -q"});
    QCOMPARE(record_.quits, 1);
  } else {
    QCOMPARE(messages.questions.size(), 1);
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.messages[0].contains(QDir::toNativeSeparators(saved)));
    QVERIFY(messages.messages[0].contains("will not be started"));
    QVERIFY2(messages.messages[0].contains(reason), qPrintable(messages.messages[0]));
    QVERIFY(record_.started.isEmpty());
    QCOMPARE(record_.quits, 0);
  }
}

void WebFileInfoTest::proposesAReducedFileName() {
  const QByteArray file = "update";
  serveUpdate(file, signer_.sign(file), "/files/..%2F..%2F.hidden%20setup;rm.sh");
  RecordingMessages messages({true, true});
  info_->doUpdate();
  QCOMPARE(record_.proposed, QStringList{savedPath("hiddensetuprm.sh")});
  QVERIFY(record_.confirmsOverwrite);
  QCOMPARE(record_.started, QStringList{savedPath("hiddensetuprm.sh")});
}

void WebFileInfoTest::keepsTheOldFileWhenTheDownloadFails_data() {
  QTest::addColumn<QString>("failure");
  QTest::addColumn<QString>("message");
  QTest::newRow("too large") << "large" << "larger than";
  QTest::newRow("too large, unannounced") << "largeunannounced" << "larger than";
  QTest::newRow("server goes silent") << "silent" << "did not answer";
}

// The download lands beside the target first; a failed one leaves the file
// that was there untouched and no half file behind.
void WebFileInfoTest::keepsTheOldFileWhenTheDownloadFails() {
  QFETCH(QString, failure);
  QFETCH(QString, message);
  const QByteArray file(4096, 'n');
  serveUpdate(file, signer_.sign(file));
  LocalHttpServer::Response response;
  response.body = file;
  response.announceLength = failure != "largeunannounced";
  response.silent = failure == "silent";
  server_->serve("/files/quorvane-1.6.00.bin", response);
  info_->setDownloadLimit(1024);
  info_->setTimeoutMs(200);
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
  QCOMPARE(old.readAll(), QByteArray("old version"));
  QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"quorvane-1.6.00.bin"});
  QVERIFY(record_.started.isEmpty());
}

void WebFileInfoTest::cancelsTheDownload() {
  const QByteArray file = "update";
  serveUpdate(file, signer_.sign(file));
  LocalHttpServer::Response silent;
  silent.silent = true;
  server_->serve("/files/quorvane-1.6.00.bin", silent);
  ModalAnswer watcher("WebRequestWindow", [](QWidget* window) {
    if (auto* cancel = window->findChild<QPushButton*>("Cancel")) cancel->click();
  });
  RecordingMessages messages({true, true});
  info_->doUpdate();
  QVERIFY(watcher.count() >= 1);
  QVERIFY(messages.messages.isEmpty());
  QCOMPARE(messages.questions.size(), 1);
  QVERIFY(QDir(folder_->path()).entryList(QDir::Files).isEmpty());
  QVERIFY(record_.started.isEmpty());
}

void WebFileInfoTest::reportsAFailedStart() {
  const QByteArray file = "update";
  serveUpdate(file, signer_.sign(file));
  startSucceeds_ = false;
  RecordingMessages messages({true, true});
  info_->doUpdate();
  QCOMPARE(record_.started.size(), 1);
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY(messages.messages[0].contains("could not be started"));
  QCOMPARE(record_.quits, 0);
}

QTEST_MAIN(WebFileInfoTest)
#include "tst_productpagereader.moc"
