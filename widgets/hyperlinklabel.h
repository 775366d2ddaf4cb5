// SPDX-License-Identifier: MIT
#pragma once
// A label that opens its target through the desktop's default handler: blue
// and underlined with a hand cursor, purple while the left button is held,
// and a context menu with "Copy" for its caption. Tab reaches it, and Enter
// or Space opens it as a click does.

#include <QColor>
#include <QLabel>
#include <QString>

class HyperlinkLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString url READ url WRITE setUrl)

 public:
  explicit HyperlinkLabel(const QString& caption = QString(), QWidget* parent = nullptr);

  QString url() const { return url_; }
  void setUrl(const QString& url) { url_ = url; }

  // The target a click opens: the URL if it is not blank, else the caption.
  QString target() const;
  // The click action: emits clicked(), then opens target() unless it is
  // blank. What the desktop makes of the request is not examined.
  void click();

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void setTextColour(const QColor& colour);
  QColor textColour() const;

  QString url_;
  QColor colourBeforePress_;
};
