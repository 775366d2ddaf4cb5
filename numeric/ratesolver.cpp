// SPDX-License-Identifier: MIT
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
thread_local int iterationsOfLastSolve = 0;

// ln |e^y - 1| for y where e^y itself would overflow.
template <typename T>
T logAbsExpm1Large(T y) {
  return y + std::log1p(-std::exp(-y));
}

template <typename T>
struct Annuity {
  T n;
  T logTarget;  // ln(q / m)

  // Both from e1 = e^-nx - 1 and e2 = e^x - 1, two expm1 and one log:
  //   phi   = ln a(x) - ln(q / m),  a(x) = e1 / -e2
  //   slope = n / (e^nx - 1) + 1 / (e^-x - 1)
  void evaluate(T x, T& phi, T& slope) const {
    if (x == 0) {
      phi = std::log(n) - logTarget;
      slope = -(n + 1) / 2;
      return;
    }
    constexpr T kLarge = sizeof(T) > sizeof(double) ? T(11000) : T(700);
    const T e2 = std::expm1(x);
    const T second = -(1 + e2) / e2;  // 1 / (e^-x - 1)
    if (-n * x > kLarge) {
      phi = logAbsExpm1Large(-n * x) - std::log(-e2) - logTarget;
      slope = -n + second;
    } else {
      const T e1 = std::expm1(-n * x);
      phi = std::log(e1 / -e2) - logTarget;
      slope = -n * (1 + e1) / e1 + second;
    }
    if (std::fabs(n * x) < T(1e-4)) {
      slope = -(n + 1) / 2 + (n * n - 1) * x / 12;  // the two terms above cancel here
    }
  }
};

// Safeguarded Newton. Convergence is quadratic near the root, so once a step
// is below `converged` relative to x the next iterate is as exact as the
// arithmetic allows: that step is the last. Near r = 0 the rounding of the
// target alone moves the root by more than that, so a small step that no
// longer shrinks ends the solve as well.
template <typename T>
T newton(const Annuity<T>& f, T x, T lo, T hi, T converged, int iterations, int& budget) {
  T previousStep = INFINITY;
  for (; iterations > 0 && budget > 0; --iterations, --budget) {
    T phi = 0;
    T slope = 0;
    f.evaluate(x, phi, slope);
    if (phi == 0) return x;
    if (phi > 0) {
      lo = x;
    } else {
      hi = x;
    }
    T next = x - phi / slope;
    if (!(next >= lo && next <= hi)) next = lo + (hi - lo) / 2;  // bisection fallback
    const T step = std::fabs(next - x);
    x = next;
    const T scale = std::fabs(x);
    if (step <= converged * scale || !(lo < hi)) break;
    if (step <= T(1e-6) * scale && step >= previousStep) break;
    previousStep = step;
  }
  return x;
}

}  // namespace

Extended RateSolver::solve(std::int32_t n, Extended q, Extended m) {
  iterationsOfLastSolve = 0;
  const Extended periods = n;
  if (periods * m == q) return 0;

  const Extended logTarget = std::log(q / m);
  const Extended phi0 = std::log(periods) - logTarget;
  const Extended lo = std::fmin(phi0, phi0 / periods);
  const Extended hi = std::fmax(phi0, phi0 / periods);

  int budget = kIterationCap;
  const Annuity<double> fast{static_cast<double>(periods), static_cast<double>(logTarget)};
  double guess = static_cast<double>(2 * phi0 / (periods + 1));
  guess =
      newton<double>(fast, guess, static_cast<double>(lo), static_cast<double>(hi), 1e-9, kIterationCap / 2, budget);

  const Annuity<Extended> exact{periods, logTarget};
  Extended x = std::fmin(std::fmax(Extended(guess), lo), hi);
  x = newton<Extended>(exact, x, lo, hi, 1e-9L, kIterationCap, budget);
  iterationsOfLastSolve = kIterationCap - budget;
  return std::expm1(x);
}

int RateSolver::lastIterations() { return iterationsOfLastSolve; }

}  // namespace quorvane
