// SPDX-License-Identifier: MIT
#pragma once
// Records of a comma-separated text as RFC 4180 writes them: fields in double
// quotes may hold commas, line breaks and doubled quotes; lines end in CRLF,
// LF or CR. Lenient where the meaning is still plain: a quote inside an
// unquoted field, or text after a closing quote, is kept as it stands.
// The text is read piece by piece, so a record is ready as soon as its line
// has arrived, and a record is never held beyond a fixed size.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bytesource.h"

namespace quorvane {

class CsvReader {
 public:
  // The most bytes a record may take, quotes and separators included.
  static constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

  struct Record {
    std::vector<std::string> fields;
    // The input ended inside a quoted field; the last field runs to the end.
    bool unclosedQuote = false;
    // An empty line: no fields.
    bool blank = false;
    // The record took more than kMaxRecordBytes; its fields are dropped.
    bool tooLong = false;
  };

  // source must outlive the reader. A leading UTF-8 byte order mark is skipped.
  explicit CsvReader(ByteSource& source);
  // text must outlive the reader.
  explicit CsvReader(std::string_view text);

  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // The next record, or nothing at the end of the text. An empty line is a
  // record of its own, marked blank. Raises ByteSource::ReadError.
  std::optional<Record> next();
  // The next record that is not blank. With stopAtLimit, a record that
  // passes kMaxRecordBytes comes back at once, marked tooLong, its rest
  // unread: for a header, which no later record can stand in for, so that
  // an input that never ends a line is not read for ever.
  std::optional<Record> nextFilled(bool stopAtLimit = false);

  // Bytes have been read that no record has taken yet; when false, the next
  // record may have to wait for its input.
  bool hasBuffered() const { return pos_ < end_; }

 private:
  int peek();
  bool stopped(const Record& record) const { return stopAtLimit_ && record.tooLong; }
  void take(Record& record, std::string& field, char c);
  void readQuoted(std::string& field, Record& record);
  void skipLineEnd();

  std::optional<ByteSource> ownSource_;
  ByteSource& source_;
  std::array<char, 65536> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  bool started_ = false;
  bool pendingLineFeed_ = false;
  std::size_t recordBytes_ = 0;
  bool stopAtLimit_ = false;
};

}  // namespace quorvane
