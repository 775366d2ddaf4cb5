#pragma once
// What each calculation mode shows on the input panel: the three input rows
// with their captions, the hidden input, the two increment selectors with
// their captions and the hidden selector. The focus goes to the row-1 input.

#include <array>

enum class PanelInput { Loan, Term, Interest, Payment };
enum class PanelSelector { Loan, Interest, Payments };

struct ModeLayout {
  std::array<PanelInput, 3> rows;
  std::array<const char*, 3> rowCaptions;
  PanelInput hiddenInput;
  PanelSelector left;
  const char* leftCaption;
  PanelSelector right;
  const char* rightCaption;
  PanelSelector hiddenSelector;

  // The layout of a mode 0..3; nullptr for any other value.
  static const ModeLayout* forMode(int mode);
};
