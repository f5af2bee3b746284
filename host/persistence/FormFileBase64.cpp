// Base64.
#include "host/persistence/FormFileBase64.h"

#include <array>

namespace host {
namespace {

// Converts bytes to base64 text and back, with one alphabet serving both directions: the table
// that decoding looks characters up in is built from it at compile time, so the two cannot drift
// apart. Encoding packs three bytes into 24 bits and writes them as four characters. Decoding
// reverses that group by group and returns nothing at the first group that breaks the rules.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeValues() {
  std::array<std::int8_t, 256> values{};
  // -1 marks a character outside the alphabet. "=" is one of them, so padding anywhere but in the
  // counted final places fails the lookup.
  for (auto& v : values) v = -1;
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return values;
}

constexpr std::array<std::int8_t, 256> kValues = MakeValues();

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[(n >> shift) & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 0) return text;
  // One leftover byte 0x4D gives n = 0x4D0000, whose top two sextets are 19 and 16, so the text is
  // "TQ==".
  std::uint32_t n = std::uint32_t{bytes[i]} << 16;
  if (rest == 2) n |= std::uint32_t{bytes[i + 1]} << 8;
  text += kAlphabet[(n >> 18) & 63];
  text += kAlphabet[(n >> 12) & 63];
  text += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
  text += '=';
  return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // The length is a multiple of four by now, so text that is not empty has a second last character
  // to look at.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const bool last = at + 4 == text.size();
    const std::size_t digits = last ? 4 - padding : 4;
    std::uint32_t n = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      std::int8_t v = 0;
      if (k < digits) {
        v = kValues[static_cast<unsigned char>(text[at + k])];
        if (v < 0) return std::nullopt;
      }
      n = (n << 6) | static_cast<std::uint32_t>(v);
    }
    // The bits below the last byte a padded group holds must be zero, so
    // each byte string has exactly one text.
    if (digits == 3 && (n & 0xFF) != 0) return std::nullopt;
    // "TR==" gives n = 0x4D1000, whose low 16 bits are not zero, so it is refused; "TQ==" gives
    // 0x4D0000 and passes.
    if (digits == 2 && (n & 0xFFFF) != 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(n >> 16));
    if (digits >= 3) bytes.push_back(static_cast<std::uint8_t>(n >> 8));
    if (digits == 4) bytes.push_back(static_cast<std::uint8_t>(n));
  }
  return bytes;
}

}  // namespace host
