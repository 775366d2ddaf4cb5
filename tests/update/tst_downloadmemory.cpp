// SPDX-License-Identifier: MIT
// Memory while downloading an update from a server that sends as fast as it
// can: whatever the body, the program holds only a few buffers of it, never
// the download itself. Measured as the growth of the process's peak
// resident size.
#include <QtTest>
#include <QtWidgets>

#include "localhttpserver.h"
#include "pagebuilder.h"
#include "productpagereader.h"
#include "recordingmessages.h"
#include "streaminghttpserver.h"
#include "testsigner.h"
#include "updatesignaturemessage.h"

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kDownload = 256 * kMiB;
// Generous for a few 64 KiB buffers, the progress window's repaints and a
// loaded machine, far below what holding even a tenth of the download would
// take (the unbounded download grew by hundreds of MiB).
constexpr qint64 kMostGrowth = 32 * kMiB;

qint64 statusKiB(const char* field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
  }
  return -1;
}

// The peak so far is forgotten, so that the next reading is this run's own.
bool resetPeak() {
  QFile clearRefs("/proc/self/clear_refs");
  return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

QByteArray sampleBlock() {
  QByteArray block(64 * 1024, '\0');
  for (qsizetype i = 0; i < block.size(); ++i) block[i] = char((i * 131 + 7) & 0xff);
  return block;
}

QByteArray repeatedSha256(const QByteArray& block, qint64 total) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (qint64 done = 0; done < total; done += block.size()) {
    hash.addData(QByteArrayView(block).first(std::min<qint64>(block.size(), total - done)));
  }
  return hash.result();
}

}  // namespace

class DownloadMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void staysSmall_data();
  void staysSmall();

 private:
  // The whole update dialogue; the questions go to the caller's recorder.
  void download(StreamingHttpServer& files, const QString& signature, qint64 limit);

  TestSigner signer_;
  LocalHttpServer pages_;
  QTemporaryDir folder_;
};

void DownloadMemoryTest::initTestCase() {
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvane"));
  QVERIFY2(resetPeak(), "the peak resident size cannot be reset here");
  // Once through with a small file, so that what any first download sets up
  // (windows, fonts, the network stack) is not counted below.
  StreamingHttpServer small(sampleBlock(), kMiB, true);
  RecordingMessages messages({true, false});
  download(small, QString(), kDownload);
}

void DownloadMemoryTest::download(StreamingHttpServer& files, const QString& signature, qint64 limit) {
  pages_.serveBody(
      "/Tamsel/Tamsel.htm",
      productPage({{"version", "1.6.00"}, {"url", files.url("/quorvane-1.6.00.bin")}, {"signature", signature}}));
  ProductPageReader info;
  info.setHomeUrl(pages_.url("/Tamsel/Tamsel.htm"));
  info.setUpdatePublicKey(signer_.publicKey());
  info.setDownloadLimit(limit);
  info.setSaveFileChooser([this](QWidget*, const QString&, bool) { return folder_.filePath("quorvane-1.6.00.bin"); });
  info.setStarter([](int, const QString&, const QString&) { return true; });
  info.setQuitRequest([] {});
  info.doUpdate();
}

void DownloadMemoryTest::staysSmall_data() {
  QTest::addColumn<qint64>("total");
  QTest::addColumn<bool>("announced");
  QTest::addColumn<bool>("saved");
  QTest::newRow("endless body, stopped by the limit") << qint64(-1) << false << false;
  QTest::newRow("large file, size announced") << kDownload << true << true;
  QTest::newRow("large file, size not announced") << kDownload << false << true;
}

void DownloadMemoryTest::staysSmall() {
  QFETCH(qint64, total);
  QFETCH(bool, announced);
  QFETCH(bool, saved);
  const QByteArray block = sampleBlock();
  const QString signature =
      total < 0 ? QString() : signer_.sign(UpdateSignatureMessage::compose(repeatedSha256(block, total), "1.6.00", ""));
  StreamingHttpServer files(block, total, announced);
  QFile::remove(folder_.filePath("quorvane-1.6.00.bin"));
  RecordingMessages messages({true, true});

  QVERIFY(resetPeak());
  const qint64 before = statusKiB("VmRSS:");
  download(files, signature, kDownload);
  const qint64 growth = (statusKiB("VmHWM:") - before) * 1024;

  QCOMPARE(QFileInfo(folder_.filePath("quorvane-1.6.00.bin")).size(), saved ? total : 0);
  if (!saved) {
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY2(messages.messages[0].contains("larger than"), qPrintable(messages.messages[0]));
  }
  qInfo("peak growth %.1f MiB", double(growth) / kMiB);
  QVERIFY2(growth < kMostGrowth, qPrintable(QStringLiteral("%1 MiB").arg(double(growth) / kMiB)));
}

QTEST_MAIN(DownloadMemoryTest)
#include "tst_downloadmemory.moc"
