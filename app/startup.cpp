#include "startup.h"

#include "apperrorhandler.h"
#include "hintdelaystyle.h"
#include "messageboxbackend.h"
#include "quorvaneapplication.h"
#include "regionalsettings.h"
#include "tfrmmain.h"

void Startup::Configure(QuorvaneApplication& app) {
  QApplication::setApplicationName(QStringLiteral("Quorvane"));
  app.setStyle(new HintDelayStyle(app.style()->name()));
  static MessageBoxBackend boxes;
  MessageService::SetBackend(&boxes);
}

int Startup::Run(QuorvaneApplication& app) {
  Configure(app);
  // Read once, after QApplication has taken over the user's locale.
  const quorvane::RegionalSettings regional = quorvane::RegionalSettings::FromCurrentLocale();

  TfrmMain frmMain(regional);
  // The preview window (TfrmPreview) and the chart's report form
  // (TQRPaymentChart) are created here, in that order, once printing lands;
  // the report's preview hook goes to frmMain's MyPreview.

  AppErrorHandler errors(frmMain);
  app.SetExceptionHandler([&errors](QObject* sender, std::exception_ptr error) {
    errors.AppOnException(sender, error);
  });
  frmMain.show();
  const int result = QApplication::exec();
  app.SetExceptionHandler({});
  return result;
}
