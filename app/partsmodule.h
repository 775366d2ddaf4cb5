// SPDX-License-Identifier: MIT
#pragma once
// Loads the program's DeferredParts from the module beside it (a path
// relative to the program's folder, the same in the build tree and once
// installed). A module that is missing, that cannot be loaded or that
// belongs to another version gives the stand-in, which says why.

#include <QCoreApplication>
#include <QString>

class DeferredParts;

class PartsModule {
  Q_DECLARE_TR_FUNCTIONS(PartsModule)

 public:
  static DeferredParts& load();
  static QString path();
};
