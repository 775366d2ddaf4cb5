// SPDX-License-Identifier: MIT
#include "partsmodule.h"

#include "loadedparts.h"

DeferredParts& PartsModule::load() { return LoadedParts::instance(); }
