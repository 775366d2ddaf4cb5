#pragma once
// Deals with the modal windows a test cannot answer through a hook: while it
// lives, whenever a modal window with the given object name is on top, the
// handler is run on it (once per window).

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QWidget;

class ModalWatcher : public QObject {
  Q_OBJECT

 public:
  ModalWatcher(const QString& objectName, std::function<void(QWidget*)> handler);

  int seen() const { return seen_; }

 private:
  void look();

  QString objectName_;
  std::function<void(QWidget*)> handler_;
  QTimer timer_;
  QPointer<QWidget> last_;
  int seen_ = 0;
};
