// DrawText's layout.
//
// Implementation notes: a paragraph ends at CR, LF or CR LF (never within a
// one-line format); a line break at the very end adds no empty line. Word
// wrapping breaks after the last space that fits and drops the spaces at the
// break; a word longer than the line is broken at the character that does
// not fit (or, with an ellipsis format or when measuring, kept whole; with
// DT_EDITCONTROL it is broken all the same). A tab
// reaches the next stop from the start of its own line. An ellipsis is
// three full stops.
#include "platform/user/DrawTextLayout.h"

#include <algorithm>

namespace win::text {

namespace {

constexpr char32_t kEllipsisDot = U'.';

// The distance between tab stops; 0 when tabs are not expanded.
long long TabWidth(FontFace& face, const LayoutRequest& req) {
  if ((req.format & DT_EXPANDTABS) == 0) return 0;
  return std::max(1LL, static_cast<long long>(req.tabChars) * face.Metrics().aveCharWidth);
}

// One paragraph: prefixes resolved, tabs given their stops.
LaidLine Prepare(FontFace& face, std::u32string_view raw, const LayoutRequest& req) {
  LaidLine line;
  const bool prefixes = (req.format & DT_NOPREFIX) == 0;
  const long long tabWidth = TabWidth(face, req);
  const bool tabs = tabWidth > 0;
  line.text.reserve(raw.size());
  line.advances.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    char32_t c = raw[i];
    if (prefixes && c == U'&') {
      if (i + 1 >= raw.size()) break;  // a trailing "&" shows nothing
      ++i;
      c = raw[i];
      if (c != U'&') line.marks.push_back(line.text.size());
    }
    int advance = 0;
    if (tabs && c == U'\t') {
      advance = static_cast<int>(tabWidth - line.width % tabWidth);
    } else {
      advance = face.Advance(c);
    }
    line.text.push_back(c);
    line.advances.push_back(advance);
    line.width += advance;
  }
  return line;
}

LaidLine Slice(const LaidLine& from, std::size_t begin, std::size_t end) {
  LaidLine out;
  out.text = from.text.substr(begin, end - begin);
  out.advances.assign(from.advances.begin() + begin, from.advances.begin() + end);
  for (int a : out.advances) out.width += a;
  for (std::size_t m : from.marks) {
    if (m >= begin && m < end) out.marks.push_back(m - begin);
  }
  return out;
}

void Append(LaidLine& to, const LaidLine& tail) {
  for (std::size_t m : tail.marks) to.marks.push_back(m + to.text.size());
  to.text += tail.text;
  to.advances.insert(to.advances.end(), tail.advances.begin(), tail.advances.end());
  to.width += tail.width;
}

LaidLine Dots(FontFace& face) {
  LaidLine dots;
  const int a = face.Advance(kEllipsisDot);
  dots.text = U"...";
  dots.advances = {a, a, a};
  dots.width = 3LL * a;
  return dots;
}

// The advance of character j on a line that is `w` wide so far: a tab
// reaches the next stop from the start of its own line (tabWidth 0: tabs
// are not expanded).
long long AdvanceOnLine(const LaidLine& para, std::size_t j, long long w, long long tabWidth) {
  if (tabWidth > 0 && para.text[j] == U'\t') return tabWidth - w % tabWidth;
  return para.advances[j];
}

// Tabs of a wrapped line measured again from the line's own start.
void Retab(LaidLine& line, long long tabWidth) {
  if (tabWidth <= 0) return;
  line.width = 0;
  for (std::size_t j = 0; j < line.text.size(); ++j) {
    line.advances[j] = static_cast<int>(AdvanceOnLine(line, j, line.width, tabWidth));
    line.width += line.advances[j];
  }
}

void Wrap(const LaidLine& para, long long width, bool keepLongWords, long long tabWidth, std::vector<LaidLine>& out) {
  const std::size_t n = para.text.size();
  const auto& t = para.text;
  std::size_t i = 0;
  if (n == 0) out.push_back(para);
  while (i < n) {
    const std::size_t start = i;
    std::size_t j = start, lastBreak = std::u32string::npos;
    long long w = 0;
    for (; j < n; ++j) {
      if (t[j] == U' ' && j > start && t[j - 1] != U' ') lastBreak = j;
      const long long advance = AdvanceOnLine(para, j, w, tabWidth);
      if (j > start && w + advance > width) break;
      w += advance;
    }
    std::size_t end = n;
    if (j < n) {
      if (lastBreak != std::u32string::npos) {
        end = lastBreak;
      } else if (keepLongWords) {
        end = t.find(U' ', j);
        if (end == std::u32string::npos) end = n;
      } else {
        end = j;
      }
    }
    std::size_t trimmed = end;
    while (trimmed > start && t[trimmed - 1] == U' ') --trimmed;
    out.push_back(Slice(para, start, trimmed));
    if (start > 0) Retab(out.back(), tabWidth);
    i = end;
    while (i < n && t[i] == U' ') ++i;
  }
}

// Longest prefix [0, k) with prefix width + extra <= width.
std::size_t FittingPrefix(const std::vector<long long>& pre, long long extra, long long width) {
  const auto it = std::upper_bound(pre.begin(), pre.end(), width - extra);
  return it == pre.begin() ? 0 : static_cast<std::size_t>(it - pre.begin() - 1);
}

LaidLine Shorten(FontFace& face, const LaidLine& line, long long width, UINT format) {
  const LaidLine dots = Dots(face);
  const std::size_t n = line.text.size();
  std::vector<long long> pre(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) pre[i + 1] = pre[i] + line.advances[i];
  auto endEllipsis = [&](const LaidLine& l, const std::vector<long long>& p) {
    LaidLine out = Slice(l, 0, FittingPrefix(p, dots.width, width));
    Append(out, dots);
    return out;
  };
  if (format & DT_PATH_ELLIPSIS) {
    const std::size_t sep = line.text.find_last_of(U"\\/");
    if (sep != std::u32string::npos) {
      const long long tail = pre[n] - pre[sep];
      const std::size_t k = FittingPrefix(std::vector<long long>(pre.begin(), pre.begin() + sep + 1), dots.width + tail, width);
      LaidLine out = Slice(line, 0, k);
      Append(out, dots);
      Append(out, Slice(line, sep, n));
      if (out.width <= width) return out;
      LaidLine rest = dots;
      Append(rest, Slice(line, sep, n));
      std::vector<long long> p(rest.text.size() + 1, 0);
      for (std::size_t i = 0; i < rest.text.size(); ++i) p[i + 1] = p[i] + rest.advances[i];
      return endEllipsis(rest, p);
    }
    // No path separator: the middle gives way, the ends stay.
    for (std::size_t keep = n; keep-- > 0;) {
      const std::size_t a = (keep + 1) / 2, b = keep / 2;
      if (pre[a] + dots.width + (pre[n] - pre[n - b]) <= width || keep == 0) {
        LaidLine out = Slice(line, 0, a);
        Append(out, dots);
        Append(out, Slice(line, n - b, n));
        return out;
      }
    }
  }
  if (format & DT_WORD_ELLIPSIS) {
    for (std::size_t p = n; p-- > 1;) {
      if (line.text[p] == U' ' && line.text[p - 1] != U' ' && pre[p] + dots.width <= width) {
        LaidLine out = Slice(line, 0, p);
        Append(out, dots);
        return out;
      }
    }
  }
  return endEllipsis(line, pre);
}

}  // namespace

std::vector<LaidLine> LayOutText(FontFace& face, std::u32string_view text, const LayoutRequest& req) {
  const bool single = (req.format & DT_SINGLELINE) != 0;
  const bool wrap = !single && (req.format & DT_WORDBREAK) != 0;
  const bool measuring = (req.format & DT_CALCRECT) != 0;
  const UINT ellipses = req.format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS);
  const bool keepLongWords = (measuring || ellipses != 0) && (req.format & DT_EDITCONTROL) == 0;
  std::vector<LaidLine> lines;
  if (single && text.empty()) lines.emplace_back();
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = single ? text.size() : text.find_first_of(U"\r\n", i);
    if (end == std::u32string_view::npos) end = text.size();
    const LaidLine para = Prepare(face, text.substr(i, end - i), req);
    if (wrap) {
      Wrap(para, req.width, keepLongWords, TabWidth(face, req), lines);
    } else {
      lines.push_back(para);
    }
    i = end;
    if (i < text.size()) {
      if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;  // CR LF is one break
      ++i;
    }
  }
  if (!measuring && ellipses != 0) {
    for (LaidLine& line : lines) {
      if (line.width > req.width) {
        line = Shorten(face, line, req.width, ellipses);
        line.shortened = true;
      }
    }
  }
  return lines;
}

std::u32string SourceOf(const LaidLine& line, bool prefixes) {
  std::u32string out;
  out.reserve(line.text.size() + line.marks.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    const bool marked = prefixes && next < line.marks.size() && line.marks[next] == i;
    if (marked) ++next;
    if (marked || (prefixes && line.text[i] == U'&')) out.push_back(U'&');
    out.push_back(line.text[i]);
  }
  return out;
}

}  // namespace win::text
