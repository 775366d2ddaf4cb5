// SPDX-License-Identifier: MIT
#include "loadedparts.h"

namespace {

// Installs the LoadedParts instance in DeferredParts during static initialisation.
[[maybe_unused]] const bool installed = [] {
  DeferredParts::install(LoadedParts::instance());
  return true;
}();

}  // namespace
