// SPDX-License-Identifier: MIT
#include "productpageparser.h"

#include <QList>
#include <utility>

#include "pagetext.h"

namespace {

// Has to stay in lower case, as it is searched for in a lowered copy of the line.
constexpr QByteArrayView kMarker = "meta http-equiv";
// The marker and the `="` that must follow it.
constexpr qsizetype kNameOffset = 17;
constexpr QByteArrayView kContent = "CONTENT=";

// Only ASCII letters fold, so a byte outside ASCII can never complete the
// marker.
QByteArray asciiLower(QByteArrayView text) {
  QByteArray lower(text.data(), text.size());
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The text from `start` up to the next double quote; false without one.
bool quotedUpTo(QByteArrayView line, qsizetype start, QByteArray* text) {
  // A line that stops right after the marker puts `start` two places past its end.
  if (start > line.size()) return false;
  const qsizetype end = line.indexOf('"', start);
  if (end < 0) return false;
  *text = line.sliced(start, end - start).toByteArray();
  return true;
}

}  // namespace

// In `<meta http-equiv="Version" CONTENT="2.1">` the marker is at 1, so the name starts at 1 + 17
// = 18; CONTENT= is at 27, so the value starts at 27 + 8 + 1 = 36. On false, *name may already
// have been written.
bool ProductPageParser::readElement(QByteArrayView line, QByteArray* name, QByteArray* value) {
  // Lowering keeps the length, so the index found in the copy also fits the original line, whose
  // letter case the name keeps.
  const qsizetype marker = QByteArrayView(asciiLower(line)).indexOf(kMarker);
  if (marker < 0) return false;
  const qsizetype content = line.indexOf(kContent);
  if (content < 0) return false;
  return quotedUpTo(line, marker + kNameOffset, name) && quotedUpTo(line, content + kContent.size() + 1, value);
}

ProductPageItems ProductPageParser::parse(const QByteArray& page, const ProductPageTags& tags) {
  ProductPageItems items;
  qsizetype start = 0;
  // `<=` lets the last pass see an empty rest, which is no item. "\r\n" likewise yields an empty
  // line between its two characters.
  while (start <= page.size()) {
    qsizetype end = start;
    while (end < page.size() && page[end] != '\n' && page[end] != '\r') ++end;
    QByteArray name;
    QByteArray value;
    if (readElement(QByteArrayView(page).sliced(start, end - start), &name, &value)) {
      assign(items, tags, PageText::decode(name), PageText::decode(value));
    }
    start = end + 1;
  }
  return items;
}

void ProductPageParser::assign(ProductPageItems& items, const ProductPageTags& tags, const QString& name,
                               const QString& value) {
  // The pairs hold references, so assigning to `field` below writes straight into `items`.
  const std::pair<const QString&, QString&> fields[] = {
      {tags.productNameTag, items.productName},
      {tags.versionTag, items.productVersion},
      {tags.dateTag, items.productDateStr},
      {tags.readMeTag, items.productReadMe},
      {tags.downloadTag, items.downloadUrl},
      {tags.runParamsTag, items.runParams},
      {tags.redirectTag, items.redirect},
      {tags.authorTag, items.productAuthor},
      {tags.authorEmailTag, items.productAuthorEmail},
      {tags.readMeExtTag, items.productReadMeExt},
      {tags.signatureTag, items.signature},
  };
  for (const auto& [tag, field] : fields) {
    // Names must match exactly, letter case included. An empty tag is skipped, or an element with
    // an empty name would fill its field.
    if (!tag.isEmpty() && tag == name) field = value;
  }
}
