// SPDX-License-Identifier: MIT
#pragma once
// Where the program's DeferredParts come from.

class DeferredParts;

class PartsModule {
 public:
  static DeferredParts& load();
};
