// SPDX-License-Identifier: MIT
#pragma once
// The web update component: reads the maker's product page, keeps its items
// for the rest of the run and carries out the update dialogue with windows
// and messages of its own. It lives on the main window; the Update Center
// only calls it and shows what it read.

#include <QDeadlineTimer>
#include <QFlags>
#include <QFont>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "filedescriptor.h"
#include "productpageitems.h"
#include "productpagetags.h"

class QIODevice;
class QUrl;
class QWidget;

class ProductPageReader : public QObject {
  Q_OBJECT

 public:
  enum Option {
    DisplayUI = 0x01,         // wait and progress windows, failure messages
    DisplayReadMe = 0x02,     // offer the read-me during the update
    RunUpdate = 0x04,         // offer to start the downloaded file
    ExitDuringUpdate = 0x08,  // end the program once the update has started
    AlwaysOverwrite = 0x10,   // the save dialog does not confirm replacing a file
  };
  Q_DECLARE_FLAGS(OptionSet, Option)

  static constexpr qint64 kPageLimit = 1 << 20;  // also the read-me's
  static constexpr qint64 kDefaultDownloadLimit = qint64(1) << 30;
  static constexpr int kDefaultTimeoutMs = 30'000;
  // A download that brings less than a KiB in this long has stalled.
  static constexpr int kDefaultStallMs = 30'000;
  // One deadline for the product page and every page it redirects to, and
  // one for the read-me, so that a trickling server or a chain of slow pages
  // gives up in time even when nobody presses Cancel.
  static constexpr int kDefaultPageDeadlineMs = 120'000;
  // "redirect" items followed in a row before giving up.
  static constexpr int kMaxPageRedirects = 5;

  // Asks where to save the download; an empty answer cancels. The real one
  // is a save-file dialog, which confirms replacing an existing file when
  // confirmOverwrite is set.
  using SaveFileChooser = std::function<QString(QWidget* parent, const QString& proposedPath, bool confirmOverwrite)>;
  // Starts the saved, verified download, given open for reading at `fd`
  // and by the name it was saved under; false when it could not be started.
  using Starter = std::function<bool(int fd, const QString& path, const QString& runParams)>;
  using QuitRequest = std::function<void()>;

  // Starts with the program's own settings: its version, the product page
  // and the update key of the build, all options but AlwaysOverwrite.
  explicit ProductPageReader(QObject* parent = nullptr);

  QString currentVersion() const { return currentVersion_; }
  QString homeUrl() const { return homeUrl_; }
  // Only an http:// or https:// address (any letter case) is taken; anything
  // else leaves the setting as it was. A new address clears Active.
  void setHomeUrl(const QString& url);
  const ProductPageTags& infoTags() const { return tags_; }
  OptionSet options() const { return options_; }
  void setOptions(OptionSet options) { options_ = options; }
  QFont uiFont() const { return uiFont_; }
  // Base64 of the raw 32-byte Ed25519 key; empty means nothing verifies.
  QString updatePublicKey() const { return publicKey_; }
  void setUpdatePublicKey(const QString& key) { publicKey_ = key; }
  int timeoutMs() const { return timeoutMs_; }
  void setTimeoutMs(int ms) { timeoutMs_ = ms; }
  int stallMs() const { return stallMs_; }
  void setStallMs(int ms) { stallMs_ = ms; }
  int pageDeadlineMs() const { return pageDeadlineMs_; }
  void setPageDeadlineMs(int ms) { pageDeadlineMs_ = ms; }
  qint64 downloadLimit() const { return downloadLimit_; }
  void setDownloadLimit(qint64 bytes) { downloadLimit_ = bytes; }
  // Where the save dialog starts.
  QString downloadFolder() const { return downloadFolder_; }
  void setDownloadFolder(const QString& folder) { downloadFolder_ = folder; }

  void setSaveFileChooser(SaveFileChooser chooser);
  void setStarter(Starter starter);
  void setQuitRequest(QuitRequest quit);

  // Reads the product page (and the pages it redirects to), waiting in a
  // modal window; true when it was read. While Active it answers true at
  // once without a new request.
  bool getInfo();
  QString lastError() const { return lastError_; }

  bool active() const { return active_; }
  // Only false has an effect: it forgets what was read.
  void setActive(bool active);

  const ProductPageItems& items() const { return items_; }
  QString productName() const { return items_.productName; }
  QString productVersion() const { return items_.productVersion; }
  QString productDateStr() const { return items_.productDateStr; }
  QString productReadMe() const { return items_.productReadMe; }
  QString downloadUrl() const { return items_.downloadUrl; }
  QString runParams() const { return items_.runParams; }
  QString productAuthor() const { return items_.productAuthor; }
  QString productAuthorEmail() const { return items_.productAuthorEmail; }
  QString productReadMeExt() const { return items_.productReadMeExt; }
  QString productSignature() const { return items_.signature; }

  // The whole update dialogue: compare versions, offer the read-me, ask for
  // the download (only when this build can verify one), fetch it into a
  // temporary file in the chosen folder, verify it there and only then
  // rename it to the chosen name, and start it on consent, from the file
  // that was verified whatever its name leads to by then. A symbolic link
  // at the chosen name is refused, never followed.
  // Every refusal, cancellation or failure ends it, leaving any file that
  // was there untouched; failures are reported here.
  void doUpdate();

 private:
  struct Outcome {
    bool ok = false;
    bool cancelled = false;
    bool ranOutOfTime = false;
    QString error;
  };

  Outcome readProductPages(ProductPageItems* items);
  bool nextPage(const ProductPageItems& items, QList<QUrl>& read, QUrl* next, QString* error) const;
  Outcome fetch(const QUrl& url, QIODevice& sink, qint64 limit, const QString& text, bool withProgress,
                QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
  bool offerReadMe();
  bool canVerify() const;
  bool download(FileDescriptor* file, QString* path);
  FileDescriptor saveTo(const QUrl& url, const QString& path);
  bool verifyDownload(const QByteArray& sha256, const QString& path) const;
  void install(const FileDescriptor& file, const QString& path);

  QWidget* dialogParent() const;
  QString title() const;
  void tell(const QString& text) const;
  void report(const QString& error) const;
  bool ask(const QString& question) const;

  QString currentVersion_;
  QString homeUrl_;
  ProductPageTags tags_;
  OptionSet options_;
  QFont uiFont_;
  QString publicKey_;
  int timeoutMs_ = kDefaultTimeoutMs;
  int stallMs_ = kDefaultStallMs;
  int pageDeadlineMs_ = kDefaultPageDeadlineMs;
  qint64 downloadLimit_ = kDefaultDownloadLimit;
  QString downloadFolder_;
  SaveFileChooser chooseSaveFile_;
  Starter start_;
  QuitRequest quit_;

  bool active_ = false;
  ProductPageItems items_;
  QString lastError_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ProductPageReader::OptionSet)
