// SPDX-License-Identifier: MIT
#include "jsontablewriter.h"

#include "jsontext.h"
#include "steptables.h"

namespace quorvane {

namespace {

const char* nameOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::Loan: return "loan";
    case Quantity::Years: return "years";
    case Quantity::Rate: return "rate";
    case Quantity::Payment: return "payment";
  }
  return "";
}

// Amounts and payments are money, written to the cent; rates and months are
// not.
std::string valueText(ValueFormat format, Extended value) {
  switch (format) {
    case ValueFormat::Amount:
    case ValueFormat::Payment:
    case ValueFormat::ShortPayment: return JsonText::money(value);
    case ValueFormat::Percent:
    case ValueFormat::RatePercent:
    case ValueFormat::Months: break;
  }
  return JsonText::number(value);
}

// Money as money, to the cent, whether it was entered or stepped; a rate and
// a term in years are plain numbers.
bool isMoney(Quantity quantity) { return quantity == Quantity::Loan || quantity == Quantity::Payment; }

// An input as entered: a rate or years in the shortest form that reads back.
std::string inputText(Quantity quantity, double value) {
  return isMoney(quantity) ? JsonText::money(value) : JsonText::number(value);
}

std::string stepText(Quantity quantity, Extended step) {
  return isMoney(quantity) ? JsonText::money(step) : JsonText::number(step);
}

// What the body holds; the term mode's results are months, not the years
// its hidden input counts in.
const char* resultName(const ModeDescription& mode) {
  return mode.resultFormat == ValueFormat::Months ? "months" : nameOf(mode.result);
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

template <typename Item>
std::string list(int first, int last, Item item) {
  std::string out = "[";
  for (int i = first; i <= last; ++i) {
    if (i > first) out += ',';
    out += item(i);
  }
  return out + ']';
}

std::string inputsOf(const ModeDescription& mode, const SpreadInputs& inputs) {
  std::string out = "{";
  for (const Quantity quantity : mode.inputs) {
    if (out.size() > 1) out += ',';
    out += std::string("\"") + nameOf(quantity) + "\":" + inputText(quantity, *inputs.value(quantity));
  }
  for (const Quantity quantity : {mode.down, mode.across}) {
    const Extended step = StepTables::step(quantity, inputs.stepItem(quantity));
    out += std::string(",\"") + nameOf(quantity) + "Step\":" + stepText(quantity, step);
  }
  return out + '}';
}

}  // namespace

std::string JsonTableWriter::write(const SpreadGrid& grid, const SpreadInputs& inputs, std::string_view firstMembers) {
  const ModeDescription& mode = describe(inputs.mode);
  const auto text = [&](int col, int row) { return JsonText::quoted(trimmed(grid.cell(col, row))); };
  std::string out = "{";
  if (!firstMembers.empty()) out += std::string(firstMembers) + ',';
  out += "\"mode\":" + JsonText::quoted(mode.name);
  out += ",\"inputs\":" + inputsOf(mode, inputs);
  out += ",\"corner\":" + text(0, 0);
  out += ",\"headerRow\":{\"quantity\":" + JsonText::quoted(nameOf(mode.across)) +
         ",\"values\":" + list(1, 7, [&](int c) { return valueText(mode.acrossFormat, *grid.value(c, 0)); }) +
         ",\"texts\":" + list(1, 7, [&](int c) { return text(c, 0); }) + '}';
  out += ",\"headerColumn\":{\"quantity\":" + JsonText::quoted(nameOf(mode.down)) +
         ",\"values\":" + list(1, 11, [&](int r) { return valueText(mode.downFormat, *grid.value(0, r)); }) +
         ",\"texts\":" + list(1, 11, [&](int r) { return text(0, r); }) + '}';
  out += ",\"result\":" + JsonText::quoted(resultName(mode));
  out += ",\"values\":" + list(1, 11, [&](int r) {
           return list(1, 7, [&](int c) { return valueText(mode.resultFormat, *grid.value(c, r)); });
         });
  out += ",\"texts\":" + list(1, 11, [&](int r) { return list(1, 7, [&](int c) { return text(c, r); }); });
  return out + "}\n";
}

}  // namespace quorvane
