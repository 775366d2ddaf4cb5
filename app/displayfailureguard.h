// SPDX-License-Identifier: MIT
#pragma once
// Held while QApplication is constructed: if the window system cannot be
// opened (a DISPLAY that names no running server), Qt ends the program with
// a fatal message and an abort. This guard turns that into one line on
// standard error and exit status 1. Qt's other messages of that time are
// kept and passed on, in order, once the guard is gone.

#include <QString>
#include <QtGlobal>
#include <vector>

class DisplayFailureGuard {
 public:
  DisplayFailureGuard();
  ~DisplayFailureGuard();
  DisplayFailureGuard(const DisplayFailureGuard&) = delete;
  DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

  // The line written for a fatal message, given the platform warnings
  // before it (the first one names the cause best).
  static QString failureLine(const QStringList& platformWarnings, const QString& fatalMessage);

 private:
  struct Held {
    QtMsgType type;
    QString category;
    QString text;
  };

  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

  QtMessageHandler previous_ = nullptr;
  std::vector<Held> held_;
};
