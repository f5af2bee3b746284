// The raster core's runs, lines and masked-copy blits, each compared pixel
// for pixel with the general rule written out per pixel here (the mix mode
// or ternary operation applied to one pixel, then quantized to the depth),
// over seeded random cases: monochrome and true-colour surfaces, clip
// regions, viewport origins, every mix mode, runs and lines that leave the
// surface. A failing case names its number; ZARVEL_CASE=<n> replays it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/LineRasterizer.h"
#include "platform/gdi/PenStroker.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/Rop2.h"
#include "platform/gdi/RopTable.h"

namespace win {
namespace {

// The depths a memory context takes: monochrome and the screen's.
constexpr int kDepths[] = {1, 32};

// The cases to run: all of [0, count), or the one ZARVEL_CASE names.
std::vector<int> Cases(int count) {
  if (const char* one = std::getenv("ZARVEL_CASE")) return {std::atoi(one)};
  std::vector<int> all(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
  return all;
}

Pixel RandomPixel(std::mt19937& rng) { return static_cast<Pixel>(rng()) & kPixelMask; }

// A memory context on a random surface, with a random clip region (or none)
// and viewport origin; `expected` is a copy of the surface to draw the
// reference into.
struct Scene {
  Scene(std::mt19937& rng, int bpp, int maxSide = 24) {
    std::uniform_int_distribution<int> side(1, maxSide);
    width = side(rng);
    height = side(rng);
    dc = CreateCompatibleDC(0);
    bitmap = CreateBitmap(width, height, 1, bpp, nullptr);
    old = SelectObject(dc, bitmap);
    surface = HandleTable::Instance().Get<Bitmap>(bitmap);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) surface->Set(x, y, RandomPixel(rng));
    }
    std::uniform_int_distribution<int> coord(-6, maxSide + 6);
    const int rects = std::uniform_int_distribution<int>(0, 3)(rng);
    if (rects > 0) {
      std::vector<RECT> parts;
      for (int i = 0; i < rects; ++i) parts.push_back(Normalized(RECT{coord(rng), coord(rng), coord(rng), coord(rng)}));
      const HRGN region = CreateRectRgn(0, 0, 0, 0);
      for (const RECT& r : parts) {
        const HRGN part = CreateRectRgn(r.left, r.top, r.right, r.bottom);
        CombineRgn(region, region, part, RGN_OR);
        DeleteObject(part);
      }
      SelectClipRgn(dc, region);
      DeleteObject(region);
      clip = Region(parts);
    }
    origin = POINT{std::uniform_int_distribution<int>(-5, 5)(rng), std::uniform_int_distribution<int>(-5, 5)(rng)};
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    expected = std::make_shared<Bitmap>(width, height, bpp);
    for (int y = 0; y < height; ++y) std::copy(surface->Row(y), surface->Row(y) + width, expected->Row(y));
  }
  ~Scene() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }

  // True when logical (x, y) may be drawn: on the surface and in the clip
  // region (device coordinates).
  bool Visible(long long x, long long y) const {
    const long long sx = x + origin.x, sy = y + origin.y;
    if (sx < 0 || sy < 0 || sx >= width || sy >= height) return false;
    return !clip || clip->Contains(static_cast<int>(sx), static_cast<int>(sy));
  }
  // The reference write of one logical pixel.
  void Mix(long long x, long long y, int mode, Pixel pen) {
    if (!Visible(x, y)) return;
    Pixel& d = expected->Row(static_cast<int>(y + origin.y))[x + origin.x];
    d = expected->Quantize(ApplyRop2(mode, pen, d));
  }
  // The first pixel where the surface differs from the reference, or "".
  std::string Difference() const {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (surface->At(x, y) != expected->At(x, y)) {
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(surface->At(x, y)) +
                 ", expected " + std::to_string(expected->At(x, y));
        }
      }
    }
    return "";
  }

  int width = 0, height = 0;
  HDC dc = 0;
  HBITMAP bitmap = 0;
  HGDIOBJ old = 0;
  std::shared_ptr<Bitmap> surface, expected;
  std::optional<Region> clip;
  POINT origin{};
};

TEST(RasterTarget, MixModesReducedToMasksMatchTheirTruthTables) {
  // With the pen fixed (solid runs) and with the pen left open (patterns).
  std::mt19937 rng(7);
  for (int mode = 0; mode <= 17; ++mode) {  // 0 and 17 are out of range: they copy
    for (int i = 0; i < 200; ++i) {
      const Pixel pen = static_cast<Pixel>(rng()), dst = static_cast<Pixel>(rng());
      ASSERT_EQ(ReduceRop2(mode, pen).Apply(dst), ApplyRop2(mode, pen, dst)) << "mode " << mode;
      ASSERT_EQ(MixOfRop2(mode).Apply(pen, dst), ApplyRop2(mode, pen, dst)) << "mode " << mode;
    }
  }
}

// Rows, columns, dotted runs and rectangles through the target against the
// per-pixel rule: every visible pixel of the run (of a dotted run, those
// whose surface coordinates add up to an even number) mixed once. Cases
// from 600 on copy the pen onto a true-colour surface, which with one clip
// rectangle is written by a shorter path, and run forwards.
TEST(RasterTarget, RunsMatchThePerPixelRule) {
  for (int n : Cases(900)) {
    std::mt19937 rng(static_cast<unsigned>(n));
    const bool plain = n >= 600;
    Scene scene(rng, plain ? 32 : kDepths[rng() % std::size(kDepths)]);
    const int mode = plain ? R2_COPYPEN : std::uniform_int_distribution<int>(R2_BLACK, R2_WHITE)(rng);
    const Pixel pen = RandomPixel(rng);
    std::uniform_int_distribution<int> coord(-10, 34);
    const int kind = static_cast<int>(rng() % 5);
    const int fixed = coord(rng);
    int from = coord(rng), to = coord(rng);
    const int last = coord(rng);
    if (plain && from > to) std::swap(from, to);
    {
      RasterTarget target(*HandleTable::Instance().Get<DeviceContext>(scene.dc));
      target.SetRop2(mode);
      switch (kind) {
        case 0: target.Span(fixed, from, to, pen); break;
        case 1: target.Column(fixed, from, to, pen); break;
        case 2: target.DottedSpan(fixed, from, to, pen); break;
        case 3: target.DottedColumn(fixed, from, to, pen); break;
        default: target.Fill(from, fixed, to, last, pen); break;  // rows [fixed, last)
      }
    }
    for (int y = fixed; kind == 4 && y < last; ++y) {
      for (int x = from; x < to; ++x) scene.Mix(x, y, mode, pen);
    }
    const bool vertical = kind == 1 || kind == 3;
    for (int i = from; kind < 4 && i < to; ++i) {
      const int x = vertical ? fixed : i, y = vertical ? i : fixed;
      const bool dotted = kind >= 2;
      if (dotted && ((x + scene.origin.x + y + scene.origin.y) & 1) != 0) continue;
      scene.Mix(x, y, mode, pen);
    }
    ASSERT_EQ(scene.Difference(), "") << "case " << n << " kind " << kind << " mode " << mode;
  }
}

// LineTo with one-pixel pens of every style, through the runs, against the
// line's own walk plotted pixel by pixel. Cases from 1500 on copy a solid
// pen, whose level and upright lines are written by a shorter path.
TEST(RasterTarget, OnePixelLinesMatchTheirWalkPlottedPixelByPixel) {
  constexpr int kStyles[] = {PS_SOLID, PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
  for (int n : Cases(1800)) {
    std::mt19937 rng(static_cast<unsigned>(n));
    Scene scene(rng, kDepths[rng() % std::size(kDepths)]);
    const bool plain = n >= 1500;
    const int mode = plain ? R2_COPYPEN : std::uniform_int_distribution<int>(R2_BLACK, R2_WHITE)(rng);
    const int style = plain ? PS_SOLID : kStyles[rng() % std::size(kStyles)];
    const COLORREF colour = ToColorRef(RandomPixel(rng)), background = ToColorRef(RandomPixel(rng));
    const bool opaque = rng() % 2 == 0;
    std::uniform_int_distribution<int> coord(-12, 36);
    POINT a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)};
    if (rng() % 3 == 0) b.y = a.y;  // level and upright lines take their own path
    if (rng() % 4 == 0) b.x = a.x;
    SetROP2(scene.dc, mode);
    SetBkColor(scene.dc, background);
    SetBkMode(scene.dc, opaque ? OPAQUE : TRANSPARENT);
    const HPEN pen = CreatePen(style, 1, colour);
    const HGDIOBJ old = SelectObject(scene.dc, pen);
    MoveToEx(scene.dc, a.x, a.y, nullptr);
    LineTo(scene.dc, b.x, b.y);
    SelectObject(scene.dc, old);
    DeleteObject(pen);

    const Pixel on = scene.expected->Quantize(ToPixel(colour)), off = scene.expected->Quantize(ToPixel(background));
    const LineRasterizer line(a.x, a.y, b.x, b.y);
    line.Walk(Box64{-100, -100, 100, 100}, [&](i64 i, i64 x, i64 y) {
      if (style == PS_SOLID || PenStroker::StyleOn(style, i)) {
        scene.Mix(x, y, mode, on);
      } else if (opaque) {
        scene.Mix(x, y, mode, off);
      }
    });
    ASSERT_EQ(scene.Difference(), "") << "case " << n << " from (" << a.x << ", " << a.y << ") to (" << b.x << ", "
                                      << b.y << ") style " << style << " mode " << mode;
  }
}

// Outlines gathered before writing (Rectangle, Ellipse, RoundRect with a
// one-pixel pen and no brush) are written as runs: in any mix mode and
// depth each outline pixel must be mixed once with its colour. Which pixels
// those are, and in which colour, is read from the same outline drawn
// plainly in three distinct colours (pen, gap, ground) on a true-colour
// surface.
TEST(RasterTarget, GatheredOutlinesMatchThePerPixelRule) {
  constexpr int kStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOTDOT};
  constexpr COLORREF kPen = RGB(1, 2, 3), kGap = RGB(4, 5, 6), kGround = RGB(7, 8, 9);
  for (int n : Cases(300)) {
    std::mt19937 rng(static_cast<unsigned>(n));
    Scene scene(rng, kDepths[rng() % std::size(kDepths)]);
    const int mode = std::uniform_int_distribution<int>(R2_BLACK, R2_WHITE)(rng);
    const int style = kStyles[rng() % std::size(kStyles)];
    const int shape = static_cast<int>(rng() % 3);
    const bool opaque = rng() % 2 == 0;
    std::uniform_int_distribution<int> coord(-8, 32);
    const RECT box{coord(rng), coord(rng), coord(rng), coord(rng)};
    const COLORREF colour = ToColorRef(RandomPixel(rng)), background = ToColorRef(RandomPixel(rng));
    auto draw = [&](HDC dc, COLORREF pen, COLORREF gap) {
      SetBkColor(dc, gap);
      SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
      const HPEN p = CreatePen(style, 1, pen);
      const HGDIOBJ oldPen = SelectObject(dc, p), oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
      if (shape == 0) Rectangle(dc, box.left, box.top, box.right, box.bottom);
      if (shape == 1) Ellipse(dc, box.left, box.top, box.right, box.bottom);
      if (shape == 2) RoundRect(dc, box.left, box.top, box.right, box.bottom, 9, 7);
      SelectObject(dc, oldPen);
      SelectObject(dc, oldBrush);
      DeleteObject(p);
    };
    // The plain drawing, on a surface as large as the scene's, with the
    // scene's origin and no clip: which logical pixel takes which colour.
    const HDC plain = CreateCompatibleDC(0);
    const HBITMAP plainBitmap = CreateBitmap(scene.width, scene.height, 1, 32, nullptr);
    const HGDIOBJ oldBitmap = SelectObject(plain, plainBitmap);
    const RECT all{0, 0, scene.width, scene.height};
    const HBRUSH ground = CreateSolidBrush(kGround);
    FillRect(plain, &all, ground);
    DeleteObject(ground);
    SetViewportOrgEx(plain, scene.origin.x, scene.origin.y, nullptr);
    draw(plain, kPen, kGap);
    SetROP2(scene.dc, mode);
    draw(scene.dc, colour, background);

    const Pixel on = scene.expected->Quantize(ToPixel(colour)), off = scene.expected->Quantize(ToPixel(background));
    for (int y = 0; y < scene.height; ++y) {
      for (int x = 0; x < scene.width; ++x) {
        const COLORREF c = GetPixel(plain, x - scene.origin.x, y - scene.origin.y);
        if (c == kPen) scene.Mix(x - scene.origin.x, y - scene.origin.y, mode, on);
        if (c == kGap) scene.Mix(x - scene.origin.x, y - scene.origin.y, mode, off);
      }
    }
    SelectObject(plain, oldBitmap);
    DeleteObject(plainBitmap);
    DeleteDC(plain);
    ASSERT_EQ(scene.Difference(), "") << "case " << n << " shape " << shape << " style " << style << " mode " << mode;
  }
}

// PatBlt and FillRect with pattern brushes (one-bit and colour, narrow and
// wide, any brush origin, some painted before in other colours) against
// the pattern looked up per pixel: device (x, y) takes the pattern pixel at
// ((x - org.x) mod w, (y - org.y) mod h), a one-bit pattern's clear bits in
// the background colour and set bits in the text colour. Some surfaces are
// wide, so that rows run past what is copied from the tile in one piece,
// and some boxes are one-pixel strips like the sides of a focus frame.
TEST(RasterTarget, PatternBrushFillsMatchThePerPixelLookup) {
  // PATCOPY, PATINVERT, DPa, DPo, Pn, PDna, DPon, DPno: all read the pattern.
  constexpr DWORD kRops[] = {PATCOPY, PATINVERT, 0x00A000C9, 0x00FA0089, 0x000F0001, 0x00500325, 0x000500A9, 0x00AF0229};
  for (int n : Cases(1500)) {
    std::mt19937 rng(static_cast<unsigned>(n));
    const int bpp = kDepths[rng() % std::size(kDepths)];
    const int maxSide = rng() % 4 == 0 ? 200 : 24;
    Scene scene(rng, bpp, maxSide);
    const bool mono = rng() % 2 == 0;
    const int widthKind = static_cast<int>(rng() % 8);
    // Mostly narrow; some wide, a few wider than a kept one-bit tile may be
    // repeated across.
    const int pw = widthKind == 0   ? std::uniform_int_distribution<int>(513, 530)(rng)
                   : widthKind <= 2 ? std::uniform_int_distribution<int>(60, 80)(rng)
                                    : std::uniform_int_distribution<int>(1, 17)(rng);
    const int ph = std::uniform_int_distribution<int>(1, 9)(rng);
    const HBITMAP patternBitmap = CreateBitmap(pw, ph, 1, mono ? 1 : 32, nullptr);
    const std::shared_ptr<Bitmap> pattern = HandleTable::Instance().Get<Bitmap>(patternBitmap);
    std::vector<Pixel> patternPixels;
    for (int y = 0; y < ph; ++y) {
      for (int x = 0; x < pw; ++x) {
        pattern->Set(x, y, RandomPixel(rng));
        patternPixels.push_back(pattern->At(x, y));
      }
    }
    const HBRUSH brush = CreatePatternBrush(patternBitmap);
    DeleteObject(patternBitmap);  // the brush keeps its own copy
    POINT org{std::uniform_int_distribution<int>(-20, 20)(rng), std::uniform_int_distribution<int>(-20, 20)(rng)};
    const COLORREF text = ToColorRef(RandomPixel(rng)), back = ToColorRef(RandomPixel(rng));
    SetTextColor(scene.dc, text);
    SetBkColor(scene.dc, back);
    const bool fillRect = rng() % 4 == 0;  // copies whatever the mix mode
    // Copies half the time: they take the most ways through.
    const DWORD rop = fillRect || rng() % 2 == 0 ? PATCOPY : kRops[rng() % std::size(kRops)];
    SetROP2(scene.dc, std::uniform_int_distribution<int>(R2_BLACK, R2_WHITE)(rng));
    std::uniform_int_distribution<int> coord(-10, maxSide + 10);
    RECT box = Normalized(RECT{coord(rng), coord(rng), coord(rng), coord(rng)});
    const int strip = static_cast<int>(rng() % 4);  // 1: a column, 2: a row
    if (strip == 1) box.right = box.left + 1;
    if (strip == 2) box.bottom = box.top + 1;
    // Rows of the widest patterns start a little before the pattern's end,
    // so that they wrap round it.
    if (widthKind == 0) org.x = box.left + scene.origin.x + std::uniform_int_distribution<int>(1, 6)(rng);
    SetBrushOrgEx(scene.dc, org.x, org.y, nullptr);
    if (rng() % 2 == 0) {
      // Painted before in other colours: what the brush kept from then must
      // not show.
      const HDC scratch = CreateCompatibleDC(0);
      const HBITMAP scratchBitmap = CreateBitmap(4, 4, 1, 32, nullptr);
      const HGDIOBJ oldScratch = SelectObject(scratch, scratchBitmap);
      SetTextColor(scratch, ToColorRef(RandomPixel(rng)));
      SetBkColor(scratch, ToColorRef(RandomPixel(rng)));
      const RECT all{0, 0, 4, 4};
      FillRect(scratch, &all, brush);
      SelectObject(scratch, oldScratch);
      DeleteObject(scratchBitmap);
      DeleteDC(scratch);
    }
    const HGDIOBJ old = SelectObject(scene.dc, brush);
    if (fillRect) {
      FillRect(scene.dc, &box, brush);
    } else {
      PatBlt(scene.dc, box.left, box.top, box.right - box.left, box.bottom - box.top, rop);
    }
    SelectObject(scene.dc, old);
    DeleteObject(brush);

    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        if (!scene.Visible(x, y)) continue;
        const long long dx = x + scene.origin.x, dy = y + scene.origin.y;
        const int px = static_cast<int>(((dx - org.x) % pw + pw) % pw);
        const int py = static_cast<int>(((dy - org.y) % ph + ph) % ph);
        Pixel p = patternPixels[static_cast<std::size_t>(py * pw + px)];
        if (mono) p = scene.expected->Quantize(ToPixel(p == kBlackPixel ? back : text));
        Pixel& d = scene.expected->Row(static_cast<int>(dy))[dx];
        d = scene.expected->Quantize(ApplyRop3(RopIndex(rop), p, 0, d));
      }
    }
    ASSERT_EQ(scene.Difference(), "") << "case " << n << " pattern " << pw << " x " << ph << (mono ? " mono" : "")
                                      << " box " << box.left << ", " << box.top << ", " << box.right << ", "
                                      << box.bottom << " rop " << std::hex << rop;
  }
}

// BitBlt of the masked-copy operations (and two that take the general
// path) between depths, with the source partly outside its surface and the
// destination clipped, against the truth table applied per pixel with the
// documented depth conversions.
TEST(RasterTarget, MaskedCopyBlitsMatchTheTruthTable) {
  constexpr DWORD kRops[] = {SRCCOPY, SRCINVERT, SRCAND, SRCPAINT, 0x00220326, NOTSRCCOPY, 0x00BB0226, SRCERASE};
  for (int n : Cases(600)) {
    std::mt19937 rng(static_cast<unsigned>(n));
    Scene dest(rng, kDepths[rng() % std::size(kDepths)]);
    Scene other(rng, kDepths[rng() % std::size(kDepths)]);
    const bool itself = rng() % 4 == 0;  // a blit within one surface reads it as it was before
    Scene& src = itself ? dest : other;
    const Bitmap before = *src.surface;
    const DWORD rop = kRops[rng() % std::size(kRops)];
    const COLORREF text = ToColorRef(RandomPixel(rng)), back = ToColorRef(RandomPixel(rng));
    SetTextColor(dest.dc, text);
    SetBkColor(dest.dc, back);
    // A colour source's background colour picks the pixels that turn white:
    // one that occurs in it, most of the time.
    const COLORREF srcBack = rng() % 4 ? ToColorRef(src.surface->At(0, 0)) : ToColorRef(RandomPixel(rng));
    if (!itself) SetBkColor(src.dc, srcBack);
    std::uniform_int_distribution<int> coord(-8, 28), extent(0, 26);
    const int x = coord(rng), y = coord(rng), w = extent(rng), h = extent(rng), sx = coord(rng), sy = coord(rng);
    ASSERT_TRUE(BitBlt(dest.dc, x, y, w, h, src.dc, sx, sy, rop)) << "case " << n;

    const bool toMono = dest.surface->IsMonochrome() && !src.surface->IsMonochrome();
    const bool fromMono = src.surface->IsMonochrome() && !dest.surface->IsMonochrome();
    const Pixel white = src.surface->Quantize(ToPixel(srcBack));
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        const long long ssx = sx + i + src.origin.x, ssy = sy + j + src.origin.y;
        if (ssx < 0 || ssy < 0 || ssx >= src.width || ssy >= src.height) continue;  // nothing to read
        if (!dest.Visible(x + i, y + j)) continue;
        Pixel s = before.At(static_cast<int>(ssx), static_cast<int>(ssy));
        if (toMono) s = s == white ? kWhitePixel : kBlackPixel;
        if (fromMono) s = s == kBlackPixel ? ToPixel(text) : ToPixel(back);
        Pixel& d = dest.expected->Row(y + j + dest.origin.y)[x + i + dest.origin.x];
        d = dest.expected->Quantize(ApplyRop3(RopIndex(rop), 0, s, d));
      }
    }
    ASSERT_EQ(dest.Difference(), "") << "case " << n << " rop " << std::hex << rop << std::dec << " depths "
                                     << src.surface->BitsPerPixel() << " -> " << dest.surface->BitsPerPixel();
  }
}

}  // namespace
}  // namespace win
