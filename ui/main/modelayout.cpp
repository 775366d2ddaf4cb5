#include "modelayout.h"

namespace {

constexpr const char* kLoanSteps = "Increment Loan Amounts By";
constexpr const char* kRateSteps = "Increment Interest Rates By";
constexpr const char* kPaymentSteps = "Increment Payments By";

using I = PanelInput;
using S = PanelSelector;

const std::array<ModeLayout, 4> kLayouts{{
    // Payment: loan amounts down, rates across.
    {{I::Loan, I::Term, I::Interest}, {"Loan", "Years", "Rate"}, I::Payment,
     S::Loan, kLoanSteps, S::Interest, kRateSteps, S::Payments},
    // Loan amount: payments down, rates across.
    {{I::Payment, I::Term, I::Interest}, {"PMT", "Years", "Rate"}, I::Loan,
     S::Payments, kPaymentSteps, S::Interest, kRateSteps, S::Loan},
    // Interest rate: loan amounts down, payments across.
    {{I::Loan, I::Term, I::Payment}, {"Loan", "Years", "PMT"}, I::Interest,
     S::Loan, kLoanSteps, S::Payments, kPaymentSteps, S::Interest},
    // Term: loan amounts down, payments across.
    {{I::Loan, I::Interest, I::Payment}, {"Loan", "Rate", "PMT"}, I::Term,
     S::Loan, kLoanSteps, S::Payments, kPaymentSteps, S::Interest},
}};

}  // namespace

const ModeLayout* ModeLayout::forMode(int mode) {
  if (mode < 0 || mode >= static_cast<int>(kLayouts.size())) return nullptr;
  return &kLayouts[mode];
}
