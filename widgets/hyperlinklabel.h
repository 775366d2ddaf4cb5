// SPDX-License-Identifier: MIT
#pragma once
// A label holding one link, drawn and run by Qt's own link support: blue and
// underlined, opened by a click, or from the keyboard by Tab and Enter,
// through the desktop's default handler. A caption too long for the label
// ends in "…" and is whole in the tool tip.

#include <QLabel>
#include <QString>

class HyperlinkLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString url READ url WRITE setUrl)

 public:
  explicit HyperlinkLabel(const QString& caption = QString(), QWidget* parent = nullptr);
  // With its target from the start, so that the markup is made once.
  HyperlinkLabel(const QString& caption, const QString& url, QWidget* parent);

  // What the label shows; text() is the link's markup.
  QString caption() const { return caption_; }
  void setCaption(const QString& caption);

  QString url() const { return url_; }
  void setUrl(const QString& url);

  // The target a click opens: the URL if it is not blank, else the caption.
  QString target() const;
  // The click action: emits clicked(), then opens target() unless it is
  // blank. What the desktop makes of the request is not examined.
  void click();

 signals:
  void clicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void showLink();

  QString caption_;
  QString url_;
};
