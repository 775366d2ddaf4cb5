#include "csvreader.h"

namespace quorvane {

CsvReader::CsvReader(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

bool CsvReader::AtLineEnd() const {
  return pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r');
}

void CsvReader::SkipLineEnd() {
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

// From the opening quote to the closing one; pos_ ends after it.
void CsvReader::ReadQuoted(std::string& field, Record& record) {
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
    if (pos_ >= text_.size() || text_[pos_] != '"') return;
    field += '"';
    ++pos_;
  }
}

std::optional<CsvReader::Record> CsvReader::Next() {
  while (AtLineEnd()) SkipLineEnd();
  if (pos_ >= text_.size()) return std::nullopt;
  Record record;
  while (true) {
    std::string field;
    if (text_[pos_] == '"') ReadQuoted(field, record);
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) field += text_[pos_++];
    record.fields.push_back(std::move(field));
    if (pos_ >= text_.size() || AtLineEnd()) break;
    ++pos_;  // the comma
    if (pos_ >= text_.size()) {
      record.fields.emplace_back();
      break;
    }
  }
  SkipLineEnd();
  return record;
}

}  // namespace quorvane
