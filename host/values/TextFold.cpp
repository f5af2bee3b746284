// Case folding over UTF-8.
#include "host/values/TextFold.h"

namespace host {
namespace {

// Latin Extended-A pairs each capital with the small letter after it; the
// capital sits on even code points in some runs and on odd ones in others.
char32_t FoldLatinExtendedA(char32_t c) {
  if (c == 0x130) return U'i';  // capital I with dot above
  if (c == 0x178) return 0xFF;  // capital Y with diaeresis pairs with Latin-1's small one
  const bool capitalOnEven = (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool capitalOnOdd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (capitalOnEven && c % 2 == 0) return c + 1;
  if (capitalOnOdd && c % 2 == 1) return c + 1;
  return c;
}

char32_t FoldCodePoint(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;   // Latin-1 capitals
  if (c >= 0x100 && c <= 0x17F) return FoldLatinExtendedA(c);
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20; // Greek capitals
  if (c == 0x386) return 0x3AC;                                // Greek capitals with tonos
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;               // Cyrillic capitals
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;               // Cyrillic capitals with marks
  return c;
}

// Reads one code point at text[i]; a byte that does not start a well-formed
// sequence is returned as itself with length 1 (and then never folds).
char32_t Decode(std::string_view text, size_t i, size_t& length) {
  const auto b = static_cast<unsigned char>(text[i]);
  int extra = 0;
  char32_t c = b;
  if (b >= 0xC2 && b <= 0xDF) { extra = 1; c = b & 0x1F; }
  else if (b >= 0xE0 && b <= 0xEF) { extra = 2; c = b & 0x0F; }
  else if (b >= 0xF0 && b <= 0xF4) { extra = 3; c = b & 0x07; }
  if (extra == 0 || i + static_cast<size_t>(extra) >= text.size()) {
    length = 1;
    // ASCII is itself; a stray or cut-off byte maps above the code points so
    // it never folds and never equals a real character.
    return b < 0x80 ? c : 0x110000 + b;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto t = static_cast<unsigned char>(text[i + k]);
    if ((t & 0xC0) != 0x80) {
      length = 1;
      return 0x110000 + b;
    }
    c = (c << 6) | (t & 0x3F);
  }
  length = static_cast<size_t>(extra) + 1;
  return c;
}

void Encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string FoldCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const char32_t c = Decode(text, i, length);
    if (c >= 0x110000) {
      out += text[i];  // not UTF-8: the byte stays as it is
    } else {
      const char32_t folded = FoldCodePoint(c);
      if (folded == c) out.append(text.substr(i, length)); else Encode(folded, out);
    }
    i += length;
  }
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

int CompareNoCase(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    size_t la = 1, lb = 1;
    const char32_t ca = FoldCodePoint(Decode(a, i, la));
    const char32_t cb = FoldCodePoint(Decode(b, j, lb));
    if (ca != cb) return ca < cb ? -1 : 1;
    i += la;
    j += lb;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace host
