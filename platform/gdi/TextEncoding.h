// Character encodings of the text calls: Windows-1252 bytes (the narrow
// calls), UTF-16 (the wide calls) and UTF-8 (the library's own strings),
// all decoded to code points. Undecodable input becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "platform/Types.h"

namespace win::text {

constexpr char32_t kReplacement = 0xFFFD;

char32_t Cp1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a code point, or '?' when it has none.
unsigned char UnicodeToCp1252(char32_t cp);

// A count of -1 stops at the first NUL; other negative counts give nothing.
std::u32string FromCp1252(const char* text, int count);
// Unpaired surrogates become U+FFFD.
std::u32string FromUtf16(const WCHAR* text, int count);
// Malformed, overlong, surrogate and out-of-range sequences become U+FFFD
// (one per maximal invalid subsequence).
std::u32string FromUtf8(std::string_view text);

// UTF-16 decoded as FromUtf16 decodes it; a short text without surrogates
// (a caption) is widened into the object itself, without allocating.
class Utf16Text {
 public:
  Utf16Text(const WCHAR* text, int count);
  std::u32string_view View() const { return small_ ? std::u32string_view(buffer_, size_) : std::u32string_view(large_); }
  operator std::u32string_view() const { return View(); }

 private:
  static constexpr std::size_t kSmall = 64;
  char32_t buffer_[kSmall];
  std::size_t size_ = 0;
  bool small_ = false;
  std::u32string large_;
};

std::string ToUtf8(std::u32string_view text);
std::u16string ToUtf16(std::u32string_view text);
std::string ToCp1252(std::u32string_view text);

}  // namespace win::text
