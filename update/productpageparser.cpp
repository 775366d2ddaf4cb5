#include "productpageparser.h"

#include <QList>
#include <utility>

#include "pagetext.h"

namespace {

constexpr QByteArrayView kMarker = "meta http-equiv";
// The marker and the `="` that must follow it.
constexpr qsizetype kNameOffset = 17;
constexpr QByteArrayView kContent = "CONTENT=";

// Only ASCII letters fold, so a byte outside ASCII can never complete the
// marker.
QByteArray AsciiLower(QByteArrayView text) {
  QByteArray lower(text.data(), text.size());
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The text from `start` up to the next double quote; false without one.
bool QuotedUpTo(QByteArrayView line, qsizetype start, QByteArray* text) {
  if (start > line.size()) return false;
  const qsizetype end = line.indexOf('"', start);
  if (end < 0) return false;
  *text = line.sliced(start, end - start).toByteArray();
  return true;
}

}  // namespace

bool ProductPageParser::ReadElement(QByteArrayView line, QByteArray* name, QByteArray* value) {
  const qsizetype marker = QByteArrayView(AsciiLower(line)).indexOf(kMarker);
  if (marker < 0) return false;
  const qsizetype content = line.indexOf(kContent);
  if (content < 0) return false;
  return QuotedUpTo(line, marker + kNameOffset, name) &&
         QuotedUpTo(line, content + kContent.size() + 1, value);
}

WebProductItems ProductPageParser::Parse(const QByteArray& page, const WebInfoTags& tags) {
  WebProductItems items;
  qsizetype start = 0;
  while (start <= page.size()) {
    qsizetype end = start;
    while (end < page.size() && page[end] != '\n' && page[end] != '\r') ++end;
    QByteArray name;
    QByteArray value;
    if (ReadElement(QByteArrayView(page).sliced(start, end - start), &name, &value)) {
      Assign(items, tags, PageText::Decode(name), PageText::Decode(value));
    }
    start = end + 1;
  }
  return items;
}

void ProductPageParser::Assign(WebProductItems& items, const WebInfoTags& tags, const QString& name,
                               const QString& value) {
  const std::pair<const QString&, QString&> fields[] = {
      {tags.ProductNameTag, items.ProductName},   {tags.VersionTag, items.ProductVersion},
      {tags.DateTag, items.ProductDateStr},       {tags.ReadMeTag, items.ProductReadMe},
      {tags.DownloadTag, items.DownloadURL},      {tags.RunParamsTag, items.RunParams},
      {tags.RedirectTag, items.Redirect},         {tags.AuthorTag, items.ProductAuthor},
      {tags.AuthorEMailTag, items.ProductAuthorEMail}, {tags.ReadMeExtTag, items.ProductReadMeExt},
      {tags.SignatureTag, items.Signature},
  };
  for (const auto& [tag, field] : fields) {
    if (!tag.isEmpty() && tag == name) field = value;
  }
}
