// The bidirectional reordering of a line.
//
// Implementation notes: characters are classed by code-point ranges (the
// strong left-to-right letters of every other script fall to the default
// class). The weak types are resolved as the algorithm does for one level
// run whose ends take the paragraph's direction: combining marks follow
// the character before them, European digits after Arabic letters become
// Arabic numbers, a single separator between two numbers joins them, a
// currency or percent sign next to a European number is part of it, and
// European digits after a left-to-right letter are left-to-right. Neutrals
// between two runs of one direction take it, others the paragraph's.
// Tabs, and spaces before a tab or at the end of the line, keep the
// paragraph's level. Runs are then reversed from the highest level down to
// the lowest odd one.
#include "platform/gdi/TextBidi.h"

#include <algorithm>
#include <array>
#include <utility>

namespace win::text {

namespace {

enum class Bc : unsigned char { L, R, AL, EN, AN, ES, ET, CS, NSM, S, WS, ON };

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

Bc AsciiClass(char32_t c) {
  if (In(c, 'A', 'Z') || In(c, 'a', 'z')) return Bc::L;
  if (In(c, '0', '9')) return Bc::EN;
  switch (c) {
    case '+': case '-': return Bc::ES;
    case '#': case '$': case '%': return Bc::ET;
    case ',': case '.': case '/': case ':': return Bc::CS;
    case '\t': case '\v': case '\r': case '\n': case 0x1C: case 0x1D: case 0x1E: case 0x1F: return Bc::S;
    case ' ': case '\f': return Bc::WS;
    default: return Bc::ON;
  }
}

Bc Latin1Class(char32_t c) {
  if (c == 0xA0) return Bc::CS;
  if (In(c, 0xA2, 0xA5) || c == 0xB0 || c == 0xB1) return Bc::ET;
  if (c == 0xB2 || c == 0xB3 || c == 0xB9) return Bc::EN;
  if (c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7)) return Bc::L;
  return Bc::ON;
}

bool HebrewMark(char32_t c) {
  return In(c, 0x0591, 0x05BD) || c == 0x05BF || c == 0x05C1 || c == 0x05C2 || c == 0x05C4 || c == 0x05C5 ||
         c == 0x05C7;
}

bool ArabicMark(char32_t c) {
  return In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06DC) || In(c, 0x06DF, 0x06E4) ||
         In(c, 0x06E7, 0x06E8) || In(c, 0x06EA, 0x06ED);
}

Bc ArabicClass(char32_t c) {
  if (In(c, 0x0600, 0x0605) || In(c, 0x0660, 0x0669) || c == 0x066B || c == 0x066C) return Bc::AN;
  if (In(c, 0x06F0, 0x06F9)) return Bc::EN;
  if (ArabicMark(c)) return Bc::NSM;
  return Bc::AL;
}

Bc GeneralClass(char32_t c) {
  if (In(c, 0x2000, 0x200A) || c == 0x2028 || c == 0x3000) return Bc::WS;
  if (c == 0x200E) return Bc::L;  // left-to-right mark
  if (c == 0x200F) return Bc::R;  // right-to-left mark
  if (c == 0x2029) return Bc::S;
  if (c == 0x202F) return Bc::CS;
  if (In(c, 0x2030, 0x2034) || In(c, 0x20A0, 0x20CF)) return Bc::ET;
  if (c == 0x2212) return Bc::ES;
  if (In(c, 0x2010, 0x2BFF) || In(c, 0xFE50, 0xFE6F) || c == 0xFEFF || c == 0xFFFD) return Bc::ON;
  if (c == 0xFB1E) return Bc::NSM;
  if (In(c, 0xFB1D, 0xFB4F) || In(c, 0x10800, 0x10FFF) || In(c, 0x1E800, 0x1EFFF)) return Bc::R;
  if (In(c, 0xFB50, 0xFDFF) || In(c, 0xFE70, 0xFEFE)) return Bc::AL;
  return Bc::L;
}

Bc ClassOf(char32_t c) {
  if (c < 0x80) return AsciiClass(c);
  if (c < 0xA0) return Bc::ON;  // C1 controls
  if (c < 0x100) return Latin1Class(c);
  if (In(c, 0x0300, 0x036F)) return Bc::NSM;
  if (In(c, 0x0590, 0x05FF)) return HebrewMark(c) ? Bc::NSM : Bc::R;
  if (In(c, 0x0600, 0x06FF)) return ArabicClass(c);
  if (In(c, 0x0700, 0x08FF)) return In(c, 0x07C0, 0x085F) ? Bc::R : Bc::AL;
  return GeneralClass(c);
}

bool Neutral(Bc t) { return t == Bc::S || t == Bc::WS || t == Bc::ON; }
bool IsStrongRtl(Bc t) { return t == Bc::R || t == Bc::AL; }

// The weak rules, in place.
void ResolveWeak(std::vector<Bc>& t, Bc sos) {
  const std::size_t n = t.size();
  Bc prev = sos;
  for (Bc& x : t) {  // marks take the class before them
    if (x == Bc::NSM) x = prev;
    prev = x;
  }
  Bc strong = sos;
  for (Bc& x : t) {  // digits after Arabic letters are Arabic numbers
    if (x == Bc::L || x == Bc::R || x == Bc::AL) strong = x;
    if (x == Bc::EN && strong == Bc::AL) x = Bc::AN;
  }
  for (Bc& x : t) {
    if (x == Bc::AL) x = Bc::R;
  }
  for (std::size_t i = 1; i + 1 < n; ++i) {  // one separator between two numbers of a kind
    const bool between = t[i - 1] == t[i + 1] && (t[i - 1] == Bc::EN || t[i - 1] == Bc::AN);
    if (between && (t[i] == Bc::CS || (t[i] == Bc::ES && t[i - 1] == Bc::EN))) t[i] = t[i - 1];
  }
  for (std::size_t i = 0; i < n;) {  // signs next to a European number
    if (t[i] != Bc::ET) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < n && t[j] == Bc::ET) ++j;
    if ((i > 0 && t[i - 1] == Bc::EN) || (j < n && t[j] == Bc::EN)) std::fill(t.begin() + i, t.begin() + j, Bc::EN);
    i = j;
  }
  for (Bc& x : t) {
    if (x == Bc::ES || x == Bc::ET || x == Bc::CS) x = Bc::ON;
  }
  strong = sos;
  for (Bc& x : t) {  // European numbers in left-to-right text
    if (x == Bc::L || x == Bc::R) strong = x;
    if (x == Bc::EN && strong == Bc::L) x = Bc::L;
  }
}

// Neutrals take the direction around them when both sides agree, else the
// paragraph's, which is also the direction beyond either end.
void ResolveNeutral(std::vector<Bc>& t, Bc paragraph) {
  const auto direction = [](Bc x) { return x == Bc::L ? Bc::L : Bc::R; };  // numbers count as right to left
  const std::size_t n = t.size();
  for (std::size_t i = 0; i < n;) {
    if (!Neutral(t[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < n && Neutral(t[j])) ++j;
    const Bc before = i == 0 ? paragraph : direction(t[i - 1]);
    const Bc after = j == n ? paragraph : direction(t[j]);
    std::fill(t.begin() + i, t.begin() + j, before == after ? before : paragraph);
    i = j;
  }
}

std::vector<unsigned char> Levels(const std::vector<Bc>& t, unsigned char base) {
  std::vector<unsigned char> levels(t.size(), base);
  for (std::size_t i = 0; i < t.size(); ++i) {
    const Bc x = t[i];
    if (base % 2 == 0) {
      levels[i] = static_cast<unsigned char>(base + (x == Bc::R ? 1 : (x == Bc::AN || x == Bc::EN) ? 2 : 0));
    } else {
      levels[i] = static_cast<unsigned char>(base + (x == Bc::L || x == Bc::AN || x == Bc::EN ? 1 : 0));
    }
  }
  return levels;
}

// Tabs, and white space before a tab or the end, go back to the base level.
void ResetSeparators(const std::vector<Bc>& original, std::vector<unsigned char>& levels, unsigned char base) {
  bool trailing = true;
  for (std::size_t i = original.size(); i-- > 0;) {
    const Bc x = original[i];
    if (x == Bc::S) {
      levels[i] = base;
      trailing = true;
    } else if (x == Bc::WS && trailing) {
      levels[i] = base;
    } else {
      trailing = false;
    }
  }
}

std::vector<std::size_t> Reversed(const std::vector<unsigned char>& levels) {
  std::vector<std::size_t> order(levels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const unsigned char highest = *std::max_element(levels.begin(), levels.end());
  unsigned char lowestOdd = 255;
  for (unsigned char l : levels) {
    if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
  }
  if (lowestOdd == 255) lowestOdd = static_cast<unsigned char>(highest + 1);
  for (int level = highest; level >= lowestOdd; --level) {
    for (std::size_t i = 0; i < order.size();) {
      if (levels[order[i]] < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < order.size() && levels[order[j]] >= level) ++j;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  return order;
}

}  // namespace

BidiOrder ResolveBidi(std::u32string_view text, bool rightToLeftReading) {
  BidiOrder out;
  // Below U+0590 no character is right to left, so most lines are settled
  // by a comparison a character.
  const bool anyRtl = std::any_of(text.begin(), text.end(),
                                  [](char32_t c) { return c >= 0x0590 && IsStrongRtl(ClassOf(c)); });
  if (text.empty() || (!anyRtl && !rightToLeftReading)) return out;  // shown as stored
  std::vector<Bc> types(text.size());
  std::transform(text.begin(), text.end(), types.begin(), ClassOf);
  const std::vector<Bc> original = types;
  const unsigned char base = rightToLeftReading ? 1 : 0;
  const Bc sos = rightToLeftReading ? Bc::R : Bc::L;
  ResolveWeak(types, sos);
  ResolveNeutral(types, sos);
  std::vector<unsigned char> levels = Levels(types, base);
  ResetSeparators(original, levels, base);
  out.order = Reversed(levels);
  out.rightToLeft.resize(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) out.rightToLeft[i] = levels[i] % 2 == 1;
  return out;
}

char32_t Mirrored(char32_t cp) {
  static constexpr std::array<std::pair<char32_t, char32_t>, 12> kPairs = {{
      {U'(', U')'}, {U'<', U'>'}, {U'[', U']'}, {U'{', U'}'}, {0xAB, 0xBB}, {0x2039, 0x203A},
      {0x2045, 0x2046}, {0x207D, 0x207E}, {0x208D, 0x208E}, {0x2264, 0x2265}, {0x3008, 0x3009}, {0x300A, 0x300B},
  }};
  for (const auto& [a, b] : kPairs) {
    if (cp == a) return b;
    if (cp == b) return a;
  }
  return cp;
}

std::u32string InDisplayOrder(std::u32string_view text, const BidiOrder& bidi) {
  if (bidi.order.empty()) return std::u32string(text);
  std::u32string out(text.size(), U'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t from = bidi.order[i];
    out[i] = bidi.rightToLeft[from] ? Mirrored(text[from]) : text[from];
  }
  return out;
}

}  // namespace win::text
