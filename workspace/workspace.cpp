// SPDX-License-Identifier: MIT
#include "workspace.h"

#include "builttable.h"
#include "int128.h"
#include "scheduleerror.h"
#include "spreadinputs.h"

using quorvane::ScheduleTerms;

namespace {

// 8.75 and 8.750 are one rate.
bool sameLoan(const ScheduleTerms& a, const ScheduleTerms& b) {
  // Cross-multiplying compares the fractions without dividing: 875/100 and 8750/1000 both give
  // 875000. Int128 keeps large products from overflowing.
  return a.loanCents == b.loanCents && a.months == b.months &&
         quorvane::Int128(a.annualRatePercent.numerator) * b.annualRatePercent.denominator ==
             quorvane::Int128(b.annualRatePercent.numerator) * a.annualRatePercent.denominator;
}

}  // namespace

Workspace::Workspace(QObject* parent) : QObject(parent), table_(new BuiltTable(this)) {
  setObjectName(QStringLiteral("workspace"));
}

void Workspace::addScenario(const ScheduleTerms& terms) {
  comparison_.add(terms);
  // When add throws, neither signal goes out. The new scenario is last, so the third one is told
  // as index 2.
  emit scenarioAdded(comparison_.count() - 1);
  emit comparisonChanged();
}

void Workspace::rearranged() {
  emit comparisonRearranged();
  emit comparisonChanged();
}

void Workspace::removeScenario(int index) {
  if (index < 0 || index >= comparison_.count()) return;
  comparison_.remove(index);
  rearranged();
}

void Workspace::moveScenario(int from, int to) {
  const int count = comparison_.count();
  // A move onto its own place stops here too, so it causes no redraw and no write to the settings.
  if (from < 0 || from >= count || to < 0 || to >= count || from == to) return;
  comparison_.move(from, to);
  rearranged();
}

void Workspace::replaceComparison(quorvane::ScenarioComparison comparison) {
  comparison_ = std::move(comparison);
  rearranged();
}

// The loan's own payment stays unless the user gave one: in the term mode
// two payments can round to the same term.
ScheduleTerms Workspace::startingTerms(const ScheduleTerms& loan) const {
  if (!lastSchedule_ || !sameLoan(*lastSchedule_, loan)) return loan;
  const ScheduleTerms& last = *lastSchedule_;
  // Starting from the loan's copy keeps its own amount, term, rate text and payment; only the
  // fields below are taken over.
  ScheduleTerms start = loan;
  start.extraCents = last.extraCents;
  start.firstMonth = last.firstMonth;
  start.frequency = last.frequency;
  start.compounding = last.compounding;
  start.lumpSums = last.lumpSums;
  start.rateChanges = last.rateChanges;
  start.feesCents = last.feesCents;
  start.firstDate = last.firstDate;
  if (last.paymentGiven) {
    start.paymentGiven = true;
    start.paymentCents = last.paymentCents;
  }
  try {
    start.validate();
  } catch (const quorvane::ScheduleError&) {
    // The fallback is whole: if one copied term does not fit, none of them is kept.
    return loan;
  }
  return start;
}

void Workspace::setLastSchedule(const std::optional<ScheduleTerms>& terms) {
  // Equal terms send no signal, so they are not written to the settings again.
  if (terms == lastSchedule_) return;
  lastSchedule_ = terms;
  emit lastScheduleChanged();
}

void Workspace::reset() {
  comparison_.clear();
  rearranged();
  setLastSchedule(std::nullopt);
  // The mode is the one a default-made SpreadInputs holds. A sample emits changed but not built,
  // so the inputs kept from the last finished build stay in the settings.
  table_->writeSample(quorvane::SpreadInputs{}.mode);
}
