#include "steptables.h"

#include <array>
#include <stdexcept>

namespace quorvane {

namespace {

using Table = std::array<Extended, StepTables::kItems>;

Table stored(const Table& values) {
  Table stored{};
  for (int i = 0; i < StepTables::kItems; ++i) stored[i] = SixByteReal::store(values[i]);
  return stored;
}

Extended pick(const Table& table, int item) {
  if (item < 0 || item >= StepTables::kItems) throw std::out_of_range("increment item out of range");
  return table[item];
}

const Table kLoan = stored({100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000});
// ".333" steps by one third, not by 0.333.
const Table kRate = stored({0.1L, 0.125L, 0.2L, 0.25L, 1.0L / 3.0L, 0.375L, 0.5L, 0.75L, 1.0L});
const Table kPayment = stored({10, 25, 50, 75, 100, 125, 150, 175, 200});

}  // namespace

Extended StepTables::loanStep(int item) { return pick(kLoan, item); }
Extended StepTables::rateStep(int item) { return pick(kRate, item); }
Extended StepTables::paymentStep(int item) { return pick(kPayment, item); }

}  // namespace quorvane
