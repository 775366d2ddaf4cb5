// SPDX-License-Identifier: MIT
#pragma once
// Records of a comma-separated text as RFC 4180 writes them: fields in double
// quotes may hold commas, line breaks and doubled quotes; lines end in CRLF,
// LF or CR. Lenient where the meaning is still plain: a quote inside an
// unquoted field, or text after a closing quote, is kept as it stands.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class CsvReader {
 public:
  struct Record {
    std::vector<std::string> fields;
    // The input ended inside a quoted field; the last field runs to the end.
    bool unclosedQuote = false;
  };

  // text must outlive the reader. A leading UTF-8 byte order mark is skipped.
  explicit CsvReader(std::string_view text);

  // The next record, or nothing at the end of the text. Empty lines are
  // skipped, as spreadsheets leave them at the end.
  std::optional<Record> next();

 private:
  bool atLineEnd() const;
  void skipLineEnd();
  void readQuoted(std::string& field, Record& record);

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace quorvane
