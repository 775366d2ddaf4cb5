// SPDX-License-Identifier: MIT
#pragma once
// The workspace's table document: the core's TableDocument, built into once
// per user action, with a signal whenever its cells were written anew.

#include <QObject>

#include "tabledocument.h"

class BuiltTable : public QObject {
  Q_OBJECT

 public:
  explicit BuiltTable(QObject* parent = nullptr);

  const quorvane::TableDocument& document() const { return document_; }

  // Builds the table of `inputs` unless it holds their finished build
  // already. Rethrows what the build raised, after telling of the cells it
  // wrote. Returns whether the cells were written anew.
  bool build(const quorvane::SpreadInputs& inputs);
  // The sample layout of a mode, its corner in the user's language.
  void writeSample(quorvane::CalcMode mode);

 signals:
  // The cells were written anew: a sample layout, or a build, finished or not.
  void changed();
  // A build finished: the table can be printed, copied and exported.
  void built();

 private:
  quorvane::TableDocument document_;
};
