// SPDX-License-Identifier: MIT
#pragma once
// The application-wide exception handler. A math error is reported, the
// inputs of the current mode get their defaults, the focus moves to the
// mode's first input and the table is rebuilt from the sample grid; an
// input that is not a number is named and gets the focus; any other
// exception is only reported.

#include <QCoreApplication>
#include <QString>
#include <exception>

#include "modedescription.h"

class QObject;
class MainWindow;

class AppErrorHandler {
  Q_DECLARE_TR_FUNCTIONS(AppErrorHandler)

 public:
  // The English texts; the user reads them in the program's language.
  static const QString kMathErrorText;
  static const QString kOtherErrorText;

  explicit AppErrorHandler(MainWindow& window);

  void handleException(QObject* sender, std::exception_ptr error);

  // The line added below kOtherErrorText for an input that is not a number,
  // and for one that is empty.
  static QString notANumberText(quorvane::Quantity input);
  static QString missingText(quorvane::Quantity input);

 private:
  void rebuild();
  void report(std::exception_ptr error);

  MainWindow& window_;
  bool rebuilding_ = false;
};
