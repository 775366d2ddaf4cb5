// SPDX-License-Identifier: MIT
// The floor of each table build: the bare arithmetic of its 77 body cells in
// long double, on the same header values the build uses, with no checks, no
// six-byte stores and no text. BM_Build/<mode> against BM_Floor/<mode> is
// the cost of everything a table adds to its arithmetic.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "spreadtable.h"

namespace {

using quorvane::CalcMode;
using quorvane::SpreadGrid;

struct Axes {
  std::array<long double, 8> across{};  // index 1..7
  std::array<long double, 12> down{};   // index 1..11
  long double periods = 0;
  long double rate = 0;  // the fixed annual percent of the term mode
};

// The header values of the start-up table of a mode, as the build steps them.
Axes axesOf(CalcMode mode) {
  quorvane::SpreadInputs inputs;
  inputs.mode = mode;
  SpreadGrid grid;
  quorvane::SpreadTable::build(inputs, grid);
  Axes axes;
  for (int c = 1; c <= 7; ++c) axes.across[c] = *grid.value(c, 0);
  for (int r = 1; r <= 11; ++r) axes.down[r] = *grid.value(0, r);
  axes.periods = 12 * *inputs.years;
  axes.rate = *inputs.rate;
  return axes;
}

long double discount(long double r, long double n) { return std::exp(-n * std::log(1 + r)); }

long double paymentCell(long double percent, long double loan, const Axes& a) {
  const long double r = percent / 1200;
  return loan * r / (1 - discount(r, a.periods));
}

long double loanCell(long double percent, long double payment, const Axes& a) {
  const long double r = percent / 1200;
  return payment * (1 - discount(r, a.periods)) / r;
}

// One Newton step on the closed-form payment.
template <typename T>
T newtonStep(T r, T payment, T loan, T n) {
  const T v = std::exp(-n * std::log(1 + r));
  const T f = loan * r / (1 - v) - payment;
  const T slope = loan * (1 - v - n * r * v / (1 + r)) / ((1 - v) * (1 - v));
  return f / slope;
}

// Newton's method in double until the step is below a millionth of a
// millionth, then one step in long double, which Newton's quadratic
// convergence takes to its last bits. It starts from the rate at which the
// payment would be the interest plus an nth of the loan.
long double rateCell(long double payment, long double loan, const Axes& a) {
  const auto m = static_cast<double>(payment);
  const auto q = static_cast<double>(loan);
  const auto n = static_cast<double>(a.periods);
  double r = m / q - 1 / n;
  for (int i = 0; i < 50; ++i) {
    const double step = newtonStep(r, m, q, n);
    r -= step;
    if (std::fabs(step) <= 1e-12 * r) break;
  }
  const long double exact = r - newtonStep<long double>(r, payment, loan, a.periods);
  return 1200 * exact;
}

long double termCell(long double payment, long double loan, const Axes& a) {
  const long double r = a.rate / 1200;
  return -std::log(1 - r * loan / payment) / std::log(1 + r);
}

using Cell = long double (*)(long double, long double, const Axes&);

void floorOf(benchmark::State& state, CalcMode mode, Cell cell) {
  const Axes axes = axesOf(mode);
  for (auto _ : state) {
    long double sum = 0;
    for (int c = 1; c <= 7; ++c) {
      for (int r = 1; r <= 11; ++r) sum += cell(axes.across[c], axes.down[r], axes);
    }
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK_CAPTURE(floorOf, payment, CalcMode::Payment, paymentCell)->Name("BM_Floor/payment");
BENCHMARK_CAPTURE(floorOf, loans, CalcMode::Loans, loanCell)->Name("BM_Floor/loans");
BENCHMARK_CAPTURE(floorOf, rates, CalcMode::Rates, rateCell)->Name("BM_Floor/rates");
BENCHMARK_CAPTURE(floorOf, term, CalcMode::Term, termCell)->Name("BM_Floor/term");
