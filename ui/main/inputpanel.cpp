// SPDX-License-Identifier: MIT
#include "inputpanel.h"

#include <QCoreApplication>
#include <QLabel>

#include "contrastcolour.h"
#include "formscaler.h"
#include "numericedit.h"
#include "pixelfont.h"
#include "radiogroup.h"
#include "spreadinputs.h"
#include "steptables.h"

namespace {

// Builds the panel's controls at fixed design positions and rearranges them when the calculation
// mode changes. Every control goes through place(), which records its unscaled rectangle in
// design_ and sets the scaled geometry from it; applyScale() repeats the second half for the whole
// map. applyLayout() looks up a mode's description, then picks which three inputs and two
// increment selectors are shown, where they stand and how Tab walks them. Controls are created
// once and only hidden, so their values and selected items outlive a mode switch.
constexpr QSize kInputSize{93, 23};
constexpr QSize kSelectorSize{150, 78};
constexpr int kLabelHeight = 14;

using quorvane::CalcMode;
using quorvane::Quantity;
using quorvane::StepTables;

// The core's texts in the user's language.
QString stepsTitle(Quantity quantity) { return QCoreApplication::translate("StepTables", StepTables::title(quantity)); }
QString modeText(const char* text) { return QCoreApplication::translate("ModeDescription", text); }

// What a screen reader calls an input; the row captions are too short.
QString spokenName(Quantity quantity) {
  switch (quantity) {
    case Quantity::Loan: return InputPanel::tr("Loan amount");
    case Quantity::Years: return InputPanel::tr("Term in years");
    case Quantity::Rate: return InputPanel::tr("Interest rate in percent");
    case Quantity::Payment: return InputPanel::tr("Monthly payment");
  }
  // Reached only by a value outside the four enumerators.
  return {};
}

}  // namespace

InputPanel::InputPanel(const QString& decimalSeparator, QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("inputPanel"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);

  // The inputs come before the step selectors, because makeStepSelector() reads the decimal
  // separator from loanInput_.
  loanInput_ = makeInput("loanInput", 2, Quantity::Loan, decimalSeparator);
  yearsInput_ = makeInput("yearsInput", 0, Quantity::Years, decimalSeparator);
  rateInput_ = makeInput("rateInput", 3, Quantity::Rate, decimalSeparator);
  paymentInput_ = makeInput("paymentInput", 2, Quantity::Payment, decimalSeparator);
  yearsInput_->setBounds(quorvane::kYearsRange.low, quorvane::kYearsRange.high);

  QStringList modes;
  for (CalcMode mode : quorvane::kCalcModes) {
    // A single ampersand in a button caption marks a shortcut letter; doubled, it is shown as
    // itself.
    modes << modeText(quorvane::describe(mode).caption).replace(u'&', QStringLiteral("&&"));
  }
  modeSelector_ = makeSelector("modeSelector", modes, 1, QRect(160, 14, 102, 78));
  modeSelector_->setAccessibleName(tr("Calculate"));
  modeSelector_->setAccessibleDescription(tr("What the table shows"));
  loanStepSelector_ = makeStepSelector("loanStepSelector", Quantity::Loan, kLeftSlot);
  rateStepSelector_ = makeStepSelector("rateStepSelector", Quantity::Rate, kRightSlot);
  paymentStepSelector_ = makeStepSelector("paymentStepSelector", Quantity::Payment, kLeftSlot);
  // An item has to be selected before anything calls mode(), which turns the index into a mode.
  modeSelector_->setItemIndex(0);

  // Labels run from x = 2 to kLabelRight: 46 - 2 = 44 wide, ending 4 short of the inputs at
  // kInputX = 50.
  const auto rowLabel = [](int row) { return QRect(2, kLabelY[row], kLabelRight - 2, kLabelHeight); };
  rowOneLabel_ =
      makeLabel("rowOneLabel", modeText(quorvane::inputCaption(Quantity::Loan)), rowLabel(0), Qt::AlignRight);
  rowTwoLabel_ =
      makeLabel("rowTwoLabel", modeText(quorvane::inputCaption(Quantity::Years)), rowLabel(1), Qt::AlignRight);
  rowThreeLabel_ =
      makeLabel("rowThreeLabel", modeText(quorvane::inputCaption(Quantity::Rate)), rowLabel(2), Qt::AlignRight);
  modeLabel_ = makeLabel("modeLabel", tr("Calculate:"), QRect(171, 1, 100, kLabelHeight), Qt::AlignLeft);
  leftStepsLabel_ = makeLabel("leftStepsLabel", tr("%1:").arg(stepsTitle(Quantity::Loan)),
                              QRect(292, 1, 155, kLabelHeight), Qt::AlignLeft);
  rightStepsLabel_ = makeLabel("rightStepsLabel", tr("%1:").arg(stepsTitle(Quantity::Rate)),
                               QRect(462, 1, 148, kLabelHeight), Qt::AlignLeft);

  // The designed payment layout; paymentInput and paymentStepSelector wait hidden.
  for (int row = 0; row < 3; ++row) {
    // makeInput() puts each input in the first row, at y = 9; this spreads the three shown ones to
    // 9, 37 and 65.
    placeAt(std::array<QWidget*, 3>{loanInput_, yearsInput_, rateInput_}[row], QPoint(kInputX, kRowY[row]));
  }
  // Shares the third row with rateInput_, so only one of the two may be visible at a time.
  placeAt(paymentInput_, QPoint(kInputX, kRowY[2]));
  paymentInput_->hide();
  paymentStepSelector_->hide();
  applyTabOrder({loanInput_, yearsInput_, rateInput_, paymentInput_, modeSelector_, loanStepSelector_,
                 rateStepSelector_, paymentStepSelector_});
}

// The position given here is provisional, but the size is not: placeAt() later moves the input and
// keeps the recorded 93 by 23.
NumericEdit* InputPanel::makeInput(const char* name, int decimals, Quantity quantity, const QString& separator) {
  auto* edit = new NumericEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFont(PixelFont::arial(12, true));
  QPalette colours = edit->palette();
  // Background and text are fixed as a pair; setting one alone could leave it unreadable against
  // the desktop palette's other colour.
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  edit->setPalette(colours);
  edit->setDecimalSeparator(separator);
  edit->setDecimals(decimals);
  edit->setValue(quorvane::defaultInput(quantity));
  edit->setAccessibleName(spokenName(quantity));
  edit->setAccessibleDescription(tr("Leaving the box or pressing Enter works out the table."));
  place(edit, QRect(QPoint(kInputX, kRowY[0]), kInputSize));
  return edit;
}

RadioGroup* InputPanel::makeSelector(const char* name, const QStringList& items, int columns, QRect at) {
  auto* group = new RadioGroup(items, columns, this);
  group->setObjectName(QString::fromLatin1(name));
  group->setFont(PixelFont::arial(11));
  QPalette colours = group->palette();
  const QColor text = ContrastColour::designText(colours);
  colours.setColor(QPalette::WindowText, text);
  colours.setColor(QPalette::ButtonText, text);
  group->setPalette(colours);
  place(group, at);
  return group;
}

// Requires loanInput_ to exist. The selectors get a slot here too, but applyLayout() moves them
// between the left and right slots as the mode demands.
RadioGroup* InputPanel::makeStepSelector(const char* name, Quantity quantity, QPoint at) {
  QStringList items;
  // In the inputs' notation: ",125" where the decimal separator is a comma.
  const std::string separator = loanInput_->decimalSeparator().toStdString();
  for (int item = 0; item < StepTables::kItems; ++item)
    items << QString::fromStdString(StepTables::caption(quantity, item, separator));
  RadioGroup* group = makeSelector(name, items, 3, QRect(at, kSelectorSize));
  group->setItemIndex(StepTables::kDefaultItem);
  // Named after its quantity, wherever the mode puts it.
  group->setAccessibleName(stepsTitle(quantity));
  return group;
}

QLabel* InputPanel::makeLabel(const char* name, const QString& caption, QRect at, Qt::Alignment alignment) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(alignment | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  place(label, at);
  return label;
}

NumericEdit* InputPanel::input(Quantity quantity) const {
  switch (quantity) {
    case Quantity::Loan: return loanInput_;
    case Quantity::Years: return yearsInput_;
    case Quantity::Rate: return rateInput_;
    case Quantity::Payment: return paymentInput_;
  }
  return nullptr;
}

// Null for Years, which has no increments. Callers have to leave Years out or substitute another
// quantity, as applyLayout() does for its third selector.
RadioGroup* InputPanel::stepSelector(Quantity quantity) const {
  switch (quantity) {
    case Quantity::Loan: return loanStepSelector_;
    case Quantity::Rate: return rateStepSelector_;
    case Quantity::Payment: return paymentStepSelector_;
    case Quantity::Years: break;
  }
  return nullptr;
}

// at() throws std::out_of_range when no item is selected: an index of -1 becomes a huge
// std::size_t.
CalcMode InputPanel::mode() const { return quorvane::kCalcModes.at(std::size_t(modeSelector_->itemIndex())); }

NumericEdit* InputPanel::firstInput() const { return input(quorvane::describe(mode()).inputs[0]); }

// Hidden inputs are not asked: the table does not read them, and a message
// cannot hand the focus to them.
bool InputPanel::mayBuild() {
  for (Quantity quantity : quorvane::describe(mode()).inputs) {
    // Stops at the first refusal, so that a second input cannot report as well and compete for the
    // focus.
    if (!input(quantity)->mayLeave()) return false;
  }
  return true;
}

// Touches the shown inputs only; the hidden result input, the mode and the increments keep what
// they have.
void InputPanel::resetInputs() {
  for (Quantity quantity : quorvane::describe(mode()).inputs)
    input(quantity)->setValue(quorvane::defaultInput(quantity));
  firstInput()->focusAndSelect();
}

// The selector on the left steps the values down, the one on the right the
// values across; the third waits hidden, as does the input of the result.
void InputPanel::applyLayout(CalcMode calcMode) {
  const quorvane::ModeDescription& mode = quorvane::describe(calcMode);
  // A mode's down and across quantities must not be Years: stepSelector() would return null, and
  // both pointers are used below without a check.
  RadioGroup* left = stepSelector(mode.down);
  RadioGroup* right = stepSelector(mode.across);
  for (RadioGroup* steps : {loanStepSelector_, rateStepSelector_, paymentStepSelector_}) {
    if (steps != left && steps != right) steps->hide();
  }
  NumericEdit* hidden = input(mode.result);
  hidden->hide();
  const std::array<QLabel*, 3> labels{rowOneLabel_, rowTwoLabel_, rowThreeLabel_};
  std::vector<QWidget*> order;
  for (int row = 0; row < 3; ++row) {
    // The labels stay in their rows and change text, while the inputs move to the row whose
    // caption names them.
    labels[row]->setText(modeText(quorvane::inputCaption(mode.inputs[row])));
    NumericEdit* rowInput = input(mode.inputs[row]);
    // Brings back the input that the previous mode had hidden as its result.
    rowInput->show();
    placeAt(rowInput, QPoint(kInputX, kRowY[row]));
    order.push_back(rowInput);
  }
  // Hidden controls stay in the order, since Tab skips what is not visible and the chain then
  // covers all eight controls in every mode.
  order.push_back(hidden);
  left->show();
  right->show();
  placeAt(left, kLeftSlot);
  placeAt(right, kRightSlot);
  // A switch writes the titles without the colon the start-up layout has.
  leftStepsLabel_->setText(stepsTitle(mode.down));
  rightStepsLabel_->setText(stepsTitle(mode.across));
  // Left to right, as the panel reads: the inputs, the mode, the two shown
  // increment selectors; the hidden one last.
  RadioGroup* third = stepSelector(mode.result == Quantity::Years ? Quantity::Rate : mode.result);
  // The third selector is the one in neither slot. Normally it belongs to the result: with Payment
  // as the result, paymentStepSelector_. Years has no selector, so Rate's is taken, which relies
  // on that mode stepping the loan and the payment.
  order.insert(order.end(), {modeSelector_, left, right, third});
  applyTabOrder(order);
}

// Keeps the order without the follower in tabOrder_, so that a follower set later can be appended
// to the same list.
void InputPanel::applyTabOrder(std::vector<QWidget*> order) {
  tabOrder_ = std::move(order);
  std::vector<QWidget*> chain = tabOrder_;
  if (tabFollower_) chain.push_back(tabFollower_);
  // Links neighbours pairwise: eight controls and a follower make eight calls, and an empty list
  // makes none.
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void InputPanel::setTabFollower(QWidget* follower) {
  // Not owned, and used again at each layout change, so the widget must live as long as layouts
  // are applied, or be replaced by null.
  tabFollower_ = follower;
  // The list is passed by value, so applyTabOrder() moves from a copy and not from the member it
  // assigns.
  applyTabOrder(tabOrder_);
}

QRect InputPanel::designGeometry(const QWidget* control) const {
  const auto it = design_.find(control);
  // An empty rectangle for a control that never went through place().
  return it == design_.end() ? QRect() : it->second;
}

// The map holds design units, never scaled ones. At a horizontal scale of 1.5 an input recorded at
// x = 50 is shown at 75, and the 50 stays in the map.
void InputPanel::place(QWidget* control, const QRect& design) {
  design_[control] = design;
  control->setGeometry(FormScaler::scaled(design, scaleX_, scaleY_));
}

// The size comes from design_, so the control must have been through place() once; otherwise it
// would be given an empty size.
void InputPanel::placeAt(QWidget* control, QPoint topLeft) {
  place(control, QRect(topLeft, designGeometry(control).size()));
}

void InputPanel::applyScale(double scaleX, double scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  // Starts from the design rectangles each time, so rounding does not add up over repeated
  // resizes. Hidden controls are scaled too and fit when a mode shows them.
  for (const auto& [control, design] : design_) {
    control->setGeometry(FormScaler::scaled(design, scaleX_, scaleY_));
  }
}
