// SPDX-License-Identifier: MIT
#include "spreadgrid.h"

namespace quorvane {

// Empties texts and values together; selection, yellow cross and printEnabled keep their settings.
void SpreadGrid::clear() {
  for (auto& column : cells_) {
    for (auto& cell : column) cell.clear();
  }
  for (auto& column : values_) column.fill(std::nullopt);
}

}  // namespace quorvane
