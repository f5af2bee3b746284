// DrawText: measuring, wrapping, line breaks, alignment, prefixes, the
// ellipsis kinds, clipping, DrawTextEx's parameters and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Text.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/user/DrawText.h"
#include "platform/user/DrawTextLayout.h"
#include "tests/platform/gdi/TextFixture.h"
#include "tests/support/PixelGrid.h"

namespace win {
namespace {

using zarvel::test::FindInk;
using zarvel::test::InkBox;
using zarvel::test::PixelGrid;
using zarvel::test::PrepareForText;
using zarvel::test::ScopedFont;

constexpr COLORREF kWhite = RGB(255, 255, 255);

class DrawTextTest : public ::testing::Test {
 protected:
  DrawTextTest() : grid_(200, 120), font_(grid_.dc(), -11, "MS Sans Serif") {
    PrepareForText(grid_);
    GetTextMetricsA(dc(), &tm_);
  }
  HDC dc() const { return grid_.dc(); }
  int Width(const char* text) {
    SIZE s{};
    GetTextExtentPoint32A(dc(), text, static_cast<int>(std::char_traits<char>::length(text)), &s);
    return s.cx;
  }
  std::vector<text::LaidLine> Lines(const char* s, UINT format, long long width) {
    LOGFONTA lf;
    auto face = text::FaceOfSelected(GetCurrentObject(dc(), OBJ_FONT), &lf);
    text::LayoutRequest req;
    req.format = format;
    req.width = width;
    return text::LayOutText(*face, text::FromCp1252(s, -1), req);
  }
  std::string Shown(const char* s, UINT format, long long width) {
    std::string out;
    for (const auto& l : Lines(s, format, width)) out += (out.empty() ? "" : "|") + text::ToCp1252(l.text);
    return out;
  }

  PixelGrid grid_;
  ScopedFont font_;
  TEXTMETRICA tm_{};
};

TEST_F(DrawTextTest, CalcRectOfWrappedTextIn60Pixels) {
  const char* text = "Save all the changes now";
  RECT r{10, 5, 70, 5};
  const int h = DrawTextA(dc(), text, -1, &r, DT_WORDBREAK | DT_CALCRECT | DT_CENTER);
  const auto lines = Lines(text, DT_WORDBREAK, 60);
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(h, tm_.tmHeight * static_cast<int>(lines.size()));
  EXPECT_EQ(r.bottom, 5 + h);
  long long widest = 0;
  for (const auto& l : lines) {
    EXPECT_LE(l.width, 60);
    widest = std::max(widest, l.width);
  }
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.right, 10 + widest);
  EXPECT_EQ(FindInk(grid_, kWhite).count, 0);  // measuring draws nothing
  // Drawing into the measured box lays out the same lines, all inside it.
  EXPECT_EQ(DrawTextA(dc(), text, -1, &r, DT_WORDBREAK | DT_CENTER), h);
  const InkBox ink = FindInk(grid_, kWhite);
  EXPECT_GE(ink.left, r.left);
  EXPECT_LE(ink.right, r.right);
  EXPECT_LE(ink.bottom, r.bottom);
}

TEST_F(DrawTextTest, CalcRectOfOneLineAndOfLineBreaks) {
  RECT r{3, 4, 3, 4};
  EXPECT_EQ(DrawTextA(dc(), "Save changes", -1, &r, DT_SINGLELINE | DT_CALCRECT), tm_.tmHeight);
  EXPECT_EQ(r, (RECT{3, 4, 3 + Width("Save changes"), 4 + tm_.tmHeight}));
  // CR, LF and CR LF each end a line; the widest line sets the width.
  r = RECT{0, 0, 0, 0};
  EXPECT_EQ(DrawTextA(dc(), "ab\r\nwide line\ncd\ref", -1, &r, DT_CALCRECT), 4 * tm_.tmHeight);
  EXPECT_EQ(r.right, Width("wide line"));
  // In one-line mode they do not break.
  r = RECT{0, 0, 0, 0};
  EXPECT_EQ(DrawTextA(dc(), "ab\ncd", -1, &r, DT_CALCRECT | DT_SINGLELINE), tm_.tmHeight);
  // External leading only when asked.
  r = RECT{0, 0, 0, 0};
  EXPECT_EQ(DrawTextA(dc(), "a\nb", -1, &r, DT_CALCRECT | DT_EXTERNALLEADING), 2 * (tm_.tmHeight + tm_.tmExternalLeading));
}

// Measuring at the edges: empty texts, no characters, the bottom.
TEST_F(DrawTextTest, MeasuringEdgeCases) {
  struct Case {
    const char* what;
    const char* text;
    int count;
    UINT format;
    RECT in;
    int result;
    RECT out;
  };
  const int h = tm_.tmHeight, w = Width("text");
  const Case cases[] = {
      {"an empty caption still measures one line", "", -1, DT_CALCRECT | DT_SINGLELINE, {0, 0, 0, 0}, h, {0, 0, 0, h}},
      {"an empty text of lines measures none", "", -1, DT_CALCRECT, {10, 10, 100, 100}, 0, {10, 10, 10, 10}},
      {"no characters leave the rectangle alone", "text", 0, DT_CALCRECT, {10, 10, 100, 100}, 0, {10, 10, 100, 100}},
      {"measured for the bottom the result is 1", "text", -1, DT_CALCRECT | DT_BOTTOM | DT_SINGLELINE,
       {5, 5, 200, 50}, 1, {5, 5, 5 + w, 5 + h}},
      {"in either line mode", "text", -1, DT_CALCRECT | DT_BOTTOM, {5, 5, 200, 50}, 1, {5, 5, 5 + w, 5 + h}},
      {"centred, the height as usual", "text", -1, DT_CALCRECT | DT_VCENTER | DT_SINGLELINE, {5, 5, 200, 50}, h,
       {5, 5, 5 + w, 5 + h}},
  };
  for (const Case& c : cases) {
    RECT r = c.in;
    EXPECT_EQ(DrawTextA(dc(), c.text, c.count, &r, c.format), c.result) << c.what;
    EXPECT_EQ(r, c.out) << c.what;
  }
  EXPECT_EQ(FindInk(grid_, kWhite).count, 0);
  // Drawn, an empty caption in one-line mode is one line high too.
  RECT box{0, 0, 100, 40};
  EXPECT_EQ(DrawTextW(dc(), u"", -1, &box, DT_SINGLELINE), h);
}

TEST_F(DrawTextTest, CountMinusOneStopsAtTheNul) {
  RECT r{0, 0, 0, 0};
  DrawTextA(dc(), "ab\0cd", -1, &r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(r.right, Width("ab"));
  r = RECT{0, 0, 0, 0};
  DrawTextA(dc(), "ab\0cd", 5, &r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_GT(r.right, Width("abcd"));  // with a count, the NUL is a character
}

TEST_F(DrawTextTest, WordBreaking) {
  const int w = Width("Save all changes") - 1;
  EXPECT_EQ(Shown("Save all changes", DT_WORDBREAK, w), "Save all|changes");
  EXPECT_EQ(Shown("Save   all", DT_WORDBREAK, Width("Save")), "Save|all");  // spaces at a break go
  // A word longer than the line is broken where it must be...
  const std::string broken = Shown("Supercalifragilistic", DT_WORDBREAK, Width("Super"));
  EXPECT_EQ(broken.substr(0, 6), "Super|");
  // ...but measuring keeps it whole and widens the box instead.
  RECT r{0, 0, Width("Super"), 0};
  DrawTextA(dc(), "Supercalifragilistic", -1, &r, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(r.right, Width("Supercalifragilistic"));
  EXPECT_EQ(r.bottom, tm_.tmHeight);
  // As an edit control does, DT_EDITCONTROL breaks it, measured or drawn.
  for (UINT measure : {0u, DT_CALCRECT}) {
    EXPECT_EQ(Shown("Supercalifragilistic", DT_WORDBREAK | DT_EDITCONTROL | measure, Width("Super")).substr(0, 6),
              "Super|");
  }
  r = RECT{0, 0, Width("Super"), 0};
  const int h = DrawTextA(dc(), "Supercalifragilistic", -1, &r, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT);
  EXPECT_LE(r.right, Width("Super"));
  EXPECT_GT(h, tm_.tmHeight);
  EXPECT_EQ(r.bottom, h);
}

TEST_F(DrawTextTest, EllipsisKinds) {
  const long long fit = Width("Hello W") + Width("...");
  EXPECT_EQ(Shown("Hello World", DT_SINGLELINE | DT_END_ELLIPSIS, fit), "Hello W...");
  EXPECT_EQ(Shown("Hello World", DT_SINGLELINE | DT_WORD_ELLIPSIS, fit), "Hello...");
  EXPECT_EQ(Shown("Hello World", DT_SINGLELINE | DT_END_ELLIPSIS, Width("Hello World")), "Hello World");
  EXPECT_EQ(Shown("Hello World", DT_SINGLELINE | DT_END_ELLIPSIS, 2), "...");
  // The path keeps its last part and gives way before it.
  const long long path = Width("C:\\Pr") + Width("...") + Width("\\readme.txt");
  EXPECT_EQ(Shown("C:\\Program Files\\readme.txt", DT_SINGLELINE | DT_PATH_ELLIPSIS, path), "C:\\Pr...\\readme.txt");
  // Without a separator the middle gives way.
  const std::string middle = Shown("abcdefghijklmnop", DT_SINGLELINE | DT_PATH_ELLIPSIS, Width("abcd...mnop"));
  EXPECT_EQ(middle.front(), 'a');
  EXPECT_EQ(middle.back(), 'p');
  EXPECT_NE(middle.find("..."), std::string::npos);
  // Drawn, an ellipsised caption stays inside its box.
  RECT box{10, 10, 10 + static_cast<LONG>(fit), 30};
  DrawTextA(dc(), "Hello World", -1, &box, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
  const InkBox ink = FindInk(grid_, kWhite);
  EXPECT_GE(ink.left, box.left);
  EXPECT_LE(ink.right, box.right);
}

// DT_MODIFYSTRING writes a shortened line back as it shows, in the
// caller's buffer (which has room for four more characters).
TEST_F(DrawTextTest, ModifyStringWritesTheShortenedTextBack) {
  const LONG box = Width("Ellipsis...");
  struct Case {
    const char* what;
    const char* text;
    UINT format;
    const char* shown;  // the box is as wide as this
    const char* after;
  };
  const Case cases[] = {
      {"end ellipsis", "Ellipsis truncation", DT_END_ELLIPSIS | DT_MODIFYSTRING, "Ellipsis...", "Ellipsis..."},
      {"the access key stays marked", "&Ellipsis truncation", DT_END_ELLIPSIS | DT_MODIFYSTRING, "Ellipsis...",
       "&Ellipsis..."},
      {"a literal ampersand stays doubled", "E&&llipsis truncation", DT_END_ELLIPSIS | DT_MODIFYSTRING,
       "E&llipsis...", "E&&llipsis..."},
      {"a text that fits is kept", "Ellipsis", DT_END_ELLIPSIS | DT_MODIFYSTRING, "Ellipsis...", "Ellipsis"},
      {"without the flag the text is kept", "Ellipsis truncation", DT_END_ELLIPSIS, "Ellipsis...",
       "Ellipsis truncation"},
      {"measuring shortens nothing", "Ellipsis truncation", DT_END_ELLIPSIS | DT_MODIFYSTRING | DT_CALCRECT,
       "Ellipsis...", "Ellipsis truncation"},
      {"a word ellipsis does not modify", "Ellipsis truncation", DT_WORD_ELLIPSIS | DT_MODIFYSTRING, "Ellipsis...",
       "Ellipsis truncation"},
  };
  for (const Case& c : cases) {
    // Exactly the documented room, so that writing past it is caught.
    std::vector<char> buffer(std::strlen(c.text) + 5, '\x7F');
    std::memcpy(buffer.data(), c.text, std::strlen(c.text) + 1);
    RECT r{0, 0, Width(c.shown), 20};
    EXPECT_EQ(DrawTextA(dc(), buffer.data(), -1, &r, c.format | DT_SINGLELINE), tm_.tmHeight) << c.what;
    EXPECT_STREQ(buffer.data(), c.after) << c.what;
  }
  // The wide call alike; a counted text is ended with a NUL where it fits.
  std::u16string wide = u"Ellipsis truncation....";
  RECT r{0, 0, box, 20};
  DrawTextW(dc(), wide.data(), 19, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  EXPECT_EQ(std::u16string(wide.c_str()), u"Ellipsis...");
  // A path keeps its last part.
  char path[64] = "C:\\Program Files\\readme.txt";
  const LONG pathBox = Width("C:\\Pr") + Width("...") + Width("\\readme.txt");
  r = RECT{0, 0, pathBox, 20};
  DrawTextA(dc(), path, -1, &r, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_MODIFYSTRING);
  EXPECT_STREQ(path, "C:\\Pr...\\readme.txt");
}

TEST_F(DrawTextTest, PrefixUnderlinesTheRightCharacter) {
  EXPECT_EQ(Shown("&File", 0, 1000), "File");
  EXPECT_EQ(Lines("&File", 0, 1000)[0].marks, (std::vector<std::size_t>{0}));
  EXPECT_EQ(Shown("a&&b", 0, 1000), "a&b");
  EXPECT_TRUE(Lines("a&&b", 0, 1000)[0].marks.empty());
  EXPECT_EQ(Shown("ab&", 0, 1000), "ab");
  EXPECT_EQ(Shown("a&b", DT_NOPREFIX, 1000), "a&b");
  // Draw "Wx" with the x marked: a line under x and none under W.
  RECT r{10, 10, 190, 40};
  DrawTextA(dc(), "W&x", -1, &r, DT_SINGLELINE);
  const int xLeft = 10 + Width("W"), xRight = xLeft + Width("x");
  const int row = 10 + tm_.tmAscent + 1;  // the baseline row stays free
  int under = 0;
  for (int y = 10 + tm_.tmAscent; y < 10 + tm_.tmHeight; ++y) {
    bool full = true;
    for (int x = xLeft; x < xRight; ++x) full = full && grid_.At(x, y) == RGB(0, 0, 0);
    if (full) under = y;
  }
  ASSERT_NE(under, 0) << "no underline below x";
  EXPECT_EQ(under, row);  // below the letters' bottoms, not touching them
  EXPECT_NE(grid_.At(xLeft - 2, under), RGB(0, 0, 0));  // W is not underlined
  EXPECT_NE(grid_.At(xRight, under), RGB(0, 0, 0));
  // DT_HIDEPREFIX keeps the layout and drops the line.
  PrepareForText(grid_);
  DrawTextA(dc(), "W&x", -1, &r, DT_SINGLELINE | DT_HIDEPREFIX);
  for (int x = xLeft; x < xRight; ++x) EXPECT_NE(grid_.At(x, under), RGB(0, 0, 0));
}

// Right-to-left reading draws the line in display order: the full stop of
// a Latin caption goes to its left end, the access-key line moves with its
// letter, and the alignment stays as asked.
// One plain line is laid out, measured and drawn by a shortcut of its own;
// it must match the general layout in everything: pixels, the result, the
// measured rectangle and the length DrawTextEx reports. Captions that may
// or may not be plain (tabs, prefixes, accents, Hebrew, line breaks,
// trailing spaces), counted or ending at their NUL, wide or in the code
// page, every alignment, one-line and wrapped formats, measuring, ellipses
// that may or may not be needed, margins, clipping and both background
// modes. Seeded by case number; ZARVEL_CASE=<n> replays one.
TEST_F(DrawTextTest, OnePlainLineDrawsAsTheGeneralLayoutDoes) {
  PixelGrid general(200, 120);
  ScopedFont font(general.dc(), -11, "MS Sans Serif");
  const std::u16string pieces[] = {u"OK", u"Save", u" changes", u"&File", u"a&&b", u"\t", u"caf\u00e9",
                                   u"\u05e9\u05dc\u05d5\u05dd", u"\r\n", u"W", u"...", u"&", u" ", u"\n", u"Save all"};
  constexpr UINT kHorizontal[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
  constexpr UINT kVertical[] = {DT_TOP, DT_VCENTER, DT_BOTTOM};
  constexpr UINT kFlags[] = {DT_NOPREFIX,      DT_NOCLIP,        DT_END_ELLIPSIS, DT_EXTERNALLEADING,
                             DT_HIDEPREFIX,    DT_CALCRECT,      DT_EXPANDTABS,   DT_WORD_ELLIPSIS,
                             DT_PATH_ELLIPSIS, DT_EDITCONTROL,   DT_MODIFYSTRING};
  const char* only = std::getenv("ZARVEL_CASE");
  for (int n = only ? std::atoi(only) : 0; n < (only ? std::atoi(only) + 1 : 1000); ++n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    std::u16string caption;
    for (int k = 1 + static_cast<int>(rng() % 3); k > 0; --k) caption += pieces[rng() % std::size(pieces)];
    UINT format = kHorizontal[rng() % 3] | kVertical[rng() % 3] | (rng() % 2 ? DT_SINGLELINE : 0u);
    if (rng() % 2 == 0) format |= DT_WORDBREAK;
    for (UINT flag : kFlags) {
      if (rng() % 4 == 0) format |= flag;
    }
    std::uniform_int_distribution<int> coord(-10, 190);
    RECT r = Normalized(RECT{coord(rng), coord(rng) / 2, coord(rng), coord(rng) / 2});
    if (rng() % 3 == 0) r.right = r.left + static_cast<int>(rng() % 40);  // narrow: wraps or shortens
    RECT e = r;
    const bool opaque = rng() % 2 == 0;
    for (HDC h : {dc(), general.dc()}) {
      PatBlt(h, 0, 0, 200, 120, WHITENESS);
      SetBkMode(h, opaque ? OPAQUE : TRANSPARENT);
      SetBkColor(h, RGB(200, 220, 240));
      SetTextColor(h, RGB(20, 40, 60));
    }
    // Half the cases go through DrawTextEx, some with margins.
    const bool withParams = rng() % 2 == 0;
    DRAWTEXTPARAMS params{}, generalParams{};
    if (rng() % 2 == 0) {
      params.iLeftMargin = static_cast<int>(rng() % 9) - 2;
      params.iRightMargin = static_cast<int>(rng() % 9) - 2;
    }
    generalParams = params;
    // DT_MODIFYSTRING may write into the text, so each call has a copy with room to spare.
    std::u16string text = caption + std::u16string(5, u'\0'), generalText = text;
    // A third of the texts end at their NUL instead of a count.
    const int length = rng() % 3 == 0 ? -1 : static_cast<int>(caption.size());
    auto* shortcutChars = reinterpret_cast<WCHAR*>(text.data());
    auto* generalChars = reinterpret_cast<WCHAR*>(generalText.data());
    // A third of the texts in the code page's characters go through the
    // narrow calls (the code page is Latin-1 outside 0x80..0x9F).
    const bool narrow = rng() % 3 == 0 && std::all_of(caption.begin(), caption.end(), [](char16_t c) {
                          return c < 0x80 || (c >= 0xA0 && c < 0x100);
                        });
    std::string narrowText(text.begin(), text.end());
    int result = 0;
    if (narrow) {
      result = withParams ? DrawTextExA(dc(), narrowText.data(), length, &r, format, &params)
                          : DrawTextA(dc(), narrowText.data(), length, &r, format);
      text.assign(narrowText.begin(), narrowText.end());
      for (char16_t& c : text) c = static_cast<unsigned char>(c);
    } else {
      result = withParams ? DrawTextExW(dc(), shortcutChars, length, &r, format, &params)
                          : DrawTextW(dc(), shortcutChars, length, &r, format);
    }
    const int expected = text::DrawTextExWGeneral(general.dc(), generalChars, length, &e, format,
                                                  withParams ? &generalParams : nullptr);
    ASSERT_EQ(result, expected) << "case " << n << " format " << std::hex << format;
    ASSERT_EQ(r, e) << "case " << n << " format " << std::hex << format;
    ASSERT_EQ(params.uiLengthDrawn, generalParams.uiLengthDrawn) << "case " << n;
    ASSERT_EQ(text, generalText) << "case " << n;
    int differing = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 200; ++x) differing += grid_.At(x, y) != general.At(x, y);
    ASSERT_EQ(differing, 0) << "case " << n << " format " << std::hex << format;
  }
}

// Repeated requests are laid out once and then taken from the recent
// layouts; they must draw and measure as a fresh layout does, while the
// font, the size, the text, the format and the width change between calls
// (and a font is made again at a size already seen, which may give a face
// at the address of one since freed). Seeded by case number;
// ZARVEL_CASE=<n> replays one.
TEST_F(DrawTextTest, RecentLayoutsDrawAsAFreshLayoutDoes) {
  PixelGrid general(200, 120);
  const char16_t* const captions[] = {u"Save all the changes now", u"&Open\tCtrl+O", u"a\r\nb c d e f",
                                      u"\u05e9\u05dc\u05d5\u05dd, world", u"Path\\to\\a\\file.txt"};
  constexpr UINT kFormats[] = {DT_WORDBREAK | DT_CENTER, DT_WORDBREAK | DT_CALCRECT, DT_EXPANDTABS | DT_RIGHT,
                               DT_SINGLELINE | DT_END_ELLIPSIS, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_VCENTER,
                               DT_WORDBREAK | DT_WORD_ELLIPSIS};
  constexpr int kWidths[] = {40, 70, 150};
  const char* only = std::getenv("ZARVEL_CASE");
  for (int n = only ? std::atoi(only) : 0; n < (only ? std::atoi(only) + 1 : 20); ++n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    for (int call = 0; call < 40; ++call) {
      const int size = rng() % 4 == 0 ? -14 : -11;
      const char* face = rng() % 3 == 0 ? "Times New Roman" : "MS Sans Serif";
      ScopedFont font(dc(), size, face), generalFont(general.dc(), size, face);
      const std::u16string caption = captions[rng() % std::size(captions)];
      const UINT format = kFormats[rng() % std::size(kFormats)];
      RECT r{10, 10, 10 + kWidths[rng() % std::size(kWidths)], 100}, e = r;
      PatBlt(dc(), 0, 0, 200, 120, WHITENESS);
      PatBlt(general.dc(), 0, 0, 200, 120, WHITENESS);
      const auto* text = reinterpret_cast<const WCHAR*>(caption.c_str());
      ASSERT_EQ(DrawTextW(dc(), text, -1, &r, format),
                text::DrawTextExWGeneral(general.dc(), text, -1, &e, format, nullptr))
          << "case " << n << " call " << call;
      ASSERT_EQ(r, e) << "case " << n << " call " << call;
      int differing = 0;
      for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) differing += grid_.At(x, y) != general.At(x, y);
      ASSERT_EQ(differing, 0) << "case " << n << " call " << call;
    }
  }
}

TEST_F(DrawTextTest, RightToLeftReadingDrawsInDisplayOrder) {
  PixelGrid expected(200, 120);
  PrepareForText(expected);
  ScopedFont font(expected.dc(), -11, "MS Sans Serif");
  for (UINT align : {DT_LEFT, DT_CENTER, DT_RIGHT}) {
    PrepareForText(grid_);
    PrepareForText(expected);
    RECT r{10, 10, 190, 40}, e = r;
    const UINT format = DT_SINGLELINE | DT_VCENTER | align;
    EXPECT_EQ(DrawTextA(dc(), "&Save now.", -1, &r, format | DT_RTLREADING),
              DrawTextA(expected.dc(), ".&Save now", -1, &e, format));
    int differing = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 200; ++x) differing += grid_.At(x, y) != expected.At(x, y);
    EXPECT_EQ(differing, 0) << align;
  }
  // Measuring is the same in either order.
  RECT a{0, 0, 0, 0}, b{0, 0, 0, 0};
  DrawTextA(dc(), "Save now.", -1, &a, DT_CALCRECT | DT_RTLREADING);
  DrawTextA(dc(), "Save now.", -1, &b, DT_CALCRECT);
  EXPECT_EQ(a, b);
}

TEST_F(DrawTextTest, AlignmentAndVerticalCentring) {
  const int w = Width("Caption");
  struct Case {
    UINT format;
    int left;  // of the cell
    int top;
  };
  const RECT box{20, 10, 180, 50};
  const int vTop = 10 + (40 - tm_.tmHeight) / 2;
  for (const Case& c : {Case{DT_SINGLELINE, 20, 10}, Case{DT_SINGLELINE | DT_CENTER, 20 + (160 - w) / 2, 10},
                        Case{DT_SINGLELINE | DT_RIGHT, 180 - w, 10},
                        Case{DT_SINGLELINE | DT_VCENTER | DT_CENTER, 20 + (160 - w) / 2, vTop},
                        Case{DT_SINGLELINE | DT_BOTTOM, 20, 50 - tm_.tmHeight},
                        Case{DT_VCENTER, 20, 10}}) {  // centring needs one-line mode
    PrepareForText(grid_);
    SetBkMode(dc(), OPAQUE);
    SetBkColor(dc(), RGB(255, 0, 0));
    RECT r = box;
    const int result = DrawTextA(dc(), "Caption", -1, &r, c.format);
    const InkBox ink = FindInk(grid_, kWhite);
    EXPECT_EQ((RECT{ink.left, ink.top, ink.right, ink.bottom}),
              (RECT{c.left, c.top, c.left + w, c.top + tm_.tmHeight}))
        << std::hex << c.format;
    // The result is the text's height, measured from the top when centred or at the bottom.
    const bool offset = (c.format & DT_SINGLELINE) && (c.format & (DT_VCENTER | DT_BOTTOM));
    EXPECT_EQ(result, offset ? c.top - 10 + tm_.tmHeight : tm_.tmHeight) << std::hex << c.format;
    EXPECT_EQ(r, box);  // drawing leaves the rectangle as it was
  }
}

TEST_F(DrawTextTest, ClipsUnlessNoClip) {
  RECT r{20, 10, 40, 30};
  DrawTextA(dc(), "WWWWWWWW", -1, &r, DT_SINGLELINE);
  InkBox ink = FindInk(grid_, kWhite);
  EXPECT_GE(ink.left, 20);
  EXPECT_LE(ink.right, 40);
  PrepareForText(grid_);
  DrawTextA(dc(), "WWWWWWWW", -1, &r, DT_SINGLELINE | DT_NOCLIP);
  ink = FindInk(grid_, kWhite);
  EXPECT_GT(ink.right, 40);
}

TEST_F(DrawTextTest, TabsAndExParameters) {
  RECT r{0, 0, 0, 0};
  DrawTextA(dc(), "a\tb", -1, &r, DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE);
  EXPECT_EQ(r.right, 8 * tm_.tmAveCharWidth + Width("b"));
  // On a wrapped line a tab reaches the first stop from that line's start.
  const int stop = 8 * tm_.tmAveCharWidth;
  const auto wrapped = Lines("aaaaaaaa bb\tc", DT_WORDBREAK | DT_EXPANDTABS, Width("aaaaaaaa b"));
  ASSERT_EQ(wrapped.size(), 2u);
  EXPECT_EQ(wrapped[1].width, stop + Width("c"));
  // DT_TABSTOP takes the tab length from the second byte (which then holds
  // no format bits, so this draws).
  RECT tabbed{10, 10, 190, 40};
  DrawTextA(dc(), "\tl", -1, &tabbed, DT_EXPANDTABS | DT_TABSTOP | (4 << 8) | DT_SINGLELINE);
  EXPECT_NEAR(FindInk(grid_, kWhite).left, 10 + 4 * tm_.tmAveCharWidth, 2);
  PrepareForText(grid_);
  DRAWTEXTPARAMS p;
  p.iTabLength = 2;
  p.iLeftMargin = 5;
  p.iRightMargin = 7;
  r = RECT{10, 0, 10, 0};
  EXPECT_EQ(DrawTextExA(dc(), const_cast<char*>("a\tb"), -1, &r, DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE, &p),
            tm_.tmHeight);
  EXPECT_EQ(r.right, 10 + 5 + 2 * tm_.tmAveCharWidth + Width("b") + 7);
  EXPECT_EQ(p.uiLengthDrawn, 3u);
  // With a parameter record the tab length comes from the record, so the
  // second byte keeps its format bits: this measures.
  r = RECT{10, 0, 10, 0};
  EXPECT_EQ(DrawTextExA(dc(), const_cast<char*>("a\tb"), -1, &r, DT_CALCRECT | DT_TABSTOP | DT_EXPANDTABS, &p),
            tm_.tmHeight);
  EXPECT_EQ(r.right, 10 + 5 + 2 * tm_.tmAveCharWidth + Width("b") + 7);
  EXPECT_EQ(FindInk(grid_, kWhite).count, 0);
  const char16_t pair[] = {'a', 0xD83D, 0xDE00, 0};  // the length drawn counts UTF-16 units
  DrawTextExW(dc(), const_cast<WCHAR*>(pair), -1, &r, DT_CALCRECT, &p);
  EXPECT_EQ(p.uiLengthDrawn, 3u);
  // The left margin moves drawn text.
  PrepareForText(grid_);
  RECT box{10, 10, 190, 40};
  DRAWTEXTPARAMS margins;
  margins.iLeftMargin = 30;
  DrawTextExW(dc(), const_cast<WCHAR*>(u"l"), -1, &box, DT_SINGLELINE, &margins);
  EXPECT_GE(FindInk(grid_, kWhite).left, 40);
  DRAWTEXTPARAMS wrongSize;
  wrongSize.cbSize = 12;
  EXPECT_EQ(DrawTextExA(dc(), const_cast<char*>("a"), -1, &box, 0, &wrongSize), 0);
}

TEST_F(DrawTextTest, BadInput) {
  RECT r{0, 0, 100, 40};
  EXPECT_EQ(DrawTextA(dc(), "abc", -1, nullptr, 0), 0);
  EXPECT_EQ(DrawTextA(0xDEAD, "abc", -1, &r, 0), 0);
  EXPECT_EQ(DrawTextA(dc(), nullptr, 3, &r, 0), 0);
  EXPECT_EQ(DrawTextA(dc(), "abc", -2, &r, 0), 0);
  // A bad context is refused before the text is read: a bad text pointer
  // with it is never touched.
  const auto* unreadable = reinterpret_cast<const WCHAR*>(std::uintptr_t{16});
  EXPECT_EQ(DrawTextExW(0xDEAD, unreadable, -1, &r, 0, nullptr), 0);
  EXPECT_EQ(DrawTextA(0xDEAD, reinterpret_cast<const char*>(unreadable), -1, &r, DT_CALCRECT), 0);
  EXPECT_EQ(DrawTextW(dc(), u"", -1, &r, 0), 0);  // nothing to draw: no height
  RECT calc{5, 5, 5, 5};
  EXPECT_EQ(DrawTextA(dc(), "", 0, &calc, DT_CALCRECT), 0);
  EXPECT_EQ(calc, (RECT{5, 5, 5, 5}));
  EXPECT_EQ(FindInk(grid_, kWhite).count, 0);
  // Invalid UTF-16 draws replacement characters.
  const char16_t invalid[] = {'a', 0xD800, 'b', 0};
  EXPECT_EQ(DrawTextW(dc(), invalid, -1, &r, DT_SINGLELINE), tm_.tmHeight);
  // A 100 000-character text wraps in a narrow box in reasonable time.
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "word ";
  RECT narrow{0, 0, 30, 0};
  const int h = DrawTextA(dc(), big.c_str(), -1, &narrow, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(h, 20000 * tm_.tmHeight);
  RECT box{0, 0, 60, 120};
  EXPECT_GT(DrawTextA(dc(), big.c_str(), -1, &box, DT_WORDBREAK | DT_END_ELLIPSIS), 0);
  EXPECT_GT(DrawTextA(dc(), big.c_str(), -1, &box, DT_SINGLELINE | DT_PATH_ELLIPSIS), 0);
  EXPECT_GT(DrawTextA(dc(), big.c_str(), -1, &box, DT_WORDBREAK | DT_RTLREADING), 0);
}

TEST_F(DrawTextTest, MeasuresExactlyAsItDraws) {
  // The drawn cell of an opaque caption matches its measured box.
  SetBkMode(dc(), OPAQUE);
  SetBkColor(dc(), RGB(255, 0, 0));
  RECT r{7, 9, 7, 9};
  DrawTextA(dc(), "Save &changes", -1, &r, DT_CALCRECT | DT_SINGLELINE);
  RECT drawn = r;
  DrawTextA(dc(), "Save &changes", -1, &drawn, DT_SINGLELINE);
  const InkBox ink = FindInk(grid_, kWhite);
  EXPECT_EQ((RECT{ink.left, ink.top, ink.right, ink.bottom}), r);
}

}  // namespace
}  // namespace win
