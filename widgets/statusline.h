// SPDX-License-Identifier: MIT
#pragma once
// The status line: a status bar with the current hint or message, then the
// date in the long format and the time, each a label in its own sunken
// panel, the clock updated every second. A message too long for its panel
// ends in "…" and shows whole in its tool tip; assistive technology always
// reads the whole of it.

#include <QDateTime>
#include <QStatusBar>
#include <QString>
#include <QTimer>

#include "elidedlabel.h"

class QLabel;

class StatusLine : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusLine(const QString& text = QString(), QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);

  QString dateText() const;
  QString timeText() const;
  // What the clock shows; the real time unless a test fixes it.
  QDateTime now() const;
  void setFixedTime(const QDateTime& time);

  // The sunken panels of the message, the date and the time, left to right.
  QRect messagePanel() const { return panelOf(message_); }
  QRect datePanel() const { return panelOf(date_); }
  QRect timePanel() const { return panelOf(time_); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void setUpPanel(QLabel* label, const char* name, Qt::Alignment alignment);
  void showClock();
  void fitClockPanels();
  QRect panelOf(const QLabel* label) const;

  ElidedLabel* message_;
  QLabel* date_;
  QLabel* time_;
  QDateTime fixedTime_;
  QTimer clock_;
};
