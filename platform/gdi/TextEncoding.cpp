// Windows-1252, UTF-16 and UTF-8 decoding and encoding.
#include "platform/gdi/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace win::text {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes map to the C1
// controls of the same value, as the platform's conversion does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

template <class Char>
std::size_t LengthOf(const Char* text, int count) {
  if (!text || count == 0 || count < -1) return 0;
  if (count >= 0) return static_cast<std::size_t>(count);
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

unsigned char UnicodeToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return '?';
}

std::u32string FromCp1252(const char* text, int count) {
  const std::size_t n = LengthOf(text, count);
  std::u32string out(n, U'\0');
  for (std::size_t i = 0; i < n; ++i) out[i] = Cp1252ToUnicode(static_cast<unsigned char>(text[i]));
  return out;
}

std::u32string FromUtf16(const WCHAR* text, int count) {
  const std::size_t n = LengthOf(text, count);
  std::u32string out(n, U'\0');  // never more code points than units
  std::size_t k = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out[k++] = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      out[k++] = kReplacement;
    } else {
      out[k++] = u;
    }
  }
  out.resize(k);
  return out;
}

Utf16Text::Utf16Text(const WCHAR* text, int count) {
  const std::size_t n = LengthOf(text, count);
  if (n <= kSmall && std::none_of(text, text + n, [](WCHAR u) { return u >= 0xD800 && u <= 0xDFFF; })) {
    std::copy(text, text + n, buffer_);
    size_ = n;
    small_ = true;
    return;
  }
  large_ = FromUtf16(text, count);
}

std::u32string FromUtf8(std::string_view text) {
  std::u32string out(text.size(), U'\0');  // never more code points than bytes
  std::size_t k = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    if (b < 0x80) {
      out[k++] = b;
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      extra = 1, cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2, cp = b & 0x0F;
      if (b == 0xE0) lo = 0xA0;  // overlong
      if (b == 0xED) hi = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3, cp = b & 0x07;
      if (b == 0xF0) lo = 0x90;  // overlong
      if (b == 0xF4) hi = 0x8F;  // beyond U+10FFFF
    } else {
      out[k++] = kReplacement;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      const unsigned char c = j < n ? s[j] : 0;
      const bool inRange = k == 0 ? (c >= lo && c <= hi) : IsContinuation(c);
      if (j >= n || !inRange) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    out[k++] = ok ? cp : kReplacement;
    i = j;  // a broken sequence resumes at the byte that broke it
  }
  out.resize(k);
  return out;
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::u16string ToUtf16(std::u32string_view text) {
  std::u16string out(2 * text.size(), u'\0');  // at most two units a code point
  std::size_t k = 0;
  for (char32_t cp : text) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x10000) {
      out[k++] = static_cast<char16_t>(cp);
    } else {
      cp -= 0x10000;
      out[k++] = static_cast<char16_t>(0xD800 + (cp >> 10));
      out[k++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
  }
  out.resize(k);
  return out;
}

std::string ToCp1252(std::u32string_view text) {
  std::string out(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(UnicodeToCp1252(text[i]));
  return out;
}

}  // namespace win::text
