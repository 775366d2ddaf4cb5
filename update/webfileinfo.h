#pragma once
// The web update component: reads the maker's product page, keeps its items
// for the rest of the run and carries out the update dialogue with windows
// and messages of its own. It lives on the main window; the Update Center
// only calls it and shows what it read.

#include <QDeadlineTimer>
#include <QFlags>
#include <QFont>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <functional>

#include "webinfotags.h"
#include "webproductitems.h"

class QIODevice;
class QUrl;
class QWidget;

class WebFileInfo : public QObject {
  Q_OBJECT

 public:
  enum Option {
    wfioDisplayUI = 0x01,         // wait and progress windows, failure messages
    wfioDisplayReadMe = 0x02,     // offer the read-me during the update
    wfioRunUpdate = 0x04,         // offer to start the downloaded file
    wfioExitDuringUpdate = 0x08,  // end the program once the update has started
    wfioAlwaysOverwrite = 0x10,   // the save dialog does not confirm replacing a file
  };
  Q_DECLARE_FLAGS(OptionSet, Option)

  static constexpr qint64 kPageLimit = 1 << 20;  // also the read-me's
  static constexpr qint64 kDefaultDownloadLimit = qint64(1) << 30;
  static constexpr int kDefaultTimeoutMs = 30'000;
  // One deadline for the product page and every page it redirects to, and
  // one for the read-me, so that a trickling server or a chain of slow pages
  // gives up in time even when nobody presses Cancel.
  static constexpr int kDefaultPageDeadlineMs = 120'000;
  // "redirect" items followed in a row before giving up.
  static constexpr int kMaxPageRedirects = 5;

  // Asks where to save the download; an empty answer cancels. The real one
  // is a save-file dialog, which confirms replacing an existing file when
  // confirmOverwrite is set.
  using SaveFileChooser =
      std::function<QString(QWidget* parent, const QString& proposedPath, bool confirmOverwrite)>;
  // Starts the saved, verified download; false when it could not be started.
  using Starter = std::function<bool(const QString& path, const QString& runParams)>;
  using QuitRequest = std::function<void()>;

  // Starts with the program's own settings: its version, the product page
  // and the update key of the build, all options but wfioAlwaysOverwrite.
  explicit WebFileInfo(QObject* parent = nullptr);

  QString CurrentVersion() const { return currentVersion_; }
  void SetCurrentVersion(const QString& version) { currentVersion_ = version; }
  QString HomeURL() const { return homeUrl_; }
  // Only an http:// or https:// address (any letter case) is taken; anything
  // else leaves the setting as it was. A new address clears Active.
  void SetHomeURL(const QString& url);
  const WebInfoTags& InfoTags() const { return tags_; }
  void SetInfoTags(const WebInfoTags& tags) { tags_ = tags; }
  OptionSet Options() const { return options_; }
  void SetOptions(OptionSet options) { options_ = options; }
  QFont UIFont() const { return uiFont_; }
  void SetUIFont(const QFont& font) { uiFont_ = font; }
  QString ProxyHost() const { return proxyHost_; }
  void SetProxyHost(const QString& host);
  quint16 ProxyPort() const { return proxyPort_; }
  void SetProxyPort(quint16 port);
  // Base64 of the raw 32-byte Ed25519 key; empty means nothing verifies.
  QString UpdatePublicKey() const { return publicKey_; }
  void SetUpdatePublicKey(const QString& key) { publicKey_ = key; }
  int TimeoutMs() const { return timeoutMs_; }
  void SetTimeoutMs(int ms) { timeoutMs_ = ms; }
  int PageDeadlineMs() const { return pageDeadlineMs_; }
  void SetPageDeadlineMs(int ms) { pageDeadlineMs_ = ms; }
  qint64 DownloadLimit() const { return downloadLimit_; }
  void SetDownloadLimit(qint64 bytes) { downloadLimit_ = bytes; }
  // Where the save dialog starts.
  QString DownloadFolder() const { return downloadFolder_; }
  void SetDownloadFolder(const QString& folder) { downloadFolder_ = folder; }

  void SetSaveFileChooser(SaveFileChooser chooser);
  void SetStarter(Starter starter);
  void SetQuitRequest(QuitRequest quit);

  // Reads the product page (and the pages it redirects to), waiting in a
  // modal window; true when it was read. While Active it answers true at
  // once without a new request.
  bool GetInfo();
  QString LastError() const { return lastError_; }

  bool Active() const { return active_; }
  // Only false has an effect: it forgets what was read.
  void SetActive(bool active);

  const WebProductItems& Items() const { return items_; }
  QString ProductName() const { return items_.ProductName; }
  QString ProductVersion() const { return items_.ProductVersion; }
  QString ProductDateStr() const { return items_.ProductDateStr; }
  QString ProductReadMe() const { return items_.ProductReadMe; }
  QString DownloadURL() const { return items_.DownloadURL; }
  QString RunParams() const { return items_.RunParams; }
  QString ProductAuthor() const { return items_.ProductAuthor; }
  QString ProductAuthorEMail() const { return items_.ProductAuthorEMail; }
  QString ProductReadMeExt() const { return items_.ProductReadMeExt; }
  QString ProductSignature() const { return items_.Signature; }

  // The whole update dialogue: compare versions, offer the read-me, ask for
  // the download, fetch it into a temporary file beside the chosen one,
  // verify it there and only then put it in place, and start it on consent.
  // Every refusal, cancellation or failure ends it, leaving any file that
  // was there untouched; failures are reported here.
  void DoUpdate();

 private:
  struct Outcome {
    bool ok = false;
    bool cancelled = false;
    bool ranOutOfTime = false;
    QString error;
  };

  Outcome ReadProductPages(WebProductItems* items);
  bool NextPage(const WebProductItems& items, QList<QUrl>& read, QUrl* next, QString* error) const;
  Outcome Fetch(const QUrl& url, QIODevice& sink, qint64 limit, const QString& text,
                bool withProgress, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
  bool OfferReadMe();
  bool Download(QString* path);
  bool SaveTo(const QUrl& url, const QString& path);
  bool verifyDownload(const QByteArray& sha256, const QString& path) const;
  void Install(const QString& path);

  QWidget* DialogParent() const;
  QString Title() const;
  void Tell(const QString& text) const;
  void Report(const QString& error) const;
  bool Ask(const QString& question) const;
  void ApplyProxy();

  QNetworkAccessManager manager_;
  QString currentVersion_;
  QString homeUrl_;
  WebInfoTags tags_;
  OptionSet options_;
  QFont uiFont_;
  QString proxyHost_;
  quint16 proxyPort_ = 80;
  QString publicKey_;
  int timeoutMs_ = kDefaultTimeoutMs;
  int pageDeadlineMs_ = kDefaultPageDeadlineMs;
  qint64 downloadLimit_ = kDefaultDownloadLimit;
  QString downloadFolder_;
  SaveFileChooser chooseSaveFile_;
  Starter start_;
  QuitRequest quit_;

  bool active_ = false;
  WebProductItems items_;
  QString lastError_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WebFileInfo::OptionSet)
