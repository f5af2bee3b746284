// BitBlt and StretchBlt: raster operations, clipping at both surfaces,
// depth conversions, overlap, stretching and mirroring, bad input.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/gdi/Gdi.h"
#include "tests/support/PixelGrid.h"

namespace win {
namespace {

using zarvel::test::Legend;
using zarvel::test::MakeBitmap;
using zarvel::test::PixelGrid;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
const Legend kColours = {{'r', kRed}, {'b', kBlue}, {'g', kGreen}, {'w', kWhite}, {'k', kBlack}};

// A memory context holding a bitmap made from a picture.
class Source {
 public:
  Source(const std::vector<std::string>& rows, const Legend& legend, int bpp = 32)
      : dc_(CreateCompatibleDC(0)), bitmap_(MakeBitmap(rows, legend, bpp)), old_(SelectObject(dc_, bitmap_)) {}
  ~Source() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

// Seeded random pixels through representative operations, each checked
// against its boolean expression written out independently.
TEST(BitBlt, RasterOperationsMatchTheirExpressions) {
  struct Case {
    DWORD rop;
    const char* expression;
    std::function<DWORD(DWORD, DWORD, DWORD)> f;
  } cases[] = {
      {SRCCOPY, "S", [](DWORD, DWORD s, DWORD) { return s; }},
      {SRCAND, "DSa", [](DWORD, DWORD s, DWORD d) { return d & s; }},
      {SRCINVERT, "DSx", [](DWORD, DWORD s, DWORD d) { return d ^ s; }},
      {SRCERASE, "SDna", [](DWORD, DWORD s, DWORD d) { return s & ~d; }},
      {NOTSRCERASE, "DSon", [](DWORD, DWORD s, DWORD d) { return ~(d | s); }},
      {MERGECOPY, "PSa", [](DWORD p, DWORD s, DWORD) { return p & s; }},
      {MERGEPAINT, "DSno", [](DWORD, DWORD s, DWORD d) { return d | ~s; }},
      {PATPAINT, "DPSnoo", [](DWORD p, DWORD s, DWORD d) { return d | p | ~s; }},
      {0x00B8074A, "PSDPxax", [](DWORD p, DWORD s, DWORD d) { return ((d ^ p) & s) ^ p; }},
      {0x00E20746, "DSPDxax", [](DWORD p, DWORD s, DWORD d) { return ((p ^ d) & s) ^ d; }},
      {0x00960169, "DPSxx", [](DWORD p, DWORD s, DWORD d) { return d ^ p ^ s; }},
      {0x001E01A6, "PDSox", [](DWORD p, DWORD s, DWORD d) { return p ^ (d | s); }},
      {0x006A01E9, "DPSax", [](DWORD p, DWORD s, DWORD d) { return d ^ (p & s); }},
      {DSTINVERT, "Dn", [](DWORD, DWORD, DWORD d) { return ~d; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    std::mt19937 random(c.rop);  // seeded by the case: replayable one by one
    for (int trial = 0; trial < 8; ++trial) {
      const COLORREF p = random() & 0xFFFFFF, s = random() & 0xFFFFFF, d = random() & 0xFFFFFF;
      PixelGrid dest(1, 1, d);
      PixelGrid src(1, 1, s);
      const HBRUSH brush = CreateSolidBrush(p);
      const HGDIOBJ old = SelectObject(dest.dc(), brush);
      ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 1, 1, src.dc(), 0, 0, c.rop));
      EXPECT_EQ(dest.At(0, 0), c.f(p, s, d) & 0xFFFFFF) << std::hex << "P " << p << " S " << s << " D " << d;
      SelectObject(dest.dc(), old);
      DeleteObject(brush);
    }
  }
}

// Operations without a source need no source context; hatched brushes give
// the pattern of PATCOPY.
TEST(BitBlt, SourcelessOperations) {
  PixelGrid grid(4, 3, kRed);
  EXPECT_TRUE(BitBlt(grid.dc(), 1, 0, 2, 2, 0, 0, 0, BLACKNESS));
  EXPECT_TRUE(BitBlt(grid.dc(), 0, 2, 4, 1, 0, 0, 0, DSTINVERT));
  EXPECT_TRUE(grid.Matches({"rkkr", "rkkr", "cccc"}, {{'r', kRed}, {'k', kBlack}, {'c', RGB(0, 255, 255)}}));

  PixelGrid hatch(8, 2, kWhite);
  const HBRUSH brush = CreateHatchBrush(HS_VERTICAL, kBlue);
  const HGDIOBJ old = SelectObject(hatch.dc(), brush);
  SetBkColor(hatch.dc(), kGreen);
  EXPECT_TRUE(BitBlt(hatch.dc(), 0, 0, 8, 2, 0, 0, 0, PATCOPY));
  EXPECT_TRUE(hatch.Matches({"ggggbggg", "ggggbggg"}, kColours));
  SelectObject(hatch.dc(), old);
  DeleteObject(brush);
}

// Destination clipping (surface edges, clip region, viewport origin) and
// source clipping: a destination pixel whose source lies outside the
// source surface is left alone.
TEST(BitBlt, ClippedAtBothSurfaces) {
  Source src({"rb", "gw"}, kColours);
  PixelGrid grid(4, 4);
  EXPECT_TRUE(BitBlt(grid.dc(), -1, -1, 2, 2, src.dc(), 0, 0, SRCCOPY));  // only the source's bottom right lands
  EXPECT_TRUE(BitBlt(grid.dc(), 2, 2, 3, 3, src.dc(), 0, 0, SRCCOPY));    // 3 x 3 asked, 2 x 2 there to read
  EXPECT_TRUE(BitBlt(grid.dc(), 2, 0, 2, 2, src.dc(), -1, 1, SRCCOPY));   // source starts left of its surface
  EXPECT_TRUE(grid.Matches({"w..g",
                            "....",
                            "..rb",
                            "..gw"},
                           kColours));

  PixelGrid clipped(4, 2);
  const HRGN rgn = CreateRectRgn(1, 0, 3, 1);
  SelectClipRgn(clipped.dc(), rgn);
  SetViewportOrgEx(clipped.dc(), 1, 0, nullptr);
  EXPECT_TRUE(BitBlt(clipped.dc(), 0, 0, 4, 2, src.dc(), 0, 0, SRCCOPY));  // lands at device column 1
  EXPECT_TRUE(clipped.Matches({".rb.", "...."}, kColours));
  DeleteObject(rgn);
}

// A copy within one surface moves the area as a whole, in every direction.
TEST(BitBlt, OverlapOnOneSurface) {
  const std::vector<std::string> start = {"rbgw", "kkkk"};
  struct Case {
    int x, y, sx, sy;
    std::vector<std::string> expected;
  } cases[] = {
      {1, 0, 0, 0, {"rrbg", "kkkk"}},  // right: read before written
      {0, 0, 1, 0, {"bgww", "kkkk"}},  // left
      {0, 1, 0, 0, {"rbgw", "rbgw"}},  // down
  };
  for (const Case& c : cases) {
    PixelGrid grid(4, 2);
    grid.Paint(start, kColours);
    EXPECT_TRUE(BitBlt(grid.dc(), c.x, c.y, 4 - c.x - c.sx, 2 - c.y, grid.dc(), c.sx, c.sy, SRCCOPY));
    EXPECT_TRUE(grid.Matches(c.expected, kColours));
  }
}

// Colour to monochrome: the source's background colour becomes white, all
// else black. Monochrome to colour: black bits take the destination's text
// colour, white bits its background colour.
TEST(BitBlt, DepthConversions) {
  Source colour({"rbr", "grb"}, kColours);
  SetBkColor(colour.dc(), kRed);
  PixelGrid mono(3, 2, kBlack, 1);
  EXPECT_TRUE(BitBlt(mono.dc(), 0, 0, 3, 2, colour.dc(), 0, 0, SRCCOPY));
  EXPECT_TRUE(mono.Matches({"wkw", "kwk"}, kColours));

  Source bits({"101", "010"}, {}, 1);
  PixelGrid dest(3, 2);
  SetTextColor(dest.dc(), kBlue);
  SetBkColor(dest.dc(), kGreen);
  EXPECT_TRUE(BitBlt(dest.dc(), 0, 0, 3, 2, bits.dc(), 0, 0, SRCCOPY));
  EXPECT_TRUE(dest.Matches({"gbg", "bgb"}, kColours));
}

// The three-bitmap transparent copy: a mask from the transparent colour,
// the image with its transparent pixels blacked out, the destination with
// the opaque pixels blacked out, and the two merged.
TEST(BitBlt, ThreeBitmapTransparentCopy) {
  constexpr COLORREF kMagenta = RGB(255, 0, 255);
  Legend legend = kColours;
  legend['m'] = kMagenta;
  Source image({"mrm", "bmg"}, legend);

  const HDC maskDC = CreateCompatibleDC(0);
  const HBITMAP mask = CreateBitmap(3, 2, 1, 1, nullptr);
  const HGDIOBJ oldMask = SelectObject(maskDC, mask);
  SetBkColor(image.dc(), kMagenta);
  ASSERT_TRUE(BitBlt(maskDC, 0, 0, 3, 2, image.dc(), 0, 0, SRCCOPY));

  PixelGrid work(3, 2);
  ASSERT_TRUE(BitBlt(work.dc(), 0, 0, 3, 2, image.dc(), 0, 0, SRCCOPY));
  ASSERT_TRUE(BitBlt(work.dc(), 0, 0, 3, 2, maskDC, 0, 0, 0x00220326));  // DSna: transparent pixels to black

  PixelGrid dest(5, 3, kWhite);
  dest.Paint({"wwwww", "wkwgw", "wwwww"}, kColours);
  ASSERT_TRUE(BitBlt(dest.dc(), 1, 1, 3, 2, maskDC, 0, 0, SRCAND));   // holes where the image is opaque
  ASSERT_TRUE(BitBlt(dest.dc(), 1, 1, 3, 2, work.dc(), 0, 0, SRCPAINT));
  EXPECT_TRUE(dest.Matches({"wwwww",
                            "wkrgw",
                            "wbwgw"},
                           kColours));
  SelectObject(maskDC, oldMask);
  DeleteObject(mask);
  DeleteDC(maskDC);
}

// BitBlt takes the masked-copy operations straight to the same-size
// transfer; StretchBlt with the same extents reaches it through the general
// entry. Seeded random blits (depths, negative extents, sources partly off
// their surface, clipped and offset destinations, within one surface) must
// leave the same pixels and return the same either way.
TEST(BitBlt, DirectPathMatchesTheGeneralEntry) {
  constexpr DWORD kRops[] = {SRCCOPY, SRCINVERT, SRCAND, SRCPAINT, 0x00220326, NOTSRCCOPY, SRCERASE, MERGECOPY};
  for (int n = 0; n < 300; ++n) {
    std::mt19937 rng(static_cast<unsigned>(n));  // seeded by the case: replayable one by one
    std::uniform_int_distribution<int> side(1, 40), coord(-6, 40), extent(-30, 30);
    const int sw = side(rng), sh = side(rng), dw = side(rng), dh = side(rng);
    const int srcBpp = rng() % 4 ? 32 : 1, destBpp = rng() % 4 ? 32 : 1;
    const bool itself = rng() % 5 == 0;
    const DWORD rop = kRops[rng() % std::size(kRops)];
    const int x = coord(rng), y = coord(rng), w = extent(rng), h = extent(rng), sx = coord(rng), sy = coord(rng);
    const HRGN clip = rng() % 3 ? 0 : CreateRectRgn(coord(rng), coord(rng), coord(rng), coord(rng));
    const POINT origin{static_cast<LONG>(rng() % 5) - 2, static_cast<LONG>(rng() % 5) - 2};
    std::vector<COLORREF> srcPixels(static_cast<std::size_t>(sw * sh)), destPixels(static_cast<std::size_t>(dw * dh));
    for (COLORREF& c : srcPixels) c = rng() % 3 ? RGB(rng() % 2 * 255, 0, 255) : rng() & 0xFFFFFF;
    for (COLORREF& c : destPixels) c = rng() & 0xFFFFFF;
    std::vector<COLORREF> results[2];
    BOOL returned[2];
    for (int way = 0; way < 2; ++way) {
      PixelGrid dest(dw, dh, kBlack, destBpp), src(sw, sh, kBlack, srcBpp);
      for (int i = 0; i < dw * dh; ++i) SetPixelV(dest.dc(), i % dw, i / dw, destPixels[static_cast<std::size_t>(i)]);
      for (int i = 0; i < sw * sh; ++i) SetPixelV(src.dc(), i % sw, i / sw, srcPixels[static_cast<std::size_t>(i)]);
      const HDC from = itself ? dest.dc() : src.dc();
      SetBkColor(from, RGB(255, 0, 255));  // colour to monochrome: this colour turns white
      SetTextColor(dest.dc(), kBlue);
      SetBkColor(dest.dc(), kGreen);
      if (clip) SelectClipRgn(dest.dc(), clip);
      SetViewportOrgEx(dest.dc(), origin.x, origin.y, nullptr);
      const HBRUSH brush = CreateSolidBrush(kRed);
      const HGDIOBJ old = SelectObject(dest.dc(), brush);
      returned[way] = way == 0 ? BitBlt(dest.dc(), x, y, w, h, from, sx, sy, rop)
                               : StretchBlt(dest.dc(), x, y, w, h, from, sx, sy, w, h, rop);
      SelectObject(dest.dc(), old);
      DeleteObject(brush);
      results[way] = dest.Pixels();
    }
    if (clip) DeleteObject(clip);
    EXPECT_EQ(returned[0], returned[1]) << "case " << n;
    ASSERT_EQ(results[0], results[1]) << "case " << n << " rop " << std::hex << rop << std::dec << " depths " << srcBpp
                                      << " -> " << destBpp << (itself ? " within one surface" : "");
  }
}

TEST(StretchBlt, ScalesAndMirrors) {
  Source src({"rb", "gw"}, kColours);
  struct Case {
    const char* what;
    int x, y, w, h;
    std::vector<std::string> expected;
  } cases[] = {
      {"doubled", 0, 0, 4, 4, {"rrbb", "rrbb", "ggww", "ggww"}},
      {"mirrored left to right", 4, 0, -4, 2, {"bbrr", "wwgg", "....", "...."}},
      {"mirrored top to bottom", 0, 2, 2, -2, {"gw..", "rb..", "....", "...."}},
      {"halved", 0, 0, 1, 1, {"w...", "....", "....", "...."}},  // the pixel under the centre
  };
  for (const Case& c : cases) {
    PixelGrid grid(4, 4);
    EXPECT_TRUE(StretchBlt(grid.dc(), c.x, c.y, c.w, c.h, src.dc(), 0, 0, 2, 2, SRCCOPY)) << c.what;
    EXPECT_TRUE(grid.Matches(c.expected, kColours)) << c.what;
  }
  // A source reaching past its surface: the destination pixels it would
  // have made are left alone.
  PixelGrid grid(4, 1);
  EXPECT_TRUE(StretchBlt(grid.dc(), 0, 0, 4, 1, src.dc(), 1, 0, 2, 1, SRCCOPY));
  EXPECT_TRUE(grid.Matches({"bb.."}, kColours));
}

TEST(Blit, BadInputFails) {
  PixelGrid grid(2, 2);
  Source src({"rb", "gw"}, kColours);
  const HBRUSH brush = CreateSolidBrush(kRed);
  EXPECT_FALSE(BitBlt(0, 0, 0, 2, 2, src.dc(), 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(brush, 0, 0, 2, 2, src.dc(), 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(grid.dc(), 0, 0, 2, 2, 0, 0, 0, SRCCOPY));  // needs a source
  EXPECT_FALSE(BitBlt(grid.dc(), 0, 0, 2, 2, brush, 0, 0, SRCCOPY));
  EXPECT_FALSE(StretchBlt(grid.dc(), 0, 0, 2, 2, src.dc(), 0, 0, 0, 2, SRCCOPY));
  EXPECT_TRUE(BitBlt(grid.dc(), 0, 0, 0, 0, src.dc(), 0, 0, SRCCOPY));  // nothing to do is no failure
  // Extreme coordinates neither overflow nor write.
  EXPECT_TRUE(BitBlt(grid.dc(), INT_MAX, INT_MAX, INT_MAX, INT_MAX, src.dc(), INT_MIN, INT_MIN, SRCCOPY));
  EXPECT_TRUE(StretchBlt(grid.dc(), INT_MIN, 0, INT_MAX, 2, src.dc(), 0, 0, INT_MIN, 2, SRCCOPY));
  EXPECT_TRUE(grid.Matches({"..", ".."}));
  DeleteObject(brush);
}

}  // namespace
}  // namespace win
