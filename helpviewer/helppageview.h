// SPDX-License-Identifier: MIT
#pragma once
// The page pane of the help viewer: shows pages and their pictures and style
// sheets straight from the help engine, and hands links that leave the help
// file (web pages, e-mail) to the desktop.
//
// The pages' own style sheet fixes no text colour and no font size; the
// pane gives both from the desktop (pageStyleSheet(), bodyPointSize()), so
// that a dark or high-contrast palette and a large desktop font reach the
// page, and it
// keeps a caret that the arrow keys move, so a screen reader can read the
// page line by line.

#include <QPalette>
#include <QTextBrowser>

class QHelpEngineCore;

class HelpPageView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpPageView(QHelpEngineCore* engine, QWidget* parent = nullptr);

  QVariant loadResource(int type, const QUrl& name) override;

  // The body is never smaller than the design's 10 points, and larger when
  // the desktop's font is.
  static qreal bodyPointSize(const QFont& desktopFont);
  // Text colours that keep their design look where they are readable on
  // the palette's base, and the palette's own text colour where not.
  static QString pageStyleSheet(const QPalette& palette);

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
  void changeEvent(QEvent* event) override;

 private:
  void followDesktop();

  QHelpEngineCore* engine_;
};
