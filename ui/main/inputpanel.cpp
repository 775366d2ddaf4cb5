#include "inputpanel.h"

#include <QLabel>

#include "formscaler.h"
#include "numericedit.h"
#include "pixelfont.h"
#include "radiogroup.h"

namespace {

constexpr QSize kInputSize{93, 23};
constexpr QSize kSelectorSize{150, 78};
constexpr int kLabelHeight = 14;

}  // namespace

InputPanel::InputPanel(const QString& decimalSeparator, QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel1"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);

  loanInput_ = makeInput("loanInput", 2, 100000, decimalSeparator);
  yearsInput_ = makeInput("yearsInput", 0, 30, decimalSeparator);
  rateInput_ = makeInput("rateInput", 3, 8.75, decimalSeparator);
  paymentInput_ = makeInput("paymentInput", 2, 786.7, decimalSeparator);
  yearsInput_->setBounds(1, 999);

  modeSelector_ = makeSelector("modeSelector", {"PMT (P && I)", "Loans", "Rates", "Term (months)"}, 1,
                              QRect(160, 14, 102, 78));
  loanStepSelector_ = makeSelector("loanStepSelector", {"100", "250", "500", "1000", "2000", "2500", "3000", "4000", "5000"}, 3,
                         QRect(kLeftSlot, kSelectorSize));
  rateStepSelector_ = makeSelector("rateStepSelector", {".10", ".125", ".20", ".25", ".333", ".375", ".5", ".75", "1.0"}, 3,
                             QRect(kRightSlot, kSelectorSize));
  paymentStepSelector_ = makeSelector("paymentStepSelector", {"10", "25", "50", "75", "100", "125", "150", "175", "200"}, 3,
                             QRect(kLeftSlot, kSelectorSize));
  modeSelector_->setItemIndex(0);
  for (RadioGroup* steps : {loanStepSelector_, rateStepSelector_, paymentStepSelector_}) steps->setItemIndex(3);

  const auto rowLabel = [](int row) {
    return QRect(2, kLabelY[row], kLabelRight - 2, kLabelHeight);
  };
  rowOneLabel_ = makeLabel("rowOneLabel", QStringLiteral("Loan"), rowLabel(0), Qt::AlignRight);
  rowTwoLabel_ = makeLabel("rowTwoLabel", QStringLiteral("Years"), rowLabel(1), Qt::AlignRight);
  rowThreeLabel_ = makeLabel("rowThreeLabel", QStringLiteral("Rate"), rowLabel(2), Qt::AlignRight);
  modeLabel_ = makeLabel("modeLabel", QStringLiteral("Calculate:"), QRect(171, 1, 100, kLabelHeight), Qt::AlignLeft);
  leftStepsLabel_ = makeLabel("leftStepsLabel", QStringLiteral("Increment Loan Amounts By:"), QRect(292, 1, 155, kLabelHeight),
                       Qt::AlignLeft);
  rightStepsLabel_ = makeLabel("rightStepsLabel", QStringLiteral("Increment Interest Rates By:"), QRect(462, 1, 148, kLabelHeight),
                        Qt::AlignLeft);

  // The designed payment layout; paymentInput and paymentStepSelector wait hidden.
  for (int row = 0; row < 3; ++row) {
    placeAt(std::array<QWidget*, 3>{loanInput_, yearsInput_, rateInput_}[row], QPoint(kInputX, kRowY[row]));
  }
  placeAt(paymentInput_, QPoint(kInputX, kRowY[2]));
  paymentInput_->hide();
  paymentStepSelector_->hide();
  applyTabOrder({rateStepSelector_, loanStepSelector_, loanInput_, yearsInput_, rateInput_, paymentInput_, paymentStepSelector_, modeSelector_});
}

NumericEdit* InputPanel::makeInput(const char* name, int decimals, double value, const QString& separator) {
  auto* edit = new NumericEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFont(PixelFont::arial(12, true));
  QPalette colours = edit->palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  edit->setPalette(colours);
  edit->setDecimalSeparator(separator);
  edit->setDecimals(decimals);
  edit->setValue(value);
  place(edit, QRect(QPoint(kInputX, kRowY[0]), kInputSize));
  return edit;
}

RadioGroup* InputPanel::makeSelector(const char* name, const QStringList& items, int columns, QRect at) {
  auto* group = new RadioGroup(items, columns, this);
  group->setObjectName(QString::fromLatin1(name));
  group->setFont(PixelFont::arial(11));
  QPalette colours = group->palette();
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::ButtonText, Qt::black);
  group->setPalette(colours);
  place(group, at);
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

NumericEdit* InputPanel::Input(PanelInput input) const {
  switch (input) {
    case PanelInput::Loan: return loanInput_;
    case PanelInput::Term: return yearsInput_;
    case PanelInput::Interest: return rateInput_;
    case PanelInput::Payment: return paymentInput_;
  }
  return nullptr;
}

RadioGroup* InputPanel::Selector(PanelSelector selector) const {
  switch (selector) {
    case PanelSelector::Loan: return loanStepSelector_;
    case PanelSelector::Interest: return rateStepSelector_;
    case PanelSelector::Payments: return paymentStepSelector_;
  }
  return nullptr;
}

void InputPanel::applyLayout(const ModeLayout& layout) {
  Selector(layout.hiddenSelector)->hide();
  NumericEdit* hidden = Input(layout.hiddenInput);
  hidden->hide();
  const std::array<QLabel*, 3> labels{rowOneLabel_, rowTwoLabel_, rowThreeLabel_};
  for (int row = 0; row < 3; ++row) labels[row]->setText(QString::fromLatin1(layout.rowCaptions[row]));
  std::vector<QWidget*> order;
  for (int row = 0; row < 3; ++row) {
    NumericEdit* input = Input(layout.rows[row]);
    input->show();
    placeAt(input, QPoint(kInputX, kRowY[row]));
    order.push_back(input);
  }
  order.push_back(hidden);
  RadioGroup* left = Selector(layout.left);
  RadioGroup* right = Selector(layout.right);
  left->show();
  right->show();
  placeAt(left, kLeftSlot);
  placeAt(right, kRightSlot);
  leftStepsLabel_->setText(QString::fromLatin1(layout.leftCaption));
  rightStepsLabel_->setText(QString::fromLatin1(layout.rightCaption));
  order.insert(order.end(), {rateStepSelector_, loanStepSelector_, paymentStepSelector_, modeSelector_});
  applyTabOrder(order);
}

void InputPanel::applyTabOrder(std::vector<QWidget*> order) {
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  tabOrder_ = std::move(order);
}

QRect InputPanel::designGeometry(const QWidget* control) const {
  const auto it = design_.find(control);
  return it == design_.end() ? QRect() : it->second;
}

void InputPanel::place(QWidget* control, const QRect& design) {
  design_[control] = design;
  control->setGeometry(FormScaler::scaled(design, scaleX_, scaleY_));
}

void InputPanel::placeAt(QWidget* control, QPoint topLeft) {
  place(control, QRect(topLeft, designGeometry(control).size()));
}

void InputPanel::applyScale(double scaleX, double scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  for (const auto& [control, design] : design_) {
    control->setGeometry(FormScaler::scaled(design, scaleX_, scaleY_));
  }
}
