// SPDX-License-Identifier: MIT
#include "steptables.h"

#include <stdexcept>

#include "translatable.h"

namespace quorvane {

namespace {

using Table = std::array<Extended, StepTables::kItems>;

Table stored(const Table& values) {
  Table stored{};
  // Rounding happens here once per table, so step() returns the six-byte value without converting
  // it again.
  for (int i = 0; i < StepTables::kItems; ++i) stored[i] = SixByteReal::store(values[i]);
  return stored;
}

struct Steps {
  Table values;
  StepTables::Captions captions;
  const char* title;
};

const Steps& stepsOf(Quantity quantity) {
  // The first call builds all three tables, whichever quantity it asks for, and they live until
  // the program ends, so references to their captions stay valid. Values and captions pair by
  // position: loan item 3 is 1000 with the caption "1000". Reordering one list means reordering
  // the other.
  static const Steps kLoan{stored({100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000}),
                           {"100", "250", "500", "1000", "2000", "2500", "3000", "4000", "5000"},
                           QUORVANE_TRANSLATABLE("StepTables", "Increment Loan Amounts By")};
  // ".333" steps by one third, not by 0.333.
  static const Steps kRate{stored({0.1L, 0.125L, 0.2L, 0.25L, 1.0L / 3.0L, 0.375L, 0.5L, 0.75L, 1.0L}),
                           {".10", ".125", ".20", ".25", ".333", ".375", ".5", ".75", "1.0"},
                           QUORVANE_TRANSLATABLE("StepTables", "Increment Interest Rates By")};
  static const Steps kPayment{stored({10, 25, 50, 75, 100, 125, 150, 175, 200}),
                              {"10", "25", "50", "75", "100", "125", "150", "175", "200"},
                              QUORVANE_TRANSLATABLE("StepTables", "Increment Payments By")};
  switch (quantity) {
    case Quantity::Loan: return kLoan;
    case Quantity::Rate: return kRate;
    case Quantity::Payment: return kPayment;
    case Quantity::Years: break;
  }
  throw std::invalid_argument("the years have no increments");
}

}  // namespace

Extended StepTables::step(Quantity quantity, int item) {
  // The array's operator[] does not check its index, so the range is tested before the lookup.
  if (item < 0 || item >= kItems) throw std::out_of_range("increment item out of range");
  return stepsOf(quantity).values[item];
}

const StepTables::Captions& StepTables::captions(Quantity quantity) { return stepsOf(quantity).captions; }
const char* StepTables::title(Quantity quantity) { return stepsOf(quantity).title; }

std::string StepTables::caption(Quantity quantity, int item, std::string_view separator) {
  if (item < 0 || item >= kItems) throw std::out_of_range("increment item out of range");
  // A copy is edited, so the shared caption keeps its point.
  std::string caption = stepsOf(quantity).captions[item];
  const std::size_t point = caption.find('.');
  // Each caption has at most one point, so one replacement is enough. With "," as separator, rate
  // item 4 turns from ".333" into ",333"; loan item 3, "1000", has no point and stays as it is.
  if (point != std::string::npos) caption.replace(point, 1, separator);
  return caption;
}

}  // namespace quorvane
