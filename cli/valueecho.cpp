// SPDX-License-Identifier: MIT
#include "valueecho.h"

#include <vector>

namespace quorvane {

namespace {

// Splits a value into pieces, each one character or its escape, and joins them again up to a
// length limit. echo() calls piece() on the rest of the value; piece() has sequenceLength() decode
// the front and reports the bytes consumed, so the loop knows where to go on. Lengths are counted
// in characters, not bytes.
std::string hexEscape(const char* prefix, unsigned value, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = prefix;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) text += kHex[(value >> shift) & 0xF];
  return text;
}

// Length of the well-formed UTF-8 sequence at the start of text, 0 if none.
std::size_t sequenceLength(std::string_view text, unsigned& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The text must not be empty, as its first byte is read unchecked.
  const unsigned lead = byte(0);
  std::size_t length = 0;
  unsigned min = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they are refused as lead bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  // The minimum catches the remaining overlong forms: E0 80 80 decodes to 0, below 0x800.
  return codePoint < min || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

// One shown character: itself, or its escape when a terminal would act on it.
std::string piece(std::string_view text, std::size_t& used) {
  unsigned codePoint = 0;
  used = sequenceLength(text, codePoint);
  if (used == 0) {
    // A bad byte is consumed alone, so echo() still advances and decoding resumes at the very next
    // byte.
    used = 1;
    return hexEscape("\\x", static_cast<unsigned char>(text[0]), 2);
  }
  switch (codePoint) {
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    // Doubled, so that a typed backslash and n differ from an escaped newline.
    case '\\': return "\\\\";
    default: break;
  }
  if (codePoint < 0x20 || codePoint == 0x7F) return hexEscape("\\x", codePoint, 2);
  if (codePoint >= 0x80 && codePoint < 0xA0) return hexEscape("\\u", codePoint, 4);
  return std::string(text.substr(0, used));
}

std::size_t charCount(const std::string& piece) {
  std::size_t count = 0;
  for (char c : piece) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

std::string ValueEcho::echo(std::string_view value) {
  std::vector<std::string> pieces;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < value.size();) {
    std::size_t used = 0;
    pieces.push_back(piece(value.substr(i), used));
    chars += charCount(pieces.back());
    i += used;
  }
  std::string echo;
  if (chars <= kMaxChars) {
    for (const auto& piece : pieces) echo += piece;
    return echo;
  }
  // An escape is never split, so the cut may fall a few characters short.
  static constexpr std::string_view kCut = "...";
  std::size_t kept = 0;
  for (const auto& piece : pieces) {
    const std::size_t count = charCount(piece);
    // This leaves 197 characters for the text: with 196 kept, a four-character \x1b no longer fits
    // and the result has 199.
    if (kept + count > kMaxChars - kCut.size()) break;
    echo += piece;
    kept += count;
  }
  return echo + std::string(kCut);
}

}  // namespace quorvane
