// SPDX-License-Identifier: MIT
#pragma once
// The page pane of the help viewer: shows pages and their pictures and style
// sheets straight from the help engine, and hands links that leave the help
// file (web pages, e-mail) to the desktop.

#include <QTextBrowser>

class QHelpEngineCore;

class HelpPageView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpPageView(QHelpEngineCore* engine, QWidget* parent = nullptr);

  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

 private:
  QHelpEngineCore* engine_;
};
