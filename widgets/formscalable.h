// SPDX-License-Identifier: MIT
#pragma once
// A control that rescales its own inner layout when the form scaler resizes
// the window (a grid's columns and rows, a panel's design positions). The
// scaler sets the control's geometry and fonts; the control does the rest.

class FormScalable {
 public:
  virtual ~FormScalable() = default;
  // Factors against the design size, never below 1 on the main window.
  virtual void applyScale(double scaleX, double scaleY) = 0;
  // Whether the scaler should leave the geometry of the children alone.
  virtual bool placesOwnChildren() const { return false; }
};
