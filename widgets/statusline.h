// SPDX-License-Identifier: MIT
#pragma once
// The status line: a text field with the current hint, then the date in the
// long format and the time, each in its own sunken panel, updated every
// second.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimer>
#include <QWidget>

class StatusLine : public QWidget {
  Q_OBJECT

 public:
  explicit StatusLine(const QString& text = QString(), QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);

  QString dateText() const;
  QString timeText() const;
  // What the clock shows; the real time unless a test fixes it.
  QDateTime now() const;
  void setFixedTime(const QDateTime& time);

  // The text panel and the two clock panels, left to right.
  QRect textPanel() const;
  QRect datePanel() const;
  QRect timePanel() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int panelWidth(const QString& sample) const;

  QString text_;
  QDateTime fixedTime_;
  QTimer clock_;
};
