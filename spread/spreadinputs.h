#pragma once
// Everything one table build reads: the mode, the four inputs as the window
// read them (empty where the text is not a number), the three increment items
// and the regional settings.

#include <optional>

#include "regionalsettings.h"

namespace quorvane {

enum class CalcMode { Payment = 0, Loans = 1, Rates = 2, Term = 3 };

struct SpreadInputs {
  int mode = 0;  // CalcMode as an integer; other values build nothing
  std::optional<double> loan = 100000;
  std::optional<double> term = 30;
  std::optional<double> interest = 8.75;
  std::optional<double> payment = 786.7;
  int loanItem = 3;
  int interestItem = 3;
  int paymentItem = 3;
  RegionalSettings regional;
};

// Answers the payment build's years-0 reset: the window owns the years input
// and the message box.
class YearsResetHost {
 public:
  virtual ~YearsResetHost() = default;
  // Called when the payment mode reads 0 years; the build goes on with 30.
  virtual void yearsWereZero() = 0;
};

}  // namespace quorvane
