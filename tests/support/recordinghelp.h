// SPDX-License-Identifier: MIT
#pragma once
// Stands in for the help window while it lives: records every help request
// and answers that it was carried out.

#include <QList>

#include "helpservice.h"

class RecordingHelp : public HelpService::Backend {
 public:
  struct Call {
    QWidget* owner;
    unsigned command;
    quintptr data;
    bool operator==(const Call& other) const = default;
  };

  RecordingHelp();
  ~RecordingHelp() override;

  bool help(QWidget* owner, unsigned command, quintptr data) override;

  QList<Call> calls;

 private:
  HelpService::Backend* previous_;
};
