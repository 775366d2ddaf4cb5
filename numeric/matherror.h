// SPDX-License-Identifier: MIT
#pragma once
// The math-error family. The loan formulas and the table build raise these by
// explicit checks (no floating-point traps); the window's error handler tells
// them apart from every other failure and resets the inputs only for them.

#include <optional>
#include <stdexcept>
#include <string>

namespace quorvane {

// Grid position (column, row) of the body cell whose computation failed.
struct CellPos {
  int col = 0;
  int row = 0;
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  virtual const char* className() const noexcept { return "EMathError"; }
  // Set by the table build when the error left a body cell's computation.
  const std::optional<CellPos>& cell() const noexcept { return cell_; }
  void setCell(CellPos cell) noexcept { cell_ = cell; }

 private:
  std::optional<CellPos> cell_;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
  const char* className() const noexcept override { return "EInvalidOp"; }
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
  const char* className() const noexcept override { return "EZeroDivide"; }
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
  const char* className() const noexcept override { return "EOverflow"; }
};

// A text that should hold a number does not (an input, the years value).
// Not a math error: the handler only reports it.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quorvane
