// Canvas text: the caption flags, the font made from a font object (height,
// overrides, angle) and read back, the font properties, shortening with an
// ellipsis, measuring, the three paint states pixel by pixel, rotated text,
// and no font object left behind. Writes a sheet of captions as PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/Canvas.h"
#include "host/values/StdFont.h"
#include "platform/HandleTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/user/SystemColors.h"
#include "tests/support/PixelGrid.h"

namespace zarvel {
namespace {

using test::Legend;
using test::PixelGrid;

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlue = 0xFF0000;
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kHighlight = static_cast<std::int32_t>(0x80000014);
constexpr std::int32_t kShadow = static_cast<std::int32_t>(0x80000010);

std::shared_ptr<host::StdFont> MakeStdFont(const std::string& name, double size) {
  auto font = host::StdFont::Create();
  font->SetName(name);
  font->SetSize(size);
  return font;
}

win::LOGFONTA CurrentLogFont(const Canvas& canvas) {
  win::LOGFONTA lf{};
  win::GetObjectA(win::GetCurrentObject(canvas.hDC(), win::OBJ_FONT), sizeof lf, &lf);
  return lf;
}

win::HGDIOBJ CurrentFont(const Canvas& canvas) { return win::GetCurrentObject(canvas.hDC(), win::OBJ_FONT); }

std::size_t FontObjects() { return win::HandleTable::Instance().CountOfKind(win::ObjectKind::Font); }

std::unique_ptr<PixelGrid> Snapshot(Canvas& canvas) {
  auto grid = std::make_unique<PixelGrid>(canvas.Width(), canvas.Height());
  canvas.BitBlt(grid->dc());
  return grid;
}

// The box around every pixel that is not `background`; empty when none.
win::RECT Touched(const PixelGrid& grid, win::COLORREF background) {
  win::RECT box{grid.width(), grid.height(), 0, 0};
  for (int y = 0; y < grid.height(); ++y)
    for (int x = 0; x < grid.width(); ++x)
      if (grid.At(x, y) != background) {
        box.left = std::min<int>(box.left, x), box.top = std::min<int>(box.top, y);
        box.right = std::max<int>(box.right, x + 1), box.bottom = std::max<int>(box.bottom, y + 1);
      }
  if (box.right == 0) box = {};
  return box;
}

int ExtentWithNul(const Canvas& canvas, const std::string& text) {
  win::SIZE size{};
  const std::u16string measured = win::text::ToUtf16(win::text::FromUtf8(text + '\0'));
  win::GetTextExtentPoint32W(canvas.hDC(), measured.data(), static_cast<int>(measured.size()), &size);
  return size.cx;
}

class CanvasTextTest : public ::testing::Test {
 protected:
  // Stock objects, the screen and the face cache exist before any count.
  static void SetUpTestSuite() {
    Canvas warmUp;
    warmUp.Create(4, 4, kWhite, MakeStdFont("Arial", 8.25));
    warmUp.PaintText("warm");
  }
  void TearDown() override { win::ResetSysColors(); }
};

TEST_F(CanvasTextTest, GetTextFlagsCombinations) {
  const struct {
    std::int32_t alignment;
    bool wordWrap, expandTabs, isPath, supportsPrefix, rightToLeft;
    std::int32_t flags;
  } rows[] = {
      {0, false, true, false, true, false, 0x8064},    // defaults: end ellipsis, one centred line, tabs
      {2, true, false, false, false, false, 0x40811},  // wrapped, centred, no prefix: word ellipsis
      {1, false, true, true, true, true, 0x24066},     // path ellipsis, right-aligned, right-to-left
      {2, true, true, true, true, false, 0x4051},      // a path keeps its own ellipsis even when wrapped
      {3, false, false, false, true, false, 0x8024},   // an alignment beyond 2 adds nothing
      {-1, false, false, false, true, false, 0x8024},
  };
  for (const auto& r : rows)
    EXPECT_EQ(Canvas::GetTextFlags(r.alignment, r.wordWrap, r.expandTabs, r.isPath, r.supportsPrefix, r.rightToLeft),
              r.flags)
        << std::hex << "expected 0x" << r.flags;
}

TEST_F(CanvasTextTest, FontHeightIsMinusTwentyTimesPointsOverTwipsRoundedToEven) {
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(4, 4, kWhite));
  const struct {
    float points;
    int height;
  } rows[] = {
      {8.25f, -11},   // the default font object's size
      {12.0f, -16},
      {10.0f, -13},   // -13.33
      {8.625f, -12},  // -11.5: the tie goes to the even -12
      {7.875f, -10},  // -10.5: the tie goes to the even -10
  };
  for (auto [points, height] : rows) {
    ASSERT_NE(canvas.CreateFont(nullptr, "Arial", points), 0u) << points;
    EXPECT_EQ(CurrentLogFont(canvas).lfHeight, height) << points << " points";
  }
  canvas.SetFontSize(12);
  EXPECT_EQ(canvas.FontSize(), 12);
  EXPECT_EQ(CurrentLogFont(canvas).lfHeight, -16);
}

TEST_F(CanvasTextTest, CreateFontWorksOnACopyWithTheOverridesAndReadsBack) {
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(4, 4, kWhite));
  auto font = MakeStdFont("Arial", 9);
  font->SetWeight(600);  // bold, though not 700
  font->SetItalic(true);
  font->SetCharset(2);
  ASSERT_NE(canvas.CreateFont(font, "Times New Roman", 10, false, false, true, false), 0u);

  const win::LOGFONTA lf = CurrentLogFont(canvas);
  EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfWeight, 700);    // bold asks for 700 whatever the object's weight
  // Booleans go to the platform as -1, kept as the byte 0xFF.
  EXPECT_EQ(lf.lfItalic, 0xFF);     // from the object: a false argument keeps it
  EXPECT_EQ(lf.lfUnderline, 0xFF);  // switched on by the argument
  EXPECT_EQ(lf.lfStrikeOut, 0);
  EXPECT_EQ(lf.lfCharSet, 2);
  EXPECT_EQ(lf.lfPitchAndFamily, 4);
  EXPECT_EQ(lf.lfEscapement, 0);
  // The caller's object is untouched.
  EXPECT_EQ(font->Name(), "Arial");
  EXPECT_EQ(font->SizePoints(), 9.0);
  EXPECT_FALSE(font->Underline());

  // Read back from the selected font: size from -13 pixels, Charset always 0.
  auto back = canvas.Font();
  EXPECT_EQ(back->Name(), "Times New Roman");
  EXPECT_EQ(back->SizePoints(), 9.75);
  EXPECT_TRUE(back->Bold());
  EXPECT_TRUE(back->Italic());
  EXPECT_TRUE(back->Underline());
  EXPECT_FALSE(back->Strikethrough());
  EXPECT_EQ(back->Charset(), 0);

  // No font object: the default one, 8.25 points.
  ASSERT_NE(canvas.CreateFont(), 0u);
  EXPECT_EQ(CurrentLogFont(canvas).lfHeight, -11);
  EXPECT_EQ(canvas.FontSize(), 8);  // 8.25 as whole points
}

TEST_F(CanvasTextTest, FontPropertiesChangeOneAttributeAndResetTheCharset) {
  Canvas canvas;
  auto font = MakeStdFont("Arial", 12);
  font->SetBold(true);
  font->SetCharset(2);
  ASSERT_TRUE(canvas.Create(4, 4, kWhite, font));
  EXPECT_EQ(CurrentLogFont(canvas).lfCharSet, 2);

  const struct {
    const char* what;
    std::function<void()> set;
    std::function<bool()> holds;
  } rows[] = {
      {"italic", [&] { canvas.SetFontItalic(true); }, [&] { return canvas.FontItalic(); }},
      {"underline", [&] { canvas.SetFontUnderline(true); }, [&] { return canvas.FontUnderline(); }},
      {"strikethrough", [&] { canvas.SetFontStrikethrough(true); }, [&] { return canvas.FontStrikethrough(); }},
      {"not bold", [&] { canvas.SetFontBold(false); }, [&] { return !canvas.FontBold(); }},
      {"name", [&] { canvas.SetFontName("Courier New"); }, [&] { return canvas.FontName() == "Courier New"; }},
      {"size", [&] { canvas.SetFontSize(20); }, [&] { return canvas.FontSize() == 20; }},
  };
  for (const auto& r : rows) {
    r.set();
    EXPECT_TRUE(r.holds()) << r.what;
    EXPECT_EQ(CurrentLogFont(canvas).lfCharSet, 0) << r.what;
  }
  // Everything set on the way is still there at the end.
  const win::LOGFONTA lf = CurrentLogFont(canvas);
  EXPECT_EQ(lf.lfItalic, 0xFF);
  EXPECT_EQ(lf.lfUnderline, 0xFF);
  EXPECT_EQ(lf.lfStrikeOut, 0xFF);
  EXPECT_EQ(lf.lfWeight, 400);
  EXPECT_STREQ(lf.lfFaceName, "Courier New");
  EXPECT_EQ(lf.lfHeight, -27);  // -26.67
  canvas.SetFontUnderline(false);
  EXPECT_FALSE(canvas.FontUnderline());
}

TEST_F(CanvasTextTest, AFontThatCannotBeMadeKeepsThePreviousOne) {
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(4, 4, kWhite, MakeStdFont("Arial", 12)));
  const win::HGDIOBJ before = CurrentFont(canvas);
  EXPECT_EQ(canvas.CreateFont(nullptr, "", -3), 0u);
  EXPECT_EQ(canvas.CreateFont(nullptr, "", std::numeric_limits<float>::quiet_NaN()), 0u);
  canvas.SetFontSize(0);
  canvas.SetFontSize(-5);
  EXPECT_EQ(CurrentFont(canvas), before);
  EXPECT_EQ(canvas.FontSize(), 12);
}

TEST_F(CanvasTextTest, AngleIsCarriedIntoEveryCreatedFont) {
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(4, 4, kWhite, MakeStdFont("Times New Roman", 12)));
  canvas.SetAngle(90);
  EXPECT_EQ(canvas.Angle(), 90);
  win::LOGFONTA lf = CurrentLogFont(canvas);
  EXPECT_EQ(lf.lfEscapement, 900);
  EXPECT_EQ(lf.lfOrientation, 900);
  EXPECT_STREQ(lf.lfFaceName, "Times New Roman");  // the same font, turned
  EXPECT_EQ(lf.lfHeight, -16);

  const win::HGDIOBJ turned = CurrentFont(canvas);
  canvas.SetAngle(90);  // unchanged: the font is not re-created
  EXPECT_EQ(CurrentFont(canvas), turned);

  canvas.CreateFont(MakeStdFont("Arial", 10));
  EXPECT_EQ(CurrentLogFont(canvas).lfEscapement, 900);
  canvas.SetFontBold(true);
  EXPECT_EQ(CurrentLogFont(canvas).lfEscapement, 900);
  canvas.SetAngle(-30);
  EXPECT_EQ(CurrentLogFont(canvas).lfEscapement, -300);
}

TEST_F(CanvasTextTest, FontObjectsAreReleased) {
  const std::size_t before = FontObjects();
  {
    Canvas canvas;
    ASSERT_TRUE(canvas.Create(40, 20, kWhite, MakeStdFont("Arial", 10)));
    EXPECT_EQ(FontObjects(), before + 1);
    canvas.SetAngle(90);
    canvas.SetFontBold(true);
    canvas.SetFontSize(14);
    canvas.CreateFont(nullptr, "Marlett", 12);
    canvas.CreateFont(nullptr, "", -1);  // fails
    canvas.PaintRotatedText(nullptr, "Turned", 0, 0, -1, -1, 270, kRed, false);
    canvas.PaintText("Text", 0, 0, -1, -1, 0x8824, kRed, false);
    EXPECT_EQ(FontObjects(), before + 1);  // only the Canvas font lives
    ASSERT_TRUE(canvas.Create(8, 8, kWhite, MakeStdFont("Arial", 9)));  // again: the old font goes
    EXPECT_EQ(FontObjects(), before + 1);
    canvas.ReleaseObjects();
    EXPECT_EQ(FontObjects(), before);
    canvas.CreateFont(MakeStdFont("Arial", 9));  // on an empty Canvas too
    win::HFONT made = canvas.MakeFont(nullptr, "Marlett", 10, false, false, false, false, 0);
    EXPECT_NE(made, 0u);
    EXPECT_TRUE(win::DeleteObject(made));  // MakeFont's font is the caller's
  }
  EXPECT_EQ(FontObjects(), before);
}

TEST_F(CanvasTextTest, CompareFont) {
  auto base = [] {
    auto f = MakeStdFont("Arial", 10);
    f->SetItalic(true);
    return f;
  };
  const struct {
    const char* what;
    std::function<void(host::StdFont&)> change;
    bool same;
  } rows[] = {
      {"identical", [](host::StdFont&) {}, true},
      {"name case", [](host::StdFont& f) { f.SetName("ARIAL"); }, true},
      {"name", [](host::StdFont& f) { f.SetName("Arial Black"); }, false},
      {"size", [](host::StdFont& f) { f.SetSize(10.25); }, false},
      {"charset", [](host::StdFont& f) { f.SetCharset(2); }, false},
      {"weight", [](host::StdFont& f) { f.SetWeight(401); }, false},  // still not bold
      {"italic", [](host::StdFont& f) { f.SetItalic(false); }, false},
      {"underline", [](host::StdFont& f) { f.SetUnderline(true); }, false},
      {"strikethrough", [](host::StdFont& f) { f.SetStrikethrough(true); }, false},
  };
  for (const auto& r : rows) {
    auto other = base();
    r.change(*other);
    EXPECT_EQ(Canvas::CompareFont(base(), other), r.same) << r.what;
  }
  EXPECT_FALSE(Canvas::CompareFont(base(), nullptr));
  EXPECT_FALSE(Canvas::CompareFont(nullptr, nullptr));
}

TEST_F(CanvasTextTest, FitTextCutsAtTheEndAndAddsTheSuffix) {
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(4, 4, kWhite, MakeStdFont("Arial", 10)));
  const struct {
    std::string text;
    int width;
    std::string suffix, fitted;
  } rows[] = {
      {"Hello World", ExtentWithNul(canvas, "Hello..."), "...", "Hello..."},  // the space the cut exposes goes
      {"Hello World", ExtentWithNul(canvas, "Hello World"), "...", "Hello World"},  // fits: unchanged
      {"Hello World", 1, "...", "..."},                  // narrower than the suffix: the suffix alone
      {"", -1, "...", "..."},
      {"Straße", ExtentWithNul(canvas, "Stra..."), "...", "Stra..."},  // never half a character
      {"Ab Cd Ef", ExtentWithNul(canvas, "Ab Cd"), "", "Ab Cd"},      // no suffix
      {"Long.txt", ExtentWithNul(canvas, "Lon~"), "~", "Lon~"},
  };
  for (const auto& r : rows) EXPECT_EQ(canvas.FitText(r.text, r.width, r.suffix), r.fitted) << r.text;

  Canvas empty;  // no context: nothing can be measured
  EXPECT_EQ(empty.FitText("Hello World", 1), "Hello World");
}

// The shortening as a loop of passes: measure, cut the last character and
// the spaces that exposes, add the suffix, until it fits or is the suffix.
std::string FitByPasses(const Canvas& canvas, std::string text, int width, const std::string& suffix) {
  for (;;) {
    const bool tooWide = ExtentWithNul(canvas, text) > width;
    if (tooWide) {
      if (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
        text.erase(text.size() - suffix.size());
      if (text.empty()) {
        text = suffix;
      } else {
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
        const std::size_t first = text.find_first_not_of(' ');
        text = (first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1)) + suffix;
      }
    }
    if (text == suffix || !tooWide) return text;
  }
}

TEST_F(CanvasTextTest, FitTextAgreesWithPassByPassShorteningAtEveryWidth) {
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(4, 4, kWhite, MakeStdFont("Arial", 10)));
  const struct {
    std::string text, suffix;
  } rows[] = {
      {"Save all  the changes", "..."},  // runs of spaces at the cut
      {"  lead and trail  ", "..."},      // spaces the trim takes from the start too
      {"Grüße aus Köln", "..."},          // two-byte characters
      {"ends in......", "..."},           // the suffix once removed, then part of the text
      {"a\x80\x80" "b c", "~"},           // stray continuation bytes
      {"no suffix at all", ""},
  };
  for (const auto& r : rows) {
    const int full = ExtentWithNul(canvas, r.text);
    for (int width = -1; width <= full + 1; ++width)
      ASSERT_EQ(canvas.FitText(r.text, width, r.suffix), FitByPasses(canvas, r.text, width, r.suffix))
          << r.text << " in " << width;
  }
  // A very long text is shortened in a few measurements, and turned text
  // that must be shortened as much is drawn as quickly.
  const std::string big(100000, 'x');
  EXPECT_EQ(canvas.FitText(big, ExtentWithNul(canvas, "xxxxx...")), "xxxxx...");
  EXPECT_EQ(canvas.PaintRotatedText(nullptr, big, 0, 0, 4, 4, 90), 0);
}

TEST_F(CanvasTextTest, MeasuringWidthsAndHeights) {
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(4, 4, kWhite, MakeStdFont("Arial", 10)));
  win::TEXTMETRICA tm{};
  ASSERT_TRUE(win::GetTextMetricsA(canvas.hDC(), &tm));
  // With NoPrefix the ampersand is measured as a character.
  EXPECT_GT(canvas.TextWidth("&Save", true), canvas.TextWidth("&Save", false));
  EXPECT_EQ(canvas.TextWidth("&Save", false), canvas.TextWidth("Save"));
  EXPECT_EQ(canvas.TextWidth("Wide line\nab"), canvas.TextWidth("Wide line"));  // the widest line
  EXPECT_EQ(canvas.TextHeight("Xg"), tm.tmHeight);
  // Wrapped to a width that holds one word: a line each.
  const int wordWidth = canvas.TextWidth("three");
  EXPECT_EQ(canvas.TextHeight("one two three", wordWidth, 100), 3 * tm.tmHeight);
}

TEST_F(CanvasTextTest, EmptyTextPaintsNothing) {
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(6, 4, kWhite, MakeStdFont("Arial", 10)));
  const win::RECT r = canvas.PaintText("", 1, 1, 4, 2, 0x8824, kRed, false);
  EXPECT_EQ(r.left | r.top | r.right | r.bottom, 0);
  EXPECT_TRUE(Snapshot(canvas)->Matches({"WWWWWW", "WWWWWW", "WWWWWW", "WWWWWW"},
                                        {{'W', win::RGB(255, 255, 255)}}));
}

TEST_F(CanvasTextTest, BadTextIsMeasuredAndDrawnAsFarAsItGoes) {
  Canvas canvas, reference;
  ASSERT_TRUE(canvas.Create(120, 30, kWhite, MakeStdFont("Arial", 10)));
  ASSERT_TRUE(reference.Create(120, 30, kWhite, MakeStdFont("Arial", 10)));
  // A NUL ends the text.
  const std::string withNul("ab\0cd", 5);
  EXPECT_EQ(canvas.TextWidth(withNul), canvas.TextWidth("ab"));
  canvas.PaintText(withNul, 2, 2, -1, -1, 0x820, 0);
  reference.PaintText("ab", 2, 2, -1, -1, 0x820, 0);
  const auto drawn = Snapshot(canvas), expected = Snapshot(reference);
  int differing = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x) differing += drawn->At(x, y) != expected->At(x, y);
  EXPECT_EQ(differing, 0);
  // Bytes that are not UTF-8 are one replacement character each.
  EXPECT_EQ(canvas.TextWidth("a\xFF" "b"), canvas.TextWidth("a\xEF\xBF\xBD" "b"));
  EXPECT_EQ(canvas.TextWidth("a\xE2\x82"), canvas.TextWidth("a\xEF\xBF\xBD"));  // cut short
  // A 100 000-character caption is measured, wrapped and shortened.
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "word ";
  EXPECT_EQ(canvas.TextHeight(big, canvas.TextWidth("word"), 0), 20000 * canvas.TextHeight("word"));
  const win::RECT r = canvas.PaintText(big, 0, 0, 120, 30, Canvas::GetTextFlags(2, true) | win::DT_CALCRECT, 0);
  EXPECT_LE(r.right, 120);
  EXPECT_GT(r.bottom, 1000 * canvas.TextHeight("word"));  // many lines
  canvas.PaintText(big, 0, 0, 120, 30, Canvas::GetTextFlags(2), 0);
}

// The three looks of one symbol glyph, whose pixels are whole (a downward
// triangle, 5 x 3), so every pixel is exactly one colour.
class PaintStates : public CanvasTextTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(canvas.Create(9, 7, kBlue));
    ASSERT_NE(canvas.CreateFont(nullptr, "Marlett", 6), 0u);
    canvas.SetForeColor(0x00FF00);
  }
  // Paints the glyph in the box (1, 1, its own size) and checks that the
  // text colour is what it was.
  std::unique_ptr<PixelGrid> Paint(std::int32_t foreColor, bool enabled, std::int32_t appearance) {
    canvas.PaintText("6", 1, 1, -1, -1, 0x820, foreColor, enabled, kHighlight, kShadow, appearance);
    EXPECT_EQ(canvas.ForeColor(), 0x00FF00);
    return Snapshot(canvas);
  }
  Canvas canvas;
  const Legend legend = {{'.', win::RGB(0, 0, 255)},
                         {'r', win::RGB(255, 0, 0)},
                         {'g', win::RGB(0, 255, 0)},
                         {'H', win::GetSysColor(win::COLOR_BTNHIGHLIGHT)},
                         {'S', win::GetSysColor(win::COLOR_BTNSHADOW)}};
};

TEST_F(PaintStates, EnabledInTheGivenColourOrTheCurrentOne) {
  EXPECT_TRUE(Paint(kRed, true, 1)->Matches({".........",
                                             ".........",
                                             ".........",
                                             ".........",
                                             "...rrrrr.",
                                             "....rrr..",
                                             ".....r..."}, legend));
  EXPECT_TRUE(Paint(-1, true, 1)->Matches({".........",
                                           ".........",
                                           ".........",
                                           ".........",
                                           "...ggggg.",
                                           "....ggg..",
                                           ".....g..."}, legend));
}

TEST_F(PaintStates, FlatDisabledIsTheShadowColourOnce) {
  EXPECT_TRUE(Paint(kRed, false, 0)->Matches({".........",
                                              ".........",
                                              ".........",
                                              ".........",
                                              "...SSSSS.",
                                              "....SSS..",
                                              ".....S..."}, legend));
}

TEST_F(PaintStates, EmbossedIsTheHighlightOnePixelRightAndDownUnderTheShadow) {
  EXPECT_TRUE(Paint(kRed, false, 1)->Matches({".........",
                                              ".........",
                                              ".........",
                                              ".........",
                                              "...SSSSS.",
                                              "....SSSHH",
                                              ".....SHH."}, legend));
}

TEST_F(CanvasTextTest, TheMeasuringPassAgreesWithTheDrawing) {
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(80, 60, kWhite, MakeStdFont("Arial", 10)));
  const std::string caption = "A caption wrapped over lines";
  // Left-aligned: a centred line is placed in the whole box, while the
  // measured rectangle keeps its left edge.
  const std::int32_t flags = Canvas::GetTextFlags(0, true, true, false, true, false);
  const win::RECT measured = canvas.PaintText(caption, 5, 4, 60, 50, flags | win::DT_CALCRECT, 0);
  EXPECT_EQ(Touched(*Snapshot(canvas), win::RGB(255, 255, 255)).right, 0);  // measuring draws nothing

  canvas.PaintText(caption, 5, 4, 60, 50, flags, 0);
  const win::RECT drawn = Touched(*Snapshot(canvas), win::RGB(255, 255, 255));
  ASSERT_GT(drawn.right, 0);
  EXPECT_EQ(measured.left, 5);
  EXPECT_EQ(measured.top, 4);
  EXPECT_LE(measured.right, 65);  // the widest wrapped line, not the box
  // Every drawn pixel lies in the measured rectangle, and the last line
  // reaches into its bottom line.
  EXPECT_GE(drawn.left, measured.left);
  EXPECT_GE(drawn.top, measured.top);
  EXPECT_LE(drawn.right, measured.right);
  EXPECT_LE(drawn.bottom, measured.bottom);
  EXPECT_GT(drawn.bottom, measured.bottom - canvas.TextHeight("X"));
  EXPECT_GT(measured.bottom - measured.top, canvas.TextHeight("X"));  // more than one line

  // A disabled, embossed caption measures the same.
  const win::RECT embossed = canvas.PaintText(caption, 5, 4, 60, 50, flags | win::DT_CALCRECT, 0, false);
  EXPECT_EQ(embossed.right, measured.right);
  EXPECT_EQ(embossed.bottom, measured.bottom);
}

TEST_F(CanvasTextTest, RotatedTextIsCentredAtEachRightAngle) {
  for (int direction : {0, 90, 180, 270}) {
    Canvas canvas;
    ASSERT_TRUE(canvas.Create(60, 60, kWhite, MakeStdFont("Arial", 10)));
    canvas.PaintRotatedText(nullptr, "T&urn", 0, 0, -1, -1, direction, kRed);
    EXPECT_EQ(canvas.Angle(), 0) << direction;
    EXPECT_EQ(CurrentLogFont(canvas).lfEscapement, 0) << direction;
    EXPECT_EQ(canvas.ForeColor(), kRed) << direction;  // left as set
    const win::RECT box = Touched(*Snapshot(canvas), win::RGB(255, 255, 255));
    ASSERT_GT(box.right, 0) << direction;
    const int w = box.right - box.left, h = box.bottom - box.top;
    EXPECT_EQ(w > h, direction % 180 == 0) << direction;
    // Centred on the box within the cell's leading and a pixel of rounding,
    // less half the advance of the NUL that the centring measures with it:
    // the text sits that much towards its own start.
    const int nul = ExtentWithNul(canvas, "Turn") - canvas.TextWidth("Turn");
    const int along[4][2] = {{-nul, 0}, {0, nul}, {nul, 0}, {0, -nul}};
    EXPECT_NEAR(box.left + box.right, 60 + along[direction / 90][0], 3) << direction;
    EXPECT_NEAR(box.top + box.bottom, 60 + along[direction / 90][1], 3) << direction;
  }
}

TEST_F(CanvasTextTest, RotatedTextAtAnOtherAngleDrawsNothingAndEndsHorizontal) {
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(40, 40, kWhite, MakeStdFont("Arial", 10)));
  canvas.SetAngle(30);
  EXPECT_EQ(canvas.PaintRotatedText(nullptr, "Slanted", 0, 0, -1, -1, 45, kRed), 0);
  EXPECT_EQ(canvas.Angle(), 0);
  EXPECT_EQ(CurrentLogFont(canvas).lfEscapement, 0);
  EXPECT_EQ(Touched(*Snapshot(canvas), win::RGB(255, 255, 255)).right, 0);
}

// A sheet of captions to look at: faces and sizes in the three states, one
// centred line, wrapped, shortened, with an access key, turned, read right
// to left, and the dropdown arrows.
TEST_F(CanvasTextTest, CaptionSheetPng) {
  constexpr int kW = 640, kH = 420, kCellW = 150, kCellH = 40;
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(kW, kH, kWhite));
  const std::int32_t face = static_cast<std::int32_t>(0x8000000F);
  const struct {
    const char* name;
    double size;
    bool bold, italic;
  } fonts[] = {{"Arial", 8.25, false, false},
               {"Times New Roman", 12, false, true},
               {"Courier New", 10, true, false},
               {"Verdana", 14, true, false}};
  const struct {
    bool enabled;
    std::int32_t appearance;
  } states[] = {{true, 1}, {false, 0}, {false, 1}};
  const std::int32_t centred = Canvas::GetTextFlags(2);
  int y = 4;
  for (const auto& f : fonts) {
    auto font = MakeStdFont(f.name, f.size);
    font->SetBold(f.bold);
    font->SetItalic(f.italic);
    canvas.CreateFont(font);
    int x = 4;
    for (const auto& s : states) {
      canvas.DrawBox(x, y, kCellW, kCellH, 0x808080, face);
      canvas.PaintText("&Caption", x, y, kCellW, kCellH, centred, 0, s.enabled, kHighlight, kShadow, s.appearance);
      x += kCellW + 6;
    }
    // Shortened with an end ellipsis.
    canvas.DrawBox(x, y, kCellW - 40, kCellH, 0x808080, face);
    canvas.PaintText("A caption far too long", x, y, kCellW - 40, kCellH, centred, 0x800000);
    y += kCellH + 6;
  }

  // Word-wrapped with a word ellipsis, left, centre, right.
  canvas.CreateFont(MakeStdFont("Arial", 9));
  int x = 4;
  for (int alignment : {0, 2, 1}) {
    canvas.DrawBox(x, y, kCellW, 50, 0x808080, face);
    canvas.PaintText("A longer caption that wraps over several lines of the box", x + 2, y + 2, kCellW - 4, 46,
                     Canvas::GetTextFlags(alignment, true), 0, alignment != 1, kHighlight, kShadow, 1);
    x += kCellW + 6;
  }
  canvas.DrawBox(x, y, kCellW - 40, 50, 0x808080, face);
  canvas.PaintText("&Access && key", x, y, kCellW - 40, 50, centred, 0x000080);
  y += 56;

  // Turned at 0, 90, 180 and 270 degrees, then disabled flat and embossed.
  auto turnFont = MakeStdFont("Arial", 10);
  canvas.CreateFont(turnFont);
  x = 4;
  const struct {
    int direction;
    bool enabled;
    std::int32_t appearance;
  } turns[] = {{0, true, 1}, {90, true, 1}, {180, true, 1}, {270, true, 1}, {90, false, 0}, {270, false, 1}};
  for (const auto& t : turns) {
    canvas.DrawBox(x, y, 90, 90, 0x808080, face);
    canvas.PaintRotatedText(turnFont, "Tu&rned text", x, y, 90, 90, t.direction, 0x000000, t.enabled, kHighlight,
                            kShadow, t.appearance);
    x += 96;
  }
  canvas.DrawBox(x, y, 40, 90, 0x808080, face);
  canvas.PaintRotatedText(turnFont, "Shortened when turned", x, y, 40, 90, 90, 0x800000);
  y += 96;

  // Right-to-left reading: a Latin caption, a Hebrew one with a number, a
  // wrapped one; then the dropdown arrows of the symbol face.
  canvas.CreateFont(MakeStdFont("Arial", 9));
  x = 4;
  const char* rtl[] = {"Save (all) changes?",  // then "save 10 files" in Hebrew
                       "\xD7\xA9\xD7\x9E\xD7\x95\xD7\xA8 10 &\xD7\xA7\xD7\x91\xD7\xA6\xD7\x99\xD7\x9D",
                       "Right to left, wrapped over lines"};
  for (int i = 0; i < 3; ++i) {
    const bool wrapped = i == 2;
    canvas.DrawBox(x, y, kCellW, kCellH, 0x808080, face);
    canvas.PaintText(rtl[i], x, y, kCellW, kCellH,
                     Canvas::GetTextFlags(wrapped ? 1 : 2, wrapped, true, false, true, true), 0);
    x += kCellW + 6;
  }
  canvas.CreateFont(nullptr, "Marlett", 12.25f);
  for (const char* arrow : {"9", "8"}) {
    canvas.DrawBox(x, y, 20, kCellH, 0x808080, face);
    canvas.PaintText(arrow, x, y, 20, kCellH, 0x8825, 0);
    x += 26;
  }

  const std::string path = test::TestOutputDir() + "/CanvasTextCaptions.png";
  const win::RECT all{0, 0, kW, kH};
  EXPECT_TRUE(win::SaveDCAreaPng(canvas.hDC(), all, path)) << path;
}

}  // namespace
}  // namespace zarvel
