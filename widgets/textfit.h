#pragma once
// The one rule by which a one-line caption is made to fit its label's fixed
// width. The windows were laid out for another platform's rendering of
// Arial, whose lines run a few pixels narrower than here; losing the end of
// a line would be worse than a hardly visible squeeze of the letter spacing,
// which is capped so that text never becomes hard to read.

class QLabel;

class TextFit {
 public:
  // The most the spacing between two letters shrinks, in pixels.
  static constexpr double kMostSqueezePerLetter = 0.6;

  // Sets the label's text just tight enough to fit its contents width, or
  // back to normal spacing when it fits as it is; call again after the text
  // changes.
  static void fitToWidth(QLabel& label);
};
