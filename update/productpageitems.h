// SPDX-License-Identifier: MIT
#pragma once
// What one product page says; a field is empty where the page lacks its tag.

#include <QString>

struct ProductPageItems {
  QString productName;
  QString productVersion;
  QString productDateStr;
  QString productReadMe;
  QString downloadUrl;
  QString runParams;
  QString redirect;
  QString productAuthor;
  QString productAuthorEmail;
  QString productReadMeExt;
  QString signature;

  bool operator==(const ProductPageItems&) const = default;
};
