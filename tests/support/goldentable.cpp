// SPDX-License-Identifier: MIT
#include "goldentable.h"

#include <fstream>
#include <sstream>

// Copies the file's buffer into a string stream; an unopened file supplies no characters, leaving
// the result empty.
std::string GoldenTable::text(const std::string& mode) {
  std::ifstream in(std::string(QUORVANE_GOLDEN_DIR) + "/" + mode + ".tsv");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
