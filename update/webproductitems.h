#pragma once
// What one product page says; a field is empty where the page lacks its tag.

#include <QString>

struct WebProductItems {
  QString ProductName;
  QString ProductVersion;
  QString ProductDateStr;
  QString ProductReadMe;
  QString DownloadURL;
  QString RunParams;
  QString Redirect;
  QString ProductAuthor;
  QString ProductAuthorEMail;
  QString ProductReadMeExt;
  QString Signature;

  bool operator==(const WebProductItems&) const = default;
};
