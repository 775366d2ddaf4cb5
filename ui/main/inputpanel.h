// SPDX-License-Identifier: MIT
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
#include "modedescription.h"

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

  NumericEdit* loanInput() const { return loanInput_; }
  NumericEdit* yearsInput() const { return yearsInput_; }
  NumericEdit* rateInput() const { return rateInput_; }
  NumericEdit* paymentInput() const { return paymentInput_; }
  RadioGroup* modeSelector() const { return modeSelector_; }
  RadioGroup* loanStepSelector() const { return loanStepSelector_; }
  RadioGroup* rateStepSelector() const { return rateStepSelector_; }
  RadioGroup* paymentStepSelector() const { return paymentStepSelector_; }
  QLabel* rowOneLabel() const { return rowOneLabel_; }
  QLabel* rowTwoLabel() const { return rowTwoLabel_; }
  QLabel* rowThreeLabel() const { return rowThreeLabel_; }
  QLabel* modeLabel() const { return modeLabel_; }
  QLabel* leftStepsLabel() const { return leftStepsLabel_; }
  QLabel* rightStepsLabel() const { return rightStepsLabel_; }

  NumericEdit* input(quorvane::Quantity quantity) const;
  // The increment selector of the loan, the rate or the payment.
  RadioGroup* stepSelector(quorvane::Quantity quantity) const;

  // The mode the selector shows.
  quorvane::CalcMode mode() const;
  // Hides, shows, moves and captions the controls for a mode and puts the
  // tab order in line with the rows; values and selected items stay.
  void applyLayout(quorvane::CalcMode mode);
  // The input in the mode's first row, where the focus starts.
  NumericEdit* firstInput() const;
  // The mode's inputs checked as leaving each checks them: false, after
  // the first out-of-range one has said so and taken the focus back.
  bool mayBuild();
  // The mode's three inputs get their defaults; the focus goes to the first.
  void resetInputs();
  // The control outside the panel that Tab reaches after the panel's last
  // stop, and Shift+Tab from the first input; every layout keeps it there.
  void setTabFollower(QWidget* follower);

  // Where a control stands at the design size.
  QRect designGeometry(const QWidget* control) const;

  void applyScale(double scaleX, double scaleY) override;
  bool placesOwnChildren() const override { return true; }

 private:
  NumericEdit* makeInput(const char* name, int decimals, quorvane::Quantity quantity, const QString& separator);
  RadioGroup* makeSelector(const char* name, const QStringList& items, int columns, QRect at);
  RadioGroup* makeStepSelector(const char* name, quorvane::Quantity quantity, QPoint at);
  QLabel* makeLabel(const char* name, const QString& caption, QRect at, Qt::Alignment alignment);
  void place(QWidget* control, const QRect& design);
  void placeAt(QWidget* control, QPoint topLeft);
  void applyTabOrder(std::vector<QWidget*> order);

  NumericEdit* loanInput_;
  NumericEdit* yearsInput_;
  NumericEdit* rateInput_;
  NumericEdit* paymentInput_;
  RadioGroup* modeSelector_;
  RadioGroup* loanStepSelector_;
  RadioGroup* rateStepSelector_;
  RadioGroup* paymentStepSelector_;
  QLabel* rowOneLabel_;
  QLabel* rowTwoLabel_;
  QLabel* rowThreeLabel_;
  QLabel* modeLabel_;
  QLabel* leftStepsLabel_;
  QLabel* rightStepsLabel_;
  std::map<QWidget*, QRect, std::less<>> design_;
  std::vector<QWidget*> tabOrder_;
  QWidget* tabFollower_ = nullptr;
  double scaleX_ = 1;
  double scaleY_ = 1;
};
