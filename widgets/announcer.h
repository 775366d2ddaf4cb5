// SPDX-License-Identifier: MIT
#pragma once
// The one way a window has a screen reader speak a text that appears away
// from the focus: a result worked out anew, a cell that has no schedule, a
// page counter, a row taken out of a table. Each window holds one
// announcer, an empty widget that assistive technology sees as a
// notification named by the text; it shows anew for every text, and Orca
// speaks a notification as it shows. Nothing is drawn.

#include <QString>
#include <QTimer>
#include <QWidget>

class Announcer : public QWidget {
  Q_OBJECT

 public:
  enum class When {
    Now,
    // Once the user has paused: a result that follows each key typed is
    // spoken once, after the echo of the keys, not over each of them.
    Settled,
  };

  // Speaks `text` for the window of `from`; an empty text is not spoken.
  static void announce(QWidget* from, const QString& text, When when = When::Now);

  // The text last spoken, or waiting to be.
  QString text() const { return text_; }

 private:
  explicit Announcer(QWidget* window);
  static Announcer* of(QWidget* window);
  void say(const QString& text, When when);
  void showAnew();

  QString text_;
  QString toldName_;
  QTimer settle_;
};
