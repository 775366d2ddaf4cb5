// SPDX-License-Identifier: MIT
#pragma once
// Reads the META items of a product page. The format is deliberately narrow:
// one element per line, the marker in any case, the name directly after
// `="`, the value after the first capital CONTENT=. Anything else is not an
// item.

#include <QByteArray>
#include <QByteArrayView>

#include "productpageitems.h"
#include "productpagetags.h"

class ProductPageParser {
 public:
  // The items of a whole page; when a name occurs on several lines the last
  // one wins.
  static ProductPageItems parse(const QByteArray& page, const ProductPageTags& tags);

  // The one element of a line, if the line carries one.
  static bool readElement(QByteArrayView line, QByteArray* name, QByteArray* value);

 private:
  static void assign(ProductPageItems& items, const ProductPageTags& tags, const QString& name, const QString& value);
};
