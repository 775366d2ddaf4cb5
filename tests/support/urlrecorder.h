// SPDX-License-Identifier: MIT
#pragma once
// Catches what the program asks the desktop to open while it lives, so links
// can be tested without a browser or a mail program.

#include <QList>
#include <QObject>
#include <QUrl>

class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  UrlRecorder();
  ~UrlRecorder() override;

  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url);
};
