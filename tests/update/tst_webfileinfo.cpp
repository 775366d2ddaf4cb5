// The web update component against a server of its own on 127.0.0.1: the
// information request with its redirects and limits, and the update
// dialogue up to starting a verified download.
#include <QtTest>
#include <QtWidgets>

#include "localhttpserver.h"
#include "testcertificate.h"
#include "modalwatcher.h"
#include "pagebuilder.h"
#include "readmewindow.h"
#include "recordingmessages.h"
#include "testsigner.h"
#include "quorvaneconfig.h"
#include "webfileinfo.h"

namespace {

// The page lives here on each test server; ServeUpdate() and the tests serve it at this path, and
// init() points the component at it.
const QString kPagePath = QStringLiteral("/Tamsel/Tamsel.htm");
// Used both on the page of ServeUpdate() and in the signature made by Signed(). The two must stay
// the same, as a signature made for other parameters is rejected.
const QString kRunParams = QStringLiteral("--install /opt/q -q");

// The mode of a newly created file under the current umask, as the test
// process itself makes one.
QFileDevice::Permissions FreshPermissions() {
  QTemporaryDir folder;
  QFile probe(folder.filePath("probe"));
  probe.open(QIODevice::WriteOnly);
  // Qt reports the User bits for whoever runs the process, next to the owner, group and other bits
  // of the mode. They are removed so that two modes can be compared by their stored bits alone.
  return probe.permissions() &
         ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// What the hooks of one update saw.
struct UpdateRecord {
  // Gains one path each time the component asks where to save, so an empty list proves that it
  // never got that far.
  QStringList proposed;
  // Filled before the starter answers, so failed starts are listed here too.
  QStringList started;
  QStringList runParams;
  // Holds the flag of the latest call to the file chooser.
  bool confirmsOverwrite = false;
  int quits = 0;
};

}  // namespace

// Runs WebFileInfo against a LocalHttpServer on this machine. A test serves pages, files or faulty
// answers, calls GetInfo() or DoUpdate(), and then looks at the component, at the server's request
// counts and at what the hooks stored in record_. RecordingMessages supplies the answers to
// questions and keeps the texts shown, while a ModalWatcher operates windows that would otherwise
// block. The hooks set in init() replace the save dialog, the program start and the quit, so
// nothing is really launched.
class WebFileInfoTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test knows these three names: initTestCase() runs once before the tests, init() and
  // cleanup() around each test function and each of its data rows.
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
  void proposesAReducedFileName();
  void keepsTheOldFileWhenTheDownloadFails_data();
  void keepsTheOldFileWhenTheDownloadFails();
  void cancelsTheDownload();
  void reportsAFailedStart();

 private:
  // Serves a page announcing version 1.6.00 together with the file it points to. The last part of
  // downloadPath becomes the basis of the proposed file name.
  void ServeUpdate(const QByteArray& file, const QString& signature,
                   const QString& downloadPath = QStringLiteral("/files/quorvane-1.6.00.bin"));
  QString Saved(const QString& name) const { return folder_->filePath(name); }
  // The signature of `file` as the page that ServeUpdate() makes announces it.
  QString Signed(const QByteArray& file) const;

  // Lives as long as the test object, so the same key pair signs in all tests; init() gives its
  // public half to each new component.
  TestSigner signer_;
  std::unique_ptr<LocalHttpServer> server_;
  std::unique_ptr<WebFileInfo> info_;
  std::unique_ptr<QTemporaryDir> folder_;
  UpdateRecord record_;
  // The answer of the starter hook. init() sets it back to true, so a test that clears it does not
  // affect the next one.
  bool startSucceeds_ = true;
};

void WebFileInfoTest::initTestCase() {
  // The component uses this name as the title of its messages, which failsClearly() checks.
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvane"));
}

// Gives each row a new server, folder and component, so request counts start at zero and no items
// or files carry over.
void WebFileInfoTest::init() {
  server_ = std::make_unique<LocalHttpServer>();
  folder_ = std::make_unique<QTemporaryDir>();
  record_ = {};
  startSucceeds_ = true;
  info_ = std::make_unique<WebFileInfo>();
  info_->SetHomeURL(server_->Url(kPagePath));
  info_->SetUpdatePublicKey(signer_.PublicKey());
  info_->SetDownloadFolder(folder_->path());
  // Acts as a user who accepts the proposed path. As the download folder is the temporary one,
  // files land there.
  info_->SetSaveFileChooser([this](QWidget*, const QString& proposed, bool confirmOverwrite) {
    record_.proposed.append(proposed);
    record_.confirmsOverwrite = confirmOverwrite;
    return proposed;
  });
  // Records the call first and only then answers, so reportsAFailedStart() can still see the
  // attempt.
  info_->SetStarter([this](const QString& path, const QString& params) {
    record_.started.append(path);
    record_.runParams.append(params);
    return startSucceeds_;
  });
  // Counts the request instead of obeying it; a real quit would end the test run.
  info_->SetQuitRequest([this] { ++record_.quits; });
}

void WebFileInfoTest::cleanup() {
  // The component goes first because it talks to the server and saves into the folder, which both
  // have to outlast it.
  info_.reset();
  server_.reset();
  folder_.reset();
}

void WebFileInfoTest::ServeUpdate(const QByteArray& file, const QString& signature,
                                  const QString& downloadPath) {
  // Version and run parameters must match those in Signed(), since the signature covers them along
  // with the file.
  server_->ServeBody(kPagePath, ProductPage({{"version", "1.6.00"},
                                             {"date", "March 1, 1999"},
                                             {"url", server_->Url(downloadPath)},
                                             {"runparams", kRunParams},
                                             {"signature", signature}}));
  server_->ServeBody(downloadPath, file);
}

QString WebFileInfoTest::Signed(const QByteArray& file) const {
  return signer_.signUpdate(file, "1.6.00", kRunParams);
}

void WebFileInfoTest::startsWithTheProgramsSettings() {
  // A separate object is needed because init() has already changed the address, key and folder of
  // info_.
  const WebFileInfo fresh;
  QCOMPARE(fresh.CurrentVersion(), "1.5.00");
  QCOMPARE(fresh.HomeURL(), QString::fromUtf8(quorvane::config::kProductPageUrl));
  QVERIFY(fresh.HomeURL().startsWith("https://"));
  QVERIFY(fresh.HomeURL().endsWith("/Tamsel/Tamsel.htm"));
  QCOMPARE(fresh.Options(), WebFileInfo::wfioDisplayUI | WebFileInfo::wfioDisplayReadMe |
                                WebFileInfo::wfioRunUpdate | WebFileInfo::wfioExitDuringUpdate);
  QCOMPARE(fresh.UIFont().family(), "Arial");
  QCOMPARE(fresh.UIFont().pixelSize(), 11);
  QVERIFY(fresh.ProxyHost().isEmpty());
  QCOMPARE(fresh.ProxyPort(), 80);
  QCOMPARE(fresh.TimeoutMs(), 30'000);
  const WebInfoTags& tags = fresh.InfoTags();
  // The extra parentheses keep the preprocessor from taking the commas inside the braces as
  // separators of the macro's arguments.
  QCOMPARE((QStringList{tags.ProductNameTag, tags.VersionTag, tags.DateTag, tags.ReadMeTag,
                        tags.DownloadTag, tags.RunParamsTag, tags.RedirectTag, tags.AuthorTag,
                        tags.AuthorEMailTag, tags.ReadMeExtTag, tags.SignatureTag}),
           (QStringList{"name", "version", "date", "readme", "url", "runparams", "redirect", "author",
                        "email", "", "signature"}));
  QVERIFY(!fresh.Active());
}

void WebFileInfoTest::readsThePage() {
  // The read-me and download addresses are only compared as text here; the host h is never meant
  // to be reached.
  server_->ServeBody(kPagePath, ProductPage({{"name", "Quorvane"},
                                             {"version", "1.6.00"},
                                             {"date", "March 1, 1999"},
                                             {"readme", "http://h/readme.txt"},
                                             {"url", "http://h/q.bin"},
                                             {"runparams", "-q"}}));
  RecordingMessages messages;
  QVERIFY(info_->GetInfo());
  QVERIFY(info_->Active());
  QVERIFY(info_->LastError().isEmpty());
  QCOMPARE(info_->ProductName(), "Quorvane");
  QCOMPARE(info_->ProductVersion(), "1.6.00");
  QCOMPARE(info_->ProductDateStr(), "March 1, 1999");
  QCOMPARE(info_->ProductReadMe(), "http://h/readme.txt");
  QCOMPARE(info_->DownloadURL(), "http://h/q.bin");
  QCOMPARE(info_->RunParams(), "-q");
  QVERIFY(messages.messages.isEmpty());
}

void WebFileInfoTest::answersAtOnceWhileActive() {
  server_->ServeBody(kPagePath, ProductPage({{"version", "1.6.00"}}));
  QVERIFY(info_->GetInfo());
  // The newer page must go unnoticed: an active component answers from what it holds, so the count
  // stays at one request and the version at 1.6.00.
  server_->ServeBody(kPagePath, ProductPage({{"version", "1.7.00"}}));
  QVERIFY(info_->GetInfo());
  QCOMPARE(server_->TotalRequests(), 1);
  QCOMPARE(info_->ProductVersion(), "1.6.00");
}

void WebFileInfoTest::activeOnlyClears() {
  server_->ServeBody(kPagePath, ProductPage({{"version", "1.6.00"}}));
  // Setting true neither reads the page nor, further down, drops what was read; only false has an
  // effect. That leaves two requests, one for each GetInfo() on an inactive component.
  info_->SetActive(true);
  QVERIFY(!info_->Active());
  QVERIFY(info_->GetInfo());
  info_->SetActive(true);
  QVERIFY(info_->Active());
  info_->SetActive(false);
  QVERIFY(!info_->Active());
  QVERIFY(info_->ProductVersion().isEmpty());
  QVERIFY(info_->GetInfo());
  QCOMPARE(server_->TotalRequests(), 2);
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
  server_->ServeBody(kPagePath, ProductPage({{"version", "1.6.00"}}));
  // Makes the component active first, so that the row can show whether the new address cleared it.
  QVERIFY(info_->GetInfo());
  const QString before = info_->HomeURL();
  info_->SetHomeURL(address);
  // An accepted address is returned as it was given, capitals included; a refused one leaves the
  // old address in place.
  QCOMPARE(info_->HomeURL(), taken ? address : before);
  QCOMPARE(info_->Active(), !taken);
}

void WebFileInfoTest::followsRedirects_data() {
  // "http": status 302 answers; "streaming": 302 answers whose body never
  // ends; "page": redirect items
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("hops");
  QTest::newRow("one HTTP redirect") << "http" << 1;
  QTest::newRow("HTTP redirects with endless bodies") << "streaming" << 2;
  // Five is the most that is followed; the sixth is covered by failsClearly().
  QTest::newRow("five HTTP redirects") << "http" << 5;
  QTest::newRow("one redirect item") << "page" << 1;
  QTest::newRow("five redirect items in a row") << "page" << 5;
}

// Each page of a redirect chain replaces all of the items before it.
void WebFileInfoTest::followsRedirects() {
  QFETCH(QString, kind);
  QFETCH(int, hops);
  QString path = kPagePath;
  // Links each path to the next and leaves `path` at the end of the chain, where the real page is
  // served. With two hops this gives kPagePath, /hop1.htm and /hop2.htm, hence three requests.
  for (int hop = 1; hop <= hops; ++hop) {
    const QString next = QStringLiteral("/hop%1.htm").arg(hop);
    if (kind == "http") {
      // Odd hops name a full address and even ones a bare path, so that both forms of the Location
      // header are followed.
      server_->Redirect(path, hop % 2 ? server_->Url(next) : next);
    } else if (kind == "streaming") {
      LocalHttpServer::Response response;
      response.status = 302;
      response.headers.append({"Location", next.toUtf8()});
      // Without a length and without an end, this body never completes. The redirect has to be
      // taken from the headers, or the request would hang until a time limit.
      response.announceLength = false;
      response.endless = true;
      server_->Serve(path, response);
    } else {
      // The last page has no date, so "first page" would still show if items were merged instead
      // of replaced; 9.9.99 would betray a version taken too early.
      server_->ServeBody(path, ProductPage({{"date", "first page"},
                                            {"version", "9.9.99"},
                                            {"redirect", server_->Url(next)}}));
    }
    path = next;
  }
  server_->ServeBody(path, ProductPage({{"version", "1.6.00"}}));
  RecordingMessages messages;
  QVERIFY2(info_->GetInfo(), qPrintable(info_->LastError()));
  QCOMPARE(info_->ProductVersion(), "1.6.00");
  QVERIFY(info_->ProductDateStr().isEmpty());
  QVERIFY(info_->Items().Redirect.isEmpty());
  QCOMPARE(server_->TotalRequests(), hops + 1);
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
  // The seconds in this message and the next come from the 200 and 300 milliseconds set in
  // failsClearly().
  QTest::newRow("slow server") << "silent" << "did not answer for 0.2 seconds";
  QTest::newRow("server that never stops") << "trickle" << "did not arrive within 0.3 seconds";
  QTest::newRow("redirect item with backslashes") << "pagebackslash" << "backslash";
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
    server_->Serve(kPagePath, response);
  } else if (setup == "http6") {
    server_->Redirect(kPagePath, "/r1");
    // With the step from kPagePath to /r1 this makes six redirects, one too many. /r6 holds a good
    // page, so only the count can make the read fail.
    for (int i = 1; i <= 5; ++i) server_->Redirect(QStringLiteral("/r%1").arg(i), QStringLiteral("/r%1").arg(i + 1));
    server_->ServeBody("/r6", ProductPage({{"version", "1.6.00"}}));
  } else if (setup == "httploop") {
    server_->Redirect(kPagePath, "/r1");
    // The two addresses send the request back and forth until the limit of five is passed.
    // Redirect items that do the same are reported as a loop instead.
    server_->Redirect("/r1", kPagePath);
  } else if (setup == "httpfile") {
    server_->Redirect(kPagePath, "file:///etc/passwd");
  } else if (setup == "httpnowhere") {
    response.status = 302;
    server_->Serve(kPagePath, response);
  } else if (setup == "page6") {
    server_->ServeBody(kPagePath, ProductPage({{"redirect", server_->Url("/p1")}}));
    // The same six steps as for HTTP, made with redirect items: one from the first page and five
    // from /p1 to /p5.
    for (int i = 1; i <= 5; ++i) {
      server_->ServeBody(QStringLiteral("/p%1").arg(i),
                         ProductPage({{"redirect", server_->Url(QStringLiteral("/p%1").arg(i + 1))}}));
    }
    server_->ServeBody("/p6", ProductPage({{"version", "1.6.00"}}));
  } else if (setup == "pageloop") {
    server_->ServeBody(kPagePath, ProductPage({{"redirect", server_->Url("/p1")}}));
    server_->ServeBody("/p1", ProductPage({{"redirect", server_->Url(kPagePath)}}));
  } else if (setup == "pagefile") {
    // The page also carries a usable version. A redirect that may not be followed has to fail the
    // read rather than leave these items in force.
    server_->ServeBody(kPagePath, ProductPage({{"version", "1.6.00"}, {"redirect", "file:///etc/passwd"}}));
  } else if (setup == "pagebare") {
    server_->ServeBody(kPagePath, ProductPage({{"version", "1.6.00"}, {"redirect", "/Tamsel/new.htm"}}));
  } else if (setup == "pagebackslash") {
    server_->ServeBody(kPagePath, ProductPage({{"redirect", "http://h\\Tamsel\\new.htm"}}));
  } else if (setup == "silent") {
    response.silent = true;
    server_->Serve(kPagePath, response);
    info_->SetTimeoutMs(200);
  } else if (setup == "trickle") {
    // Bytes may keep coming, so silence is not what ends this read; the deadline for the whole
    // page does.
    response.body = "<";
    response.announceLength = false;
    response.endless = true;
    server_->Serve(kPagePath, response);
    info_->SetPageDeadlineMs(300);
  } else if (setup == "huge" || setup == "hugeunannounced") {
    // The padding alone is as long as the limit, so the page in front of it takes the body over.
    // Announced, the length is known from the header; unannounced, it shows only while reading.
    response.body = ProductPage({{"version", "1.6.00"}}) + QByteArray(WebFileInfo::kPageLimit, ' ');
    response.announceLength = setup == "huge";
    server_->Serve(kPagePath, response);
  } else if (setup == "closed") {
    // Listening on port 0 lets the system pick a free port. Once the socket is closed, nobody
    // answers there and the connection is refused.
    QTcpServer unused;
    QVERIFY(unused.listen(QHostAddress::LocalHost, 0));
    const quint16 port = unused.serverPort();
    unused.close();
    info_->SetHomeURL(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(kPagePath));
  }
  RecordingMessages messages;
  QVERIFY(!info_->GetInfo());
  QVERIFY2(info_->LastError().contains(error), qPrintable(info_->LastError()));
  QVERIFY(!info_->Active());
  QCOMPARE(info_->ProductVersion(), QString());
  // Exactly one message is shown, with the same text as LastError().
  QCOMPARE(messages.messages, QStringList{info_->LastError()});
  QCOMPARE(messages.titles, QStringList{"Quorvane"});
}

void WebFileInfoTest::redirectItemsKeepToHttps_data() {
  QTest::addColumn<QString>("to");
  QTest::addColumn<bool>("followed");
  QTest::newRow("https page to an http page") << "http" << false;
  QTest::newRow("https page to another https page") << "https" << true;
}

// A page read over HTTPS may not hand over to plain HTTP through a redirect
// item, just as a 30x answer may not.
void WebFileInfoTest::redirectItemsKeepToHttps() {
  QFETCH(QString, to);
  QFETCH(bool, followed);
  const TestCertificate certificate;
  QVERIFY(certificate.isValid());
  // Without this the client would reject the self-made certificate, and both rows would fail
  // before any redirect was considered.
  certificate.trustInThisProcess();
  LocalHttpServer secure(certificate.serverConfiguration());
  // For "https" the page hands over to the same secure server, for "http" to the plain one from
  // init().
  LocalHttpServer& target = to == "https" ? secure : *server_;
  target.ServeBody("/next.htm", ProductPage({{"version", "6.6.66"}}));
  secure.ServeBody(kPagePath, ProductPage({{"version", "1.6.00"},
                                           {"redirect", target.Url("/next.htm")}}));
  info_->SetHomeURL(secure.Url(kPagePath));
  RecordingMessages messages;
  QCOMPARE(info_->GetInfo(), followed);
  if (followed) {
    QCOMPARE(info_->ProductVersion(), "6.6.66");
  } else {
    QVERIFY2(info_->LastError().contains("redirects to the insecure"), qPrintable(info_->LastError()));
    // The refusal has to come before the request: the plain server must not even be asked.
    QCOMPARE(server_->Requests("/next.htm"), 0);
  }
}

void WebFileInfoTest::oneDeadlineForTheWholeChain_data() {
  QTest::addColumn<int>("delayMs");
  QTest::addColumn<bool>("read");
  // Each page alone is well within the deadline; three of them are not.
  QTest::newRow("three slow pages") << 800 << false;
  QTest::newRow("three quick pages") << 0 << true;
}

void WebFileInfoTest::oneDeadlineForTheWholeChain() {
  QFETCH(int, delayMs);
  QFETCH(bool, read);
  const QStringList paths{kPagePath, "/p1.htm", "/p2.htm"};
  for (qsizetype i = 0; i < paths.size(); ++i) {
    LocalHttpServer::Response response;
    // Three pages at 800 milliseconds take at least 2400, over the deadline of 2000, though each
    // alone takes less than half of it. A deadline restarted for each page would let the slow row
    // pass.
    response.delayMs = delayMs;
    // Every page but the last hands over to the next; the last one carries the version.
    response.body = i + 1 < paths.size() ? ProductPage({{"redirect", server_->Url(paths[i + 1])}})
                                         : ProductPage({{"version", "1.6.00"}});
    server_->Serve(paths[i], response);
  }
  info_->SetPageDeadlineMs(2000);
  RecordingMessages messages;
  QCOMPARE(info_->GetInfo(), read);
  if (!read) {
    QVERIFY2(info_->LastError().contains("did not arrive within 2 seconds"),
             qPrintable(info_->LastError()));
    QCOMPARE(messages.messages, QStringList{info_->LastError()});
  }
}

void WebFileInfoTest::waitsCanBeCancelled_data() {
  QTest::addColumn<QString>("stage");
  QTest::addColumn<QString>("how");
  // Combines two stages with three ways to cancel into six named rows.
  for (const char* stage : {"page", "read-me"}) {
    for (const char* how : {"Cancel", "Escape", "close box"}) {
      QTest::addRow("%s, %s", stage, how) << QString::fromLatin1(stage) << QString::fromLatin1(how);
    }
  }
}

// Against a server that never answers, the wait ends at once, quietly: the
// user knows why. A cancelled page read is a failed check for the caller.
void WebFileInfoTest::waitsCanBeCancelled() {
  QFETCH(QString, stage);
  QFETCH(QString, how);
  LocalHttpServer::Response silent;
  silent.silent = true;
  server_->ServeBody(kPagePath, ProductPage({{"version", "1.6.00"},
                                             {"readme", server_->Url("/readme.txt")},
                                             {"url", server_->Url("/q.bin")}}));
  // Replaces the good answer for one of the two addresses; for the read-me stage the page itself
  // is still served normally.
  server_->Serve(stage == "page" ? kPagePath : QStringLiteral("/readme.txt"), silent);
  // Far longer than the test should take, so that a wait that ends was ended by the user's action
  // and not by the time limit.
  info_->SetTimeoutMs(60'000);
  // The wait blocks the test inside a modal window, so the cancelling has to happen from this
  // callback.
  ModalWatcher watcher("WebRequestWindow", [how](QWidget* window) {
    if (how == "Cancel") window->findChild<QPushButton*>("Cancel")->click();
    if (how == "Escape") QTest::keyClick(window, Qt::Key_Escape);
    if (how == "close box") window->close();
  });
  RecordingMessages messages({true, true});
  if (stage == "page") {
    QVERIFY(!info_->GetInfo());
    QVERIFY2(info_->LastError().contains("cancelled"), qPrintable(info_->LastError()));
    QVERIFY(!info_->Active());
  } else {
    info_->DoUpdate();
    // Only the read-me was offered. The second yes stays unused, because cancelling the read-me
    // ends the whole update before the download question.
    QCOMPARE(messages.questions.size(), 1);
    QCOMPARE(server_->Requests("/q.bin"), 0);
  }
  QCOMPARE(watcher.Seen(), 1);
  QVERIFY(messages.messages.isEmpty());
}

void WebFileInfoTest::noUpdateAvailable() {
  // The same version as the installed one. Three answers of yes are ready, yet no question may
  // come and nothing beyond the page may be requested.
  server_->ServeBody(kPagePath, ProductPage({{"version", "1.5.00"},
                                             {"readme", server_->Url("/readme.txt")},
                                             {"url", server_->Url("/q.bin")}}));
  RecordingMessages messages({true, true, true});
  info_->DoUpdate();
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY(messages.messages[0].startsWith("No update is available"));
  QVERIFY(messages.questions.isEmpty());
  QCOMPARE(server_->TotalRequests(), 1);
}

// Markup in the read-me stays text, and declining the download ends there.
void WebFileInfoTest::offersTheReadMeAsPlainText() {
  // Holds tags, an ampersand and both kinds of line ending; shown as rich text, the tags would
  // vanish from the window's text.
  const QByteArray readMe = "<h1>Quorvane 1.6</h1>\n<b>bold?</b> & <a href=\"x\">link</a>\r\n";
  server_->ServeBody(kPagePath, ProductPage({{"version", "1.6.00"},
                                             {"readme", server_->Url("/readme.txt")},
                                             {"url", server_->Url("/q.bin")}}));
  server_->ServeBody("/readme.txt", readMe);
  QString shown;
  ModalWatcher watcher("ReadMeWindow", [&shown](QWidget* window) {
    // Copied while the window is open, as the test continues only after it has closed.
    shown = static_cast<ReadMeWindow*>(window)->Text();
    QVERIFY(window->findChild<QPlainTextEdit*>("ReadMeText"));
    window->close();
  });
  // Yes to reading, no to downloading.
  RecordingMessages messages({true, false});
  info_->DoUpdate();
  QCOMPARE(watcher.Seen(), 1);
  // The text comes back with plain newlines, so the expected text is changed in the same way.
  QCOMPARE(shown, QString::fromUtf8(readMe).replace("\r\n", "\n"));
  QCOMPARE(messages.questions.size(), 2);
  QVERIFY(messages.questions[0].contains("read about it"));
  QVERIFY(messages.questions[1].contains("download version 1.6.00"));
  QVERIFY(messages.messages.isEmpty());
  QCOMPARE(server_->Requests("/q.bin"), 0);
  QVERIFY(record_.proposed.isEmpty());
}

void WebFileInfoTest::refusalsEndTheUpdate_data() {
  QTest::addColumn<QString>("readMe");
  QTest::addColumn<QString>("download");
  QTest::addColumn<QList<bool>>("answers");
  QTest::addColumn<int>("questions");
  QTest::addColumn<QString>("message");

  const QString none;
  // Without a read-me the first question is already the one about the download.
  QTest::newRow("download declined") << none << "/q.bin" << QList<bool>{false} << 1 << none;
  QTest::newRow("install declined") << none << "/q.bin" << QList<bool>{true, false} << 2 << none;
  // Declining the read-me only skips it: the second question, about the download, is still asked.
  QTest::newRow("read-me declined, download goes on") << "/readme.txt" << "/q.bin"
                                                     << QList<bool>{false, false} << 2 << none;
  // Yes to the read-me, which then cannot be had. The update stops there, so the second yes is
  // never used.
  QTest::newRow("read-me not found") << "/missing.txt" << "/q.bin" << QList<bool>{true, true} << 1
                                     << "404 Not Found";
  QTest::newRow("read-me too large") << "/big.txt" << "/q.bin" << QList<bool>{true, true} << 1
                                     << "larger than the 1048576 bytes";
  QTest::newRow("read-me from ftp:") << "ftp://h/readme.txt" << "/q.bin" << QList<bool>{true, true}
                                     << 1 << "not an http:// or https://";
  // The address is judged only after the user has agreed to the download, hence one question and
  // then the message.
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
  // Turns paths into addresses on the test server and leaves everything else as it is, so that
  // rows can also name ftp:, file: or nothing.
  const auto local = [this](const QString& path) { return path.startsWith('/') ? server_->Url(path) : path; };
  server_->ServeBody(kPagePath, ProductPage({{"version", "1.6.00"},
                                             {"readme", local(readMe)},
                                             {"url", local(download)},
                                             {"signature", signer_.signUpdate(file, "1.6.00", "")}}));
  server_->ServeBody("/readme.txt", "news");
  // One byte over the limit, the smallest size that has to be refused.
  server_->ServeBody("/big.txt", QByteArray(WebFileInfo::kPageLimit + 1, 'r'));
  server_->ServeBody("/q.bin", file);
  RecordingMessages messages(answers);
  info_->DoUpdate();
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

// `signing` selects how the signature and the served file are made, `reason` is the part of the
// message that tells the failures apart.
void WebFileInfoTest::startsOnlyVerifiedDownloads_data() {
  QTest::addColumn<QString>("signing");
  QTest::addColumn<bool>("keyBuiltIn");
  QTest::addColumn<bool>("started");
  QTest::addColumn<QString>("reason");
  QTest::newRow("signed") << "signed" << true << true << "";
  QTest::newRow("unsigned") << "none" << true << false << "carries no signature";
  QTest::newRow("tampered") << "tampered" << true << false << "does not match";
  QTest::newRow("signed by a stranger") << "stranger" << true << false << "does not match";
  QTest::newRow("the file's bytes signed alone") << "bytes" << true << false << "does not match";
  QTest::newRow("signed for other run parameters") << "params" << true << false << "does not match";
  QTest::newRow("an older version's signed file") << "downgrade" << true << false << "does not match";
  QTest::newRow("malformed signature") << "malformed" << true << false << "malformed";
  QTest::newRow("signed, but no key built in") << "signed" << false << false << "no key";
}

// The download replaces the user's executable of the same name only once it
// has verified, and then with a new file's mode, not executable; anything
// else leaves the old file as it was and nothing beside it.
void WebFileInfoTest::startsOnlyVerifiedDownloads() {
  QFETCH(QString, signing);
  QFETCH(bool, keyBuiltIn);
  QFETCH(bool, started);
  QFETCH(QString, reason);
  const QByteArray file = "#!/bin/sh\necho installing Quorvane 1.6.00\n";
  const QByteArray older = "#!/bin/sh\necho installing Quorvane 1.4.00\n";
  QByteArray tampered = file;
  // Keeps the length and changes only digits, so a check of the size would not notice it.
  tampered.replace("1.6.00", "6.6.66");
  TestSigner stranger;
  QString signature;
  if (signing == "signed" || signing == "tampered") signature = Signed(file);
  if (signing == "stranger") signature = stranger.signUpdate(file, "1.6.00", kRunParams);
  // Signs the bare bytes. The component expects the version and run parameters to be covered as
  // well, so even the right key does not help.
  if (signing == "bytes") signature = signer_.Sign(file);
  if (signing == "params") signature = signer_.signUpdate(file, "1.6.00", "-q");
  // A genuine signature for a genuine old file, but made for 1.4.00. The page announces 1.6.00,
  // and that difference alone must stop the old program from passing as the new one.
  if (signing == "downgrade") signature = signer_.signUpdate(older, "1.4.00", kRunParams);
  if (signing == "malformed") signature = "@@@";
  if (!keyBuiltIn) info_->SetUpdatePublicKey(QString());
  // The tampered file goes out with the signature of the untouched one; the old version goes out
  // with its own.
  const QByteArray served = signing == "tampered" ? tampered : signing == "downgrade" ? older : file;
  ServeUpdate(served, signature);

  const QString saved = Saved("quorvane-1.6.00.bin");
  const QByteArray oldTool = "#!/bin/sh\necho the user's own tool\n";
  // Differs from the mode of a new file by its execute bits, so it shows both whether a rejected
  // download left the mode alone and whether an accepted one inherited it.
  const QFileDevice::Permissions executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup;
  {
    QFile old(saved);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(oldTool);
    QVERIFY(old.setPermissions(executable));
  }

  RecordingMessages messages({true, true});
  info_->DoUpdate();

  QFile savedFile(saved);
  QVERIFY(savedFile.open(QIODevice::ReadOnly));
  // Hidden files are listed too, so a temporary file left beside the target would be noticed.
  QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"quorvane-1.6.00.bin"});
  const QFileDevice::Permissions mode = savedFile.permissions() & ~(QFileDevice::ReadUser |
                                        QFileDevice::WriteUser | QFileDevice::ExeUser);
  if (started) {
    QCOMPARE(savedFile.readAll(), served);
    // Compared with a file made by this process, as the expected mode depends on the umask. The
    // starter hook only records the path, so it does not change the mode.
    QCOMPARE(mode, FreshPermissions());
    QCOMPARE(messages.questions.size(), 2);
    QVERIFY(messages.questions[1].contains("install it now"));
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(record_.started, QStringList{saved});
    QCOMPARE(record_.runParams, QStringList{kRunParams});
    QCOMPARE(record_.quits, 1);
  } else {
    QCOMPARE(savedFile.readAll(), oldTool);
    QCOMPARE(mode, executable);
    // Only the download was asked about; a file that fails verification is never offered for
    // installation.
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

void WebFileInfoTest::proposesAReducedFileName() {
  const QByteArray file = "update";
  // Decoded, the last part reads ../../.hidden setup;rm.sh. The folder steps, the leading dot, the
  // blank and the semicolon are all dropped, which leaves hiddensetuprm.sh inside the download
  // folder.
  ServeUpdate(file, Signed(file), "/files/..%2F..%2F.hidden%20setup;rm.sh");
  RecordingMessages messages({true, true});
  info_->DoUpdate();
  QCOMPARE(record_.proposed, QStringList{Saved("hiddensetuprm.sh")});
  QVERIFY(record_.confirmsOverwrite);
  QCOMPARE(record_.started, QStringList{Saved("hiddensetuprm.sh")});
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
  // Four times the limit of 1024 bytes set below. The signature is valid, so only the size or the
  // silence can stop the update.
  const QByteArray file(4096, 'n');
  ServeUpdate(file, Signed(file));
  LocalHttpServer::Response response;
  response.body = file;
  response.announceLength = failure != "largeunannounced";
  response.silent = failure == "silent";
  // Has to follow ServeUpdate(), whose good answer for the same path it replaces.
  server_->Serve("/files/quorvane-1.6.00.bin", response);
  info_->SetDownloadLimit(1024);
  // Short, so that the silent row ends quickly; init() has left the component at its default of 30
  // seconds.
  info_->SetTimeoutMs(200);
  {
    QFile old(Saved("quorvane-1.6.00.bin"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old version");
  }
  RecordingMessages messages({true, true});
  info_->DoUpdate();
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY2(messages.messages[0].contains(message), qPrintable(messages.messages[0]));
  QFile old(Saved("quorvane-1.6.00.bin"));
  QVERIFY(old.open(QIODevice::ReadOnly));
  QCOMPARE(old.readAll(), QByteArray("old version"));
  // The old file must be the only one left; a partly written download would appear as a second
  // name.
  QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"quorvane-1.6.00.bin"});
  QVERIFY(record_.started.isEmpty());
}

void WebFileInfoTest::cancelsTheDownload() {
  const QByteArray file = "update";
  ServeUpdate(file, Signed(file));
  LocalHttpServer::Response silent;
  silent.silent = true;
  // Keeps the page of ServeUpdate() and silences only the file, so the wait that gets cancelled is
  // the one for the download.
  server_->Serve("/files/quorvane-1.6.00.bin", silent);
  ModalWatcher watcher("WebRequestWindow", [](QWidget* window) {
    // Looks for the button before clicking, as a window of this name need not have one.
    if (auto* cancel = window->findChild<QPushButton*>("Cancel")) cancel->click();
  });
  RecordingMessages messages({true, true});
  info_->DoUpdate();
  QVERIFY(watcher.Seen() >= 1);
  QVERIFY(messages.messages.isEmpty());
  // The download question was the only one: after cancelling there is no file to install, no error
  // to report and nothing to start.
  QCOMPARE(messages.questions.size(), 1);
  QVERIFY(QDir(folder_->path()).entryList(QDir::Files).isEmpty());
  QVERIFY(record_.started.isEmpty());
}

void WebFileInfoTest::reportsAFailedStart() {
  const QByteArray file = "update";
  ServeUpdate(file, Signed(file));
  // The download and its signature are good, so the update gets as far as the starter, which then
  // reports failure.
  startSucceeds_ = false;
  RecordingMessages messages({true, true});
  info_->DoUpdate();
  QCOMPARE(record_.started.size(), 1);
  QCOMPARE(messages.messages.size(), 1);
  QVERIFY(messages.messages[0].contains("could not be started"));
  // The program may leave only for an installer that is really running, so a failed start must not
  // request the quit.
  QCOMPARE(record_.quits, 0);
}

// Windows, key presses and modal waits need a full QApplication with its event loop, which this
// macro creates when the widgets module is in use.
QTEST_MAIN(WebFileInfoTest)
#include "tst_webfileinfo.moc"
