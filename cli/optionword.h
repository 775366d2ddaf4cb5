// SPDX-License-Identifier: MIT
#pragma once
// One word of the command line as an option: "--loan=5" is the option
// "--loan" with the value "5"; any other word is an option without a value.

#include <string>

namespace quorvane {

struct OptionWord {
  std::string option;
  std::string value;
  bool hasValue = false;

  static OptionWord split(const std::string& word) {
    const auto eq = word.find('=');
    if (word.rfind("--", 0) != 0 || eq == std::string::npos) return {word, {}, false};
    return {word.substr(0, eq), word.substr(eq + 1), true};
  }
};

}  // namespace quorvane
