// SPDX-License-Identifier: MIT
#include "ratesolver.h"

#include <cmath>
#include <cstring>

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

// The quick solve works in double on g(r) = r T + (1 + r)^-n - 1, T = q / m,
// whose roots are 0 and the rate. g is convex, and its derivatives follow
// from v = (1 + r)^-n alone: g' = T - n v / (1 + r), g'' = n (n + 1) v /
// (1 + r)^2, g''' = -(n + 2) g'' / (1 + r). Chebyshev's step, cubic, takes a
// start from a neighbouring root to the last bits of double in a step or
// two. Its root is used only with a bound on its error: the libm calls and
// the arithmetic each err by an ulp or so, which moves the root by that over
// the slope, and the step left out moves it by about its cube. Only where
// that bound keeps 1200 r clear of the store's rounding boundary is the
// store certain to be the exact solve's.
constexpr double kUnit = 0x1p-53;
constexpr int kQuickCap = 12;
constexpr double kConverged = 0x1p-18;  // the next step is below its cube
// Below this elasticity of the annuity factor (|r g'| / |v - 1|, near r = 0)
// the root is too ill-conditioned for double to settle its rounding.
constexpr double kLeastElasticity = 1.0 / 64;

double startingRate(double n, double target, const std::optional<RateStart>& start) {
  if (start) {
    // g is linear in T: at the last root it is r (T - T_last), and v there
    // gives g' and g'', so the first step for the new T needs no logarithm.
    const double r = start->rate;
    const double inverse = 1 / (1 + r);
    const double nv = n * start->discount * inverse;
    const double inverseSlope = 1 / (target - nv);
    const double newton = r * (target - start->target) * inverseSlope;
    const double bend = newton * nv * (n + 1) * inverse * inverseSlope;
    const double next = r - (std::fabs(bend) < 0.5 ? newton * (1 + bend / 2) : newton);
    if (next > -1 && std::isfinite(next)) return next;
  }
  return std::expm1(2 * (std::log(n) - std::log(target)) / (n + 1));  // solve()'s first guess
}

// The annual percent from one Newton step in extended precision, from a
// root in double whose store its bound could not settle (short terms, say,
// where the slope is small): from within that bound, the step leaves the
// extended functions' errors and the exact solve's, some units of 2^-64
// over the slope, and the slope's own error times the small step. Kept out
// of line: inlined, it slows the loop in double that nearly every cell
// ends in.
[[gnu::noinline]] std::optional<Extended> polishedPercent(double n, Extended target, double r, double slope,
                                                          double curvature, int exponent) {
  const Extended z = -Extended(n) * std::log1p(Extended(r));
  const Extended w = std::expm1(z);
  const Extended step = (r * target + w) / slope;
  const Extended percent = 1200 * (r - step);
  // In units of 2^-64, as for the bound in double, the exact solve's
  // logarithm of q / m among them.
  const double noise = static_cast<double>(3 * std::fabs(r * target) + 2 * std::fabs(w) + 3 * std::fabs(z * (1 + w))) +
                       2.0 * (2 + std::abs(exponent)) * static_cast<double>(std::fabs(w));
  const double slopeError = std::fabs(curvature * static_cast<double>(step) / slope) + 0x1p-50;
  const double bound =
      (4 * 0x1p-64 * noise / std::fabs(slope) + std::fabs(static_cast<double>(step)) * slopeError) / std::fabs(r) +
      0x1p-60;
  if (!SixByteReal::storesAlike(percent, bound)) return std::nullopt;
  const std::optional<Extended> stored = SixByteReal::storeInRange(percent);
  if (!stored || *stored == 0) return std::nullopt;
  return stored;
}

}  // namespace

std::optional<Extended> RateSolver::storedAnnualPercent(std::int32_t periods, Extended q, Extended m,
                                                        std::optional<RateStart>& start) {
  const double n = periods;
  const Extended exactTarget = q / m;
  const double target = static_cast<double>(exactTarget);
  double r = startingRate(n, target, start);
  start.reset();
  for (int i = 0; i < kQuickCap; ++i) {
    const double z = -n * std::log1p(r);
    // Away from z = 0, e^z - 1 is as exact as expm1 and cheaper.
    const bool small = std::fabs(z) < 0.5;
    const double w = small ? std::expm1(z) : std::exp(z) - 1;
    const double v = 1 + w;
    const double g = r * target + w;
    const double inverse = 1 / (1 + r);
    const double nv = n * v * inverse;
    const double slope = target - nv;
    const double curvature = nv * (n + 1) * inverse;
    if (!std::isfinite(g) || !std::isfinite(curvature) || slope == 0) return std::nullopt;
    const double inverseSlope = 1 / slope;
    const double newton = g * inverseSlope;
    const double bend = newton * curvature * inverseSlope;
    const bool cubic = std::fabs(bend) < 0.5;
    const double step = cubic ? newton * (1 + bend / 2) : newton;
    const double next = r - step;
    if (!(next > -1)) {
      r = (r - 1) / 2;  // halfway to -1 keeps 1 + r above zero
      continue;
    }
    if (!cubic || !(std::fabs(step) <= kConverged * std::fabs(next))) {
      r = next;
      continue;
    }
    if (!(std::fabs(r * slope) >= kLeastElasticity * std::fabs(w))) return std::nullopt;
    // In units of kUnit: T and r T carry 3 |r T|; log1p and the product
    // carry 3 |z|, which moves w by v times that; expm1, or exp and the
    // subtraction, 2 |w| (+ 2 v). The exact solve's logarithm of q / m
    // errs by about |ln T| units of 2^-64.
    std::uint64_t targetBits = 0;
    std::memcpy(&targetBits, &target, sizeof target);
    const int exponent = static_cast<int>((targetBits >> 52) & 0x7FF) - 1023;
    const double noise = 3 * std::fabs(r * target) + 2 * std::fabs(w) + (small ? 0 : 2 * v) + 3 * std::fabs(z) * v +
                         (2 + std::abs(exponent)) / 1024.0 * std::fabs(w);
    const double ratio = curvature * inverseSlope;
    const double tail = (ratio * ratio + std::fabs(ratio * (n + 2) * inverse)) * std::fabs(step * step * step);
    const double bound = 4 * (kUnit * noise * std::fabs(inverseSlope) + tail) + kUnit * std::fabs(next);
    const Extended percent = 1200 * Extended(next);  // exact: 53 bits times 7
    std::optional<Extended> stored;
    if (SixByteReal::storesAlike(percent, bound / std::fabs(next))) {
      stored = SixByteReal::storeInRange(percent);
      if (stored && *stored == 0) stored.reset();
    } else {
      stored = polishedPercent(n, exactTarget, next, slope - curvature * step, curvature, exponent);
    }
    if (!stored) return std::nullopt;
    start = RateStart{next, v * (1 + n * step * inverse), target};  // v at `next`, to first order
    return stored;
  }
  return std::nullopt;
}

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
