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

  edtLoan_ = MakeInput("edtLoan", 2, 100000, decimalSeparator);
  edtTerm_ = MakeInput("edtTerm", 0, 30, decimalSeparator);
  edtInterest_ = MakeInput("edtInterest", 3, 8.75, decimalSeparator);
  edtPayment_ = MakeInput("edtPayment", 2, 786.7, decimalSeparator);
  edtTerm_->SetBounds(1, 999);

  rgCalculate_ = MakeSelector("rgCalculate", {"PMT (P && I)", "Loans", "Rates", "Term (months)"}, 1,
                              QRect(160, 14, 102, 78));
  rgLoan_ = MakeSelector("rgLoan", {"100", "250", "500", "1000", "2000", "2500", "3000", "4000", "5000"}, 3,
                         QRect(kLeftSlot, kSelectorSize));
  rgInterest_ = MakeSelector("rgInterest", {".10", ".125", ".20", ".25", ".333", ".375", ".5", ".75", "1.0"}, 3,
                             QRect(kRightSlot, kSelectorSize));
  rgPayments_ = MakeSelector("rgPayments", {"10", "25", "50", "75", "100", "125", "150", "175", "200"}, 3,
                             QRect(kLeftSlot, kSelectorSize));
  rgCalculate_->SetItemIndex(0);
  for (RadioGroup* steps : {rgLoan_, rgInterest_, rgPayments_}) steps->SetItemIndex(3);

  const auto rowLabel = [](int row) {
    return QRect(2, kLabelY[row], kLabelRight - 2, kLabelHeight);
  };
  lbl1_ = MakeLabel("lbl1", QStringLiteral("Loan"), rowLabel(0), Qt::AlignRight);
  lbl2_ = MakeLabel("lbl2", QStringLiteral("Years"), rowLabel(1), Qt::AlignRight);
  lbl3_ = MakeLabel("lbl3", QStringLiteral("Rate"), rowLabel(2), Qt::AlignRight);
  label7_ = MakeLabel("Label7", QStringLiteral("Calculate:"), QRect(171, 1, 100, kLabelHeight), Qt::AlignLeft);
  lblLeft_ = MakeLabel("lblLeft", QStringLiteral("Increment Loan Amounts By:"), QRect(292, 1, 155, kLabelHeight),
                       Qt::AlignLeft);
  lblRight_ = MakeLabel("lblRight", QStringLiteral("Increment Interest Rates By:"), QRect(462, 1, 148, kLabelHeight),
                        Qt::AlignLeft);

  // The designed payment layout; edtPayment and rgPayments wait hidden.
  for (int row = 0; row < 3; ++row) {
    PlaceAt(std::array<QWidget*, 3>{edtLoan_, edtTerm_, edtInterest_}[row], QPoint(kInputX, kRowY[row]));
  }
  PlaceAt(edtPayment_, QPoint(kInputX, kRowY[2]));
  edtPayment_->hide();
  rgPayments_->hide();
  SetTabOrder({rgInterest_, rgLoan_, edtLoan_, edtTerm_, edtInterest_, edtPayment_, rgPayments_, rgCalculate_});
}

NumericEdit* InputPanel::MakeInput(const char* name, int decimals, double value, const QString& separator) {
  auto* edit = new NumericEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFont(PixelFont::Arial(12, true));
  QPalette colours = edit->palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  edit->setPalette(colours);
  edit->SetDecimalSeparator(separator);
  edit->SetDecimals(decimals);
  edit->SetValue(value);
  Place(edit, QRect(QPoint(kInputX, kRowY[0]), kInputSize));
  return edit;
}

RadioGroup* InputPanel::MakeSelector(const char* name, const QStringList& items, int columns, QRect at) {
  auto* group = new RadioGroup(items, columns, this);
  group->setObjectName(QString::fromLatin1(name));
  group->setFont(PixelFont::Arial(11));
  QPalette colours = group->palette();
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::ButtonText, Qt::black);
  group->setPalette(colours);
  Place(group, at);
  return group;
}

QLabel* InputPanel::MakeLabel(const char* name, const QString& caption, QRect at, Qt::Alignment alignment) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(alignment | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  Place(label, at);
  return label;
}

NumericEdit* InputPanel::Input(PanelInput input) const {
  switch (input) {
    case PanelInput::Loan: return edtLoan_;
    case PanelInput::Term: return edtTerm_;
    case PanelInput::Interest: return edtInterest_;
    case PanelInput::Payment: return edtPayment_;
  }
  return nullptr;
}

RadioGroup* InputPanel::Selector(PanelSelector selector) const {
  switch (selector) {
    case PanelSelector::Loan: return rgLoan_;
    case PanelSelector::Interest: return rgInterest_;
    case PanelSelector::Payments: return rgPayments_;
  }
  return nullptr;
}

void InputPanel::ApplyLayout(const ModeLayout& layout) {
  Selector(layout.hiddenSelector)->hide();
  NumericEdit* hidden = Input(layout.hiddenInput);
  hidden->hide();
  const std::array<QLabel*, 3> labels{lbl1_, lbl2_, lbl3_};
  for (int row = 0; row < 3; ++row) labels[row]->setText(QString::fromLatin1(layout.rowCaptions[row]));
  std::vector<QWidget*> order;
  for (int row = 0; row < 3; ++row) {
    NumericEdit* input = Input(layout.rows[row]);
    input->show();
    PlaceAt(input, QPoint(kInputX, kRowY[row]));
    order.push_back(input);
  }
  order.push_back(hidden);
  RadioGroup* left = Selector(layout.left);
  RadioGroup* right = Selector(layout.right);
  left->show();
  right->show();
  PlaceAt(left, kLeftSlot);
  PlaceAt(right, kRightSlot);
  lblLeft_->setText(QString::fromLatin1(layout.leftCaption));
  lblRight_->setText(QString::fromLatin1(layout.rightCaption));
  order.insert(order.end(), {rgInterest_, rgLoan_, rgPayments_, rgCalculate_});
  SetTabOrder(order);
}

void InputPanel::SetTabOrder(std::vector<QWidget*> order) {
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  tabOrder_ = std::move(order);
}

QRect InputPanel::DesignGeometry(const QWidget* control) const {
  const auto it = design_.find(control);
  return it == design_.end() ? QRect() : it->second;
}

void InputPanel::Place(QWidget* control, const QRect& design) {
  design_[control] = design;
  control->setGeometry(FormScaler::Scaled(design, scaleX_, scaleY_));
}

void InputPanel::PlaceAt(QWidget* control, QPoint topLeft) {
  Place(control, QRect(topLeft, DesignGeometry(control).size()));
}

void InputPanel::ApplyScale(double scaleX, double scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  for (const auto& [control, design] : design_) {
    control->setGeometry(FormScaler::Scaled(design, scaleX_, scaleY_));
  }
}
