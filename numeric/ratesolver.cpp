#include "ratesolver.h"

#include <cmath>

namespace quorvane {

namespace {

// The solve runs in x = ln(1 + r). There ln a(x), with a the annuity factor
// sum(e^-kx, k = 1..n), is convex and falls with a slope between -n and -1,
// so Newton converges from any start and the root is bracketed by the value
// at x = 0. A fast pass in double gets close; a pass in extended precision
// polishes the last bits.
constexpr int kIterationCap = 100;
thread_local int lastIterations = 0;

// ln |e^y - 1| without overflow for large y.
template <typename T>
T LogAbsExpm1(T y) {
  if (y > 30) return y + std::log1p(-std::exp(-y));
  return std::log(std::fabs(std::expm1(y)));
}

template <typename T>
struct Annuity {
  T n;
  T logTarget;  // ln(q / m)

  // ln a(x) - ln(q / m)
  T Phi(T x) const {
    if (x == 0) return std::log(n) - logTarget;
    return LogAbsExpm1(-n * x) - LogAbsExpm1(x) - logTarget;
  }
  T Slope(T x) const {
    if (std::fabs(n * x) < T(1e-4)) {
      return -(n + 1) / 2 + (n * n - 1) * x / 12;  // series near x = 0
    }
    return n / std::expm1(n * x) + 1 / std::expm1(-x);
  }
};

// Stops when the step is below `tolerance` relative to x, or once it is below
// `noise` and no longer shrinking (rounding then decides the last bit).
template <typename T>
T Newton(const Annuity<T>& f, T x, T lo, T hi, T tolerance, T noise, int& budget) {
  T previousStep = INFINITY;
  while (budget-- > 0) {
    const T phi = f.Phi(x);
    if (phi == 0) return x;
    if (phi > 0) {
      lo = x;
    } else {
      hi = x;
    }
    T next = x - phi / f.Slope(x);
    if (!(next >= lo && next <= hi)) next = lo + (hi - lo) / 2;  // bisection fallback
    const T step = std::fabs(next - x);
    x = next;
    const T scale = std::fabs(x);
    if (step <= tolerance * scale || lo >= hi) return x;
    if (step <= noise * scale && step >= previousStep) return x;
    previousStep = step;
  }
  return x;
}

}  // namespace

Extended RateSolver::MonthlyRate(std::int32_t n, Extended q, Extended m) {
  lastIterations = 0;
  const Extended periods = n;
  if (periods * m == q) return 0;

  const Extended logTarget = std::log(q / m);
  const Extended phi0 = std::log(periods) - logTarget;
  const Extended lo = std::fmin(phi0, phi0 / periods);
  const Extended hi = std::fmax(phi0, phi0 / periods);

  int budget = kIterationCap;
  const Annuity<double> fast{static_cast<double>(periods), static_cast<double>(logTarget)};
  double guess = static_cast<double>(2 * phi0 / (periods + 1));
  guess = Newton<double>(fast, guess, static_cast<double>(lo), static_cast<double>(hi), 0x1p-52,
                         1e-12, budget);

  const Annuity<Extended> exact{periods, logTarget};
  Extended x = std::fmin(std::fmax(Extended(guess), lo), hi);
  x = Newton<Extended>(exact, x, lo, hi, 0x1p-64L, 1e-15L, budget);
  lastIterations = kIterationCap - budget;
  return std::expm1(x);
}

int RateSolver::LastIterations() { return lastIterations; }

}  // namespace quorvane
