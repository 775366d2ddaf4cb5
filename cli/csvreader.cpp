// SPDX-License-Identifier: MIT
#include "csvreader.h"

namespace quorvane {

// Splits a text into records on demand. The methods share one cursor, pos_, which moves only
// forward: next() skips empty lines, gathers fields up to a line end and leaves pos_ at the start
// of the following line, ready for the next call.
CsvReader::CsvReader(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

bool CsvReader::atLineEnd() const { return pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r'); }

void CsvReader::skipLineEnd() {
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

// From the opening quote to the closing one; pos_ ends after it.
void CsvReader::readQuoted(std::string& field, Record& record) {
  ++pos_;
  while (true) {
    const std::size_t quote = text_.find('"', pos_);
    if (quote == std::string_view::npos) {
      field.append(text_.substr(pos_));
      pos_ = text_.size();
      record.unclosedQuote = true;
      return;
    }
    field.append(text_.substr(pos_, quote - pos_));
    pos_ = quote + 1;
    // A quote followed directly by another stands for one literal quote: "a""b" gives a"b.
    if (pos_ >= text_.size() || text_[pos_] != '"') return;
    field += '"';
    ++pos_;
  }
}

std::optional<CsvReader::Record> CsvReader::next() {
  while (atLineEnd()) skipLineEnd();
  if (pos_ >= text_.size()) return std::nullopt;
  Record record;
  while (true) {
    std::string field;
    if (text_[pos_] == '"') readQuoted(field, record);
    while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) field += text_[pos_++];
    record.fields.push_back(std::move(field));
    if (pos_ >= text_.size() || atLineEnd()) break;
    ++pos_;  // the comma
    // A comma that ends the text still opens one more, empty field, so "a," gives two. Without
    // this the next round would read text_ beyond its end.
    if (pos_ >= text_.size()) {
      record.fields.emplace_back();
      break;
    }
  }
  skipLineEnd();
  return record;
}

}  // namespace quorvane
