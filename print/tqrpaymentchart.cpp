/*
 * Builds and fills a printable loan chart: a title, a row with three loan figures, a grid of eight
 * columns, and a footer with a disclaimer and the print time. The constructor lays out the bands
 * once and connects the report's events to the handlers; Preview and Prepare then lend it a
 * PaymentChartSource for one run. During the run the handlers read the mode, figures and grid
 * cells from that source and write them into the existing labels. RunWith sets source_ before a
 * run and nulls it afterwards, so the handlers, which dereference it unchecked, need a run in
 * progress.
 */
#include "tqrpaymentchart.h"

#include <QPrinter>

#include "currentprinter.h"
#include "formatnumber.h"
#include "paymentchartsource.h"

namespace {

const QString kFont = QStringLiteral("Arial");

// The label has its own left edge because its width is the same in each column while the frame
// widths differ.
struct ColumnBox {
  int boxLeft;
  int boxWidth;
  int labelLeft;
};
// Each frame starts one unit after the previous one ends: 50 + 90 = 140 and the next is at 141,
// 141 + 85 = 226 and the next is at 227. Changing one width means moving all columns to its right.
constexpr std::array<ColumnBox, 8> kColumns{{{50, 90, 54},
                                             {141, 85, 142},
                                             {227, 85, 228},
                                             {313, 85, 314},
                                             {399, 85, 401},
                                             {485, 85, 487},
                                             {571, 85, 573},
                                             {657, 86, 659}}};

// Six literals make four entries, because neighbouring literals without a comma join into one.
// BuildPageFooter pairs the entries with four positions by index and reads them as Latin-1, so the
// count and the character set must stay as they are.
const char* const kDisclaimer[] = {
    "NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive",
    "entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, "
    "expressed or implied,",
    "for the accuracy or applicability of this information to your particular financial question.  Please check "
    "with your own financial",
    "advisor before making any loan decision."};

ReportShape* AddLine(ReportBand& band, qreal left, qreal top, qreal width) {
  return band.Add<ReportShape>(ReportShape::Kind::HorizontalLine, QRectF(left, top, width, 4), 1);
}

// A label sized to its text whose right edge stays at right.
ReportLabel* AddCaption(ReportBand& band, qreal right) {
  // The 60 is just the design width; what matters is that the box ends at right, the edge from
  // which right-aligned text grows leftwards.
  auto* label = band.Add<ReportLabel>(QRectF(right - 60, 17, 60, 16));
  label->SetFont(kFont, 13);
  label->SetAlignment(Qt::AlignRight);
  label->SetAutoSize(true);
  return label;
}

// A label sized to its text that starts at left.
ReportLabel* AddValue(ReportBand& band, qreal left) {
  auto* label = band.Add<ReportLabel>(QRectF(left, 17, 60, 16));
  label->SetFont(kFont, 13, true);
  label->SetAutoSize(true);
  return label;
}

QString General(double value, const quorvane::RegionalSettings& regional) {
  // fromStdString reads the bytes as UTF-8, so regional symbols in the formatted number must
  // arrive in that encoding.
  return QString::fromStdString(quorvane::FormatNumber(value, quorvane::FloatFormat::General, 15, 0, regional));
}

}  // namespace

// The bands are initialised from Rep, so Rep has to be declared before them in the class.
TQRPaymentChart::TQRPaymentChart()
    : Title(Rep.CreateBand(ReportBand::Kind::Title, 120)),
      PageHeader(Rep.CreateBand(ReportBand::Kind::PageHeader, 75)),
      Detail(Rep.CreateBand(ReportBand::Kind::Detail, 24)),
      PageFooter(Rep.CreateBand(ReportBand::Kind::PageFooter, 109)) {
  Rep.SetOrientation(QPageLayout::Portrait);
  // Starting from the report's own margins keeps the other three as they are.
  QMarginsF margins = Rep.Margins();
  margins.setLeft(0);
  Rep.SetMargins(margins);
  BuildTitle();
  BuildPageHeader();
  BuildDetail();
  BuildPageFooter();
  // The handlers capture this, so the object must stay at its address for as long as Rep may call
  // them. They also write to labels that the Build methods above have created.
  Rep.SetBeforePrint([this](bool& printReport) { RepBeforePrint(printReport); });
  Rep.SetNeedData([this](bool& moreData) { RepNeedData(moreData); });
  Title.SetBeforePrint([this](ReportBand& band, bool& printBand) { TitleBeforePrint(band, printBand); });
  PageHeader.SetBeforePrint([this](ReportBand& band, bool& printBand) { PageHeaderBeforePrint(band, printBand); });
}

void TQRPaymentChart::BuildTitle() {
  lblTitle = Title.Add<ReportLabel>(QRectF(136, 68, 520, 32));
  lblTitle->SetFont(kFont, 27, true);
  lblTitle->SetAlignment(Qt::AlignHCenter);
}

// Each caption ends five or six units before its value starts (177 and 182, 425 and 431, 620 and
// 626). Captions grow to the left and values to the right, so a pair stays together whatever its
// text.
void TQRPaymentChart::BuildPageHeader() {
  AddLine(PageHeader, 30, 3, 735);
  lbl1 = AddCaption(PageHeader, 177);
  lbl2 = AddCaption(PageHeader, 425);
  lbl3 = AddCaption(PageHeader, 620);
  lblOne = AddValue(PageHeader, 182);
  lblTwo = AddValue(PageHeader, 431);
  lblThree = AddValue(PageHeader, 626);
  AddLine(PageHeader, 30, 46, 735);
}

void TQRPaymentChart::BuildDetail() {
  // The frames are added before the labels because a band paints its items in the order they were
  // added. They are 22 high in a band of 24, which leaves a gap of 2 between rows.
  for (const ColumnBox& column : kColumns) {
    Detail.Add<ReportShape>(ReportShape::Kind::Rectangle, QRectF(column.boxLeft, 0, column.boxWidth, 22), 1);
  }
  for (std::size_t k = 0; k < kColumns.size(); ++k) {
    // The label keeps its fixed width, so cell text is centred and fitted within 82 units.
    columns_[k] = Detail.Add<ReportLabel>(QRectF(kColumns[k].labelLeft, 3, 82, 15));
    columns_[k]->SetFont(kFont, 12);
    columns_[k]->SetAlignment(Qt::AlignHCenter);
  }
  // These are second names for the labels in columns_; text set through either one appears in the
  // same cell.
  lblColumn1 = columns_[0];
  lblColumn2 = columns_[1];
  lblColumn3 = columns_[2];
  lblColumn4 = columns_[3];
  lblColumn5 = columns_[4];
  lblColumn6 = columns_[5];
  lblColumn7 = columns_[6];
  lblColumn8 = columns_[7];
}

void TQRPaymentChart::BuildPageFooter() {
  AddLine(PageFooter, 30, 2, 735);
  const int tops[] = {9, 24, 38, 53};
  for (int i = 0; i < 4; ++i) {
    auto* line = PageFooter.Add<ReportLabel>(QRectF(86, tops[i], 600, 14), QString::fromLatin1(kDisclaimer[i]));
    line->SetFont(kFont, 11);
    line->SetAutoSize(true);
  }
  QRDateTime = PageFooter.Add<ReportDateTime>(QRectF(318, 79, 200, 14), QStringLiteral("Printed at "));
  QRDateTime->SetFont(kFont, 11);
}

// The destructor of forget clears source_ even when run throws, so no pointer to the caller's
// object outlives the call. It holds a reference to the member, not a copy of the pointer.
void TQRPaymentChart::RunWith(const PaymentChartSource& source, const std::function<void()>& run) {
  struct Forget {
    const PaymentChartSource*& source;
    ~Forget() { source = nullptr; }
  } forget{source_};
  source_ = &source;
  run();
}

void TQRPaymentChart::Preview(const PaymentChartSource& source) {
  RunWith(source, [this] {
    // The paper size is read again for each preview. Everything that needs source_ must happen
    // before Rep.Preview returns, since RunWith clears it right after.
    Rep.SetPaper(CurrentPrinter::Get().pageLayout().pageSize());
    Rep.Preview();
  });
}

void TQRPaymentChart::Prepare(const PaymentChartSource& source, const QPageSize& paper) {
  RunWith(source, [&] {
    Rep.SetPaper(paper);
    Rep.Prepare();
  });
}

// Without this reset, a second run over the same grid would start with row_ at the row count and
// print no lines.
void TQRPaymentChart::RepBeforePrint(bool&) { row_ = 0; }

void TQRPaymentChart::TitleBeforePrint(ReportBand&, bool&) {
  // A mode outside 0 to 3 matches no case and leaves the label's text unchanged.
  switch (source_->Mode()) {
    case 0:
      lblTitle->SetText(QStringLiteral("Chart of Monthly Payments"));
      break;
    case 1:
      lblTitle->SetText(QStringLiteral("Chart of Loan Amounts"));
      break;
    case 2:
      lblTitle->SetText(QStringLiteral("Chart of Interest Rates"));
      break;
    case 3:
      lblTitle->SetText(QStringLiteral("Chart of Terms in Months"));
      break;
  }
}

void TQRPaymentChart::PageHeaderBeforePrint(ReportBand&, bool&) {
  const PaymentChartSource& source = *source_;
  const quorvane::RegionalSettings regional = source.Regional();
  // These are lambdas so that a mode asks the source just for the figures it shows; mode 0, for
  // example, does not call PaymentValue.
  const auto loan = [&] { return u'$' + General(source.LoanValue(), regional); };
  const auto rate = [&] { return General(source.InterestValue(), regional) + u'%'; };
  const auto years = [&] { return General(source.TermValue(), regional) + QStringLiteral(" years"); };
  const auto payment = [&] { return u'$' + General(source.PaymentValue(), regional); };
  const QString loanCaption = QStringLiteral("Loan Amount:");
  const QString rateCaption = QStringLiteral("Interest Rate:");
  const QString termCaption = QStringLiteral("Term:");
  const QString paymentCaption = QStringLiteral("Payment:");
  const auto set = [&](const QString& c1, const QString& v1, const QString& c2, const QString& v2,
                       const QString& c3, const QString& v3) {
    lbl1->SetText(c1);
    lblOne->SetText(v1);
    lbl2->SetText(c2);
    lblTwo->SetText(v2);
    lbl3->SetText(c3);
    lblThree->SetText(v3);
  };
  // Each mode leaves out the figure that its chart tabulates: mode 0 lists payments, so the header
  // shows loan, rate and term.
  switch (source.Mode()) {
    case 0:
      set(loanCaption, loan(), rateCaption, rate(), termCaption, years());
      break;
    case 1:
      set(termCaption, years(), rateCaption, rate(), paymentCaption, payment());
      break;
    case 2:
      set(loanCaption, loan(), paymentCaption, payment(), termCaption, years());
      break;
    case 3:
      set(loanCaption, loan(), rateCaption, rate(), paymentCaption, payment());
      break;
  }
}

// Fills the detail labels for the next line, then advances. With three rows, the first three calls
// load rows 0 to 2 and the fourth answers false; an empty grid answers false at once.
void TQRPaymentChart::RepNeedData(bool& moreData) {
  moreData = row_ < source_->GridRowCount();
  if (!moreData) return;
  for (std::size_t k = 0; k < columns_.size(); ++k) columns_[k]->SetText(source_->GridCell(int(k), row_));
  ++row_;
}
