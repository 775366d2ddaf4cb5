#pragma once
// The input panel: the four numeric inputs with their row labels, the
// calculation-mode selector and the three increment selectors, at design
// positions that a mode switch rearranges.

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <array>
#include <map>
#include <vector>

#include "formscalable.h"
#include "modelayout.h"

class QLabel;
class NumericEdit;
class RadioGroup;

class InputPanel : public QFrame, public FormScalable {
  Q_OBJECT

 public:
  static constexpr int kInputX = 50;
  static constexpr std::array<int, 3> kRowY{9, 37, 65};
  static constexpr std::array<int, 3> kLabelY{13, 41, 69};
  static constexpr int kLabelRight = 46;
  static constexpr QPoint kLeftSlot{282, 14};
  static constexpr QPoint kRightSlot{451, 14};

  // `decimalSeparator` is the locale's, in which the inputs read and write.
  explicit InputPanel(const QString& decimalSeparator, QWidget* parent = nullptr);

  NumericEdit* edtLoan() const { return edtLoan_; }
  NumericEdit* edtTerm() const { return edtTerm_; }
  NumericEdit* edtInterest() const { return edtInterest_; }
  NumericEdit* edtPayment() const { return edtPayment_; }
  RadioGroup* rgCalculate() const { return rgCalculate_; }
  RadioGroup* rgLoan() const { return rgLoan_; }
  RadioGroup* rgInterest() const { return rgInterest_; }
  RadioGroup* rgPayments() const { return rgPayments_; }
  QLabel* lbl1() const { return lbl1_; }
  QLabel* lbl2() const { return lbl2_; }
  QLabel* lbl3() const { return lbl3_; }
  QLabel* Label7() const { return label7_; }
  QLabel* lblLeft() const { return lblLeft_; }
  QLabel* lblRight() const { return lblRight_; }

  NumericEdit* Input(PanelInput input) const;
  RadioGroup* Selector(PanelSelector selector) const;

  // Hides, shows, moves and captions the controls for a mode and puts the
  // tab order in line with the rows; values and selected items stay.
  void ApplyLayout(const ModeLayout& layout);
  // The panel's tab stops in order, hidden ones included.
  const std::vector<QWidget*>& TabOrder() const { return tabOrder_; }

  // Where a control stands at the design size.
  QRect DesignGeometry(const QWidget* control) const;

  void ApplyScale(double scaleX, double scaleY) override;
  bool PlacesOwnChildren() const override { return true; }

 private:
  NumericEdit* MakeInput(const char* name, int decimals, double value, const QString& separator);
  RadioGroup* MakeSelector(const char* name, const QStringList& items, int columns, QRect at);
  QLabel* MakeLabel(const char* name, const QString& caption, QRect at, Qt::Alignment alignment);
  void Place(QWidget* control, const QRect& design);
  void PlaceAt(QWidget* control, QPoint topLeft);
  void SetTabOrder(std::vector<QWidget*> order);

  NumericEdit* edtLoan_;
  NumericEdit* edtTerm_;
  NumericEdit* edtInterest_;
  NumericEdit* edtPayment_;
  RadioGroup* rgCalculate_;
  RadioGroup* rgLoan_;
  RadioGroup* rgInterest_;
  RadioGroup* rgPayments_;
  QLabel* lbl1_;
  QLabel* lbl2_;
  QLabel* lbl3_;
  QLabel* label7_;
  QLabel* lblLeft_;
  QLabel* lblRight_;
  std::map<QWidget*, QRect, std::less<>> design_;
  std::vector<QWidget*> tabOrder_;
  double scaleX_ = 1;
  double scaleY_ = 1;
};
