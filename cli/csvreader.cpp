// SPDX-License-Identifier: MIT
#include "csvreader.h"

namespace quorvane {

namespace {

constexpr int kEnd = -1;

bool isLineEnd(int c) { return c == '\n' || c == '\r'; }

}  // namespace

CsvReader::CsvReader(ByteSource& source) : source_(source) {}

CsvReader::CsvReader(std::string_view text) : ownSource_(std::in_place, text), source_(*ownSource_) {}

// The next byte without taking it, or kEnd.
int CsvReader::peek() {
  if (pos_ == end_) {
    if (atEnd_) return kEnd;
    pos_ = 0;
    end_ = source_.read(buffer_.data(), buffer_.size());
    if (end_ == 0) {
      atEnd_ = true;
      return kEnd;
    }
  }
  return static_cast<unsigned char>(buffer_[pos_]);
}

// Takes the current byte into field while the record stays within its limit.
void CsvReader::take(Record& record, std::string& field, char c) {
  ++pos_;
  if (++recordBytes_ > kMaxRecordBytes) {
    if (!record.tooLong) {
      record.tooLong = true;
      record.fields.clear();
      std::string().swap(field);
    }
    return;
  }
  field += c;
}

// A carriage return's line feed is taken when it has arrived, else by the next
// record, so that a line is never held back waiting for the byte after it.
void CsvReader::skipLineEnd() {
  const int c = peek();
  if (c == '\n') {
    ++pos_;
  } else if (c == '\r') {
    ++pos_;
    if (hasBuffered()) {
      if (peek() == '\n') ++pos_;
    } else {
      pendingLineFeed_ = true;
    }
  }
}

// From the opening quote to the closing one; the position ends after it.
void CsvReader::readQuoted(std::string& field, Record& record) {
  ++pos_;
  ++recordBytes_;
  while (true) {
    const int c = peek();
    if (c == kEnd) {
      record.unclosedQuote = true;
      return;
    }
    if (c != '"') {
      take(record, field, static_cast<char>(c));
      if (stopped(record)) return;
      continue;
    }
    ++pos_;
    ++recordBytes_;
    if (peek() != '"') return;
    take(record, field, '"');
  }
}

std::optional<CsvReader::Record> CsvReader::next() {
  if (!started_) {
    started_ = true;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (peek() != kEnd && std::string_view(buffer_.data() + pos_, end_ - pos_).substr(0, 3) == kByteOrderMark) {
      pos_ += 3;
    }
  }
  if (pendingLineFeed_) {
    pendingLineFeed_ = false;
    if (peek() == '\n') ++pos_;
  }
  int c = peek();
  if (c == kEnd) return std::nullopt;
  Record record;
  if (isLineEnd(c)) {
    skipLineEnd();
    record.blank = true;
    return record;
  }
  recordBytes_ = 0;
  while (true) {
    std::string field;
    if (peek() == '"') readQuoted(field, record);
    while (!stopped(record) && (c = peek()) != kEnd && c != ',' && !isLineEnd(c)) {
      take(record, field, static_cast<char>(c));
    }
    if (stopped(record)) return record;
    if (!record.tooLong) record.fields.push_back(std::move(field));
    if (c != ',') break;
    ++pos_;  // the comma
    ++recordBytes_;
    if (peek() == kEnd) {
      if (!record.tooLong) record.fields.emplace_back();
      break;
    }
  }
  skipLineEnd();
  return record;
}

std::optional<CsvReader::Record> CsvReader::nextFilled(bool stopAtLimit) {
  stopAtLimit_ = stopAtLimit;
  auto record = next();
  while (record && record->blank) record = next();
  stopAtLimit_ = false;
  return record;
}

}  // namespace quorvane
