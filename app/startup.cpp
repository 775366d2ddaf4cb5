#include "startup.h"

#include "apperrorhandler.h"
#include "hintdelaystyle.h"
#include "quorvaneapplication.h"
#include "regionalsettings.h"
#include "tfrmmain.h"
#include "tfrmpreview.h"
#include "tqrpaymentchart.h"

void Startup::Configure(QuorvaneApplication& app) {
  QApplication::setApplicationName(QStringLiteral("Quorvane"));
  app.setStyle(new HintDelayStyle(app.style()->name()));
}

int Startup::Run(QuorvaneApplication& app) {
  Configure(app);
  // Read once, after QApplication has taken over the user's locale.
  const quorvane::RegionalSettings regional = quorvane::RegionalSettings::FromCurrentLocale();

  // The main window first, so that it is the one whose closing ends the
  // program; it installs the report's preview hook as it is made.
  TfrmMain frmMain(regional);
  TfrmPreview frmPreview(&frmMain);
  TQRPaymentChart qrPaymentChart;
  frmMain.SetPrintForms(&frmPreview, &qrPaymentChart);

  AppErrorHandler errors(frmMain);
  app.SetExceptionHandler([&errors](QObject* sender, std::exception_ptr error) {
    errors.AppOnException(sender, error);
  });
  frmMain.show();
  const int result = QApplication::exec();
  app.SetExceptionHandler({});
  return result;
}
