// Device contexts: the screen context, memory contexts and their initial
// state, what SelectObject gives back for each kind, the clip region, and
// every state call on a bad context.
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/user/Windows.h"
#include "tests/support/PixelGrid.h"

namespace win {
namespace {

using zarvel::test::PixelGrid;

BITMAP Describe(HGDIOBJ bitmap) {
  BITMAP bm{};
  EXPECT_EQ(GetObject(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
  return bm;
}

TEST(DeviceContext, ANewMemoryContextHoldsTheStockObjectsAndOneMonochromePixel) {
  const HDC dc = CreateCompatibleDC(0);
  ASSERT_NE(dc, 0u);
  EXPECT_EQ(GetObjectType(dc), OBJ_MEMDC);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PAL), GetStockObject(DEFAULT_PALETTE));
  const BITMAP bm = Describe(GetCurrentObject(dc, OBJ_BITMAP));
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmHeight, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  POINT at{7, 7};
  EXPECT_TRUE(GetCurrentPositionEx(dc, &at));
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, 0);
  // Still holding its initial bitmap, it makes monochrome bitmaps.
  const HBITMAP made = CreateCompatibleBitmap(dc, 5, 3);
  EXPECT_EQ(Describe(made).bmBitsPixel, 1);
  EXPECT_EQ(CreateCompatibleDC(0x7FFF1234), 0u);  // compatible with nothing
  DeleteObject(made);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_EQ(GetObjectType(dc), 0u);
}

TEST(DeviceContext, TheScreenContextIsTrueColourAndGivenBack) {
  const HDC screen = GetDC(0);
  ASSERT_NE(screen, 0u);
  EXPECT_EQ(GetObjectType(screen), OBJ_DC);
  const HBITMAP made = CreateCompatibleBitmap(screen, 5, 3);
  EXPECT_EQ(Describe(made).bmBitsPixel, 32);
  const HDC memory = CreateCompatibleDC(screen);
  EXPECT_EQ(GetObjectType(memory), OBJ_MEMDC);
  EXPECT_EQ(SelectObject(screen, made), 0u);  // bitmaps go into memory contexts only
  DeleteDC(memory);
  DeleteObject(made);
  EXPECT_EQ(ReleaseDC(0, screen), 1);
}

// A memory context is compatible with the screen: it reports the screen's
// depth whatever it holds, and takes a monochrome bitmap or one of the
// screen's depth, no other.
TEST(DeviceContext, AMemoryContextHasTheScreensDepthAndTakesOnlyBitmapsItCanShow) {
  const HDC dc = CreateCompatibleDC(0);
  const HGDIOBJ initial = GetCurrentObject(dc, OBJ_BITMAP);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);  // still holding its monochrome pixel
  for (UINT bpp : {4u, 8u, 16u, 24u}) {
    const HBITMAP other = CreateBitmap(2, 2, 1, bpp, nullptr);
    ASSERT_NE(other, 0u) << bpp;
    EXPECT_EQ(SelectObject(dc, other), 0u) << bpp;
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), initial) << bpp;
    DeleteObject(other);
  }
  for (UINT bpp : {1u, 32u}) {
    const HBITMAP fits = CreateBitmap(2, 2, 1, bpp, nullptr);
    EXPECT_NE(SelectObject(dc, fits), 0u) << bpp;
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), fits) << bpp;
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32) << bpp;
    SelectObject(dc, initial);
    DeleteObject(fits);
  }
  DeleteDC(dc);
}

TEST(DeviceContext, SelectObjectGivesBackWhatItDisplaced) {
  const HDC dc = CreateCompatibleDC(0);
  const HDC other = CreateCompatibleDC(0);
  const HGDIOBJ initialBitmap = GetCurrentObject(dc, OBJ_BITMAP);
  const HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
  const HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  const HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  const HRGN rgn = CreateRectRgn(0, 0, 2, 2);
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), pen);
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(SelectObject(dc, bitmap), initialBitmap);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), bitmap);
  EXPECT_EQ(SelectObject(other, bitmap), 0u);  // one context at a time
  EXPECT_EQ(SelectObject(dc, rgn), static_cast<HGDIOBJ>(SIMPLEREGION));  // a region: its complexity

  // What cannot be selected changes nothing.
  for (HGDIOBJ bad : {HGDIOBJ{0}, HGDIOBJ{other}, HGDIOBJ{0x7FFF1234}, GetStockObject(DEFAULT_PALETTE)}) {
    EXPECT_EQ(SelectObject(dc, bad), 0u) << bad;
  }
  EXPECT_EQ(SelectObject(0x7FFF1234, pen), 0u);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(WHITE_PEN));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), bitmap);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_REGION), 0u);  // not a kind it answers
  EXPECT_EQ(GetCurrentObject(0x7FFF1234, OBJ_PEN), 0u);

  // Deleting the context frees its bitmap for another.
  DeleteDC(dc);
  const HGDIOBJ otherInitial = GetCurrentObject(other, OBJ_BITMAP);
  EXPECT_EQ(SelectObject(other, bitmap), otherInitial);
  DeleteDC(other);
  for (HGDIOBJ o : {HGDIOBJ{pen}, HGDIOBJ{brush}, HGDIOBJ{bitmap}, HGDIOBJ{rgn}}) EXPECT_TRUE(DeleteObject(o));
}

TEST(DeviceContext, TheClipRegionIsACopyInDeviceCoordinates) {
  PixelGrid grid(8, 8);
  const HRGN rgn = CreateRectRgn(2, 2, 5, 6);
  EXPECT_EQ(SelectClipRgn(grid.dc(), rgn), SIMPLEREGION);
  SetRectRgn(rgn, 0, 0, 1, 1);  // the context kept its own copy
  RECT box{};
  EXPECT_EQ(GetClipBox(grid.dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.bottom, 6);
  // The viewport origin moves logical coordinates, not the clip.
  SetViewportOrgEx(grid.dc(), 1, 1, nullptr);
  EXPECT_EQ(GetClipBox(grid.dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 1);
  EXPECT_EQ(box.top, 1);
  EXPECT_EQ(GetClipRgn(grid.dc(), rgn), 1);
  EXPECT_TRUE(PtInRegion(rgn, 2, 2));
  EXPECT_EQ(SelectClipRgn(grid.dc(), 0), SIMPLEREGION);
  EXPECT_EQ(GetClipRgn(grid.dc(), rgn), 0);  // no clip region now
  EXPECT_EQ(SelectClipRgn(grid.dc(), 0x7FFF1234), ERROR);
  EXPECT_EQ(SelectClipRgn(0x7FFF1234, rgn), ERROR);
  DeleteObject(rgn);
}

// The context keeps its effective clip between calls: every change of the
// clip region, of SaveDC/RestoreDC state or of the selected bitmap's size
// must show in the next drawing call.
TEST(DeviceContext, DrawingFollowsEveryChangeOfTheEffectiveClip) {
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP small = CreateBitmap(4, 3, 1, 32, nullptr), large = CreateBitmap(8, 6, 1, 32, nullptr);
  const HGDIOBJ old = SelectObject(dc, small);
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
  const RECT all{0, 0, 100, 100};
  auto count = [&](COLORREF c) {
    int n = 0;
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) n += GetPixel(dc, x, y) == c;
    }
    return n;
  };
  auto clear = [&] {
    SelectClipRgn(dc, 0);
    PatBlt(dc, 0, 0, 100, 100, BLACKNESS);
  };
  FillRect(dc, &all, red);
  EXPECT_EQ(count(RGB(255, 0, 0)), 12);  // the whole small surface
  const HRGN rgn = CreateRectRgn(1, 1, 3, 2);
  SelectClipRgn(dc, rgn);
  FillRect(dc, &all, blue);
  EXPECT_EQ(count(RGB(0, 0, 255)), 2);
  SetRectRgn(rgn, 0, 0, 2, 3);
  SelectClipRgn(dc, rgn);  // a new region of the same kind
  clear();
  SelectClipRgn(dc, rgn);
  FillRect(dc, &all, blue);
  EXPECT_EQ(count(RGB(0, 0, 255)), 6);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, 0, 0, 1, 1);
  clear();
  IntersectClipRect(dc, 0, 0, 1, 1);
  FillRect(dc, &all, red);
  EXPECT_EQ(count(RGB(255, 0, 0)), 1);
  RestoreDC(dc, saved);  // back to the 2 x 3 region
  FillRect(dc, &all, blue);
  EXPECT_EQ(count(RGB(0, 0, 255)), 6) << "the region saved, not the one inside the save";
  SelectClipRgn(dc, 0);
  SelectObject(dc, large);  // a bigger surface, no region
  FillRect(dc, &all, red);
  EXPECT_EQ(count(RGB(255, 0, 0)), 48);
  SelectObject(dc, old);
  for (HGDIOBJ o : {HGDIOBJ(small), HGDIOBJ(large), HGDIOBJ(red), HGDIOBJ(blue), HGDIOBJ(rgn)}) DeleteObject(o);
  DeleteDC(dc);
}

// One memory context drawn into over a seeded run of state changes, beside
// a copy of its surface drawn by the rule (a pixel is written when it is on
// the surface and inside the clip region, in device coordinates).
class KeptSetUpMirror {
 public:
  explicit KeptSetUpMirror(std::mt19937& rng) : rng_(rng), dc_(CreateCompatibleDC(0)) { NewBitmap(); }
  ~KeptSetUpMirror() {
    SelectObject(dc_, original_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }

  // A fresh bitmap of a random size. The old one is deleted before the new
  // one is made, so the new one may take its place in memory.
  void NewBitmap() {
    if (bitmap_) {
      SelectObject(dc_, original_);
      DeleteObject(bitmap_);
    }
    width_ = Pick(1, 24);
    height_ = Pick(1, 24);
    bitmap_ = CreateBitmap(width_, height_, 1, 32, nullptr);
    pixels_.assign(static_cast<std::size_t>(width_ * height_), 0);
    for (COLORREF& c : pixels_) c = RandomColour();
    std::vector<BYTE> bytes;
    for (COLORREF c : pixels_) bytes.insert(bytes.end(), {GetBValue(c), GetGValue(c), GetRValue(c), 0});
    SetBitmapBits(bitmap_, static_cast<DWORD>(bytes.size()), bytes.data());
    const HGDIOBJ old = SelectObject(dc_, bitmap_);
    if (!original_) original_ = old;
  }
  void NewViewportOrigin() {
    viewport_ = POINT{Pick(-6, 6), Pick(-6, 6)};
    SetViewportOrgEx(dc_, viewport_.x, viewport_.y, nullptr);
  }
  // No region, or one of one or two rectangles (device coordinates).
  void NewClipRegion() {
    clip_.reset();
    const int rects = Pick(0, 2);
    if (rects == 0) {
      SelectClipRgn(dc_, 0);
      return;
    }
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    clip_.emplace();
    for (int i = 0; i < rects; ++i) {
      const RECT r = Normalized(RECT{Pick(-4, 28), Pick(-4, 28), Pick(-4, 28), Pick(-4, 28)});
      const HRGN part = CreateRectRgn(r.left, r.top, r.right, r.bottom);
      CombineRgn(region, region, part, RGN_OR);
      DeleteObject(part);
      clip_->push_back(r);
    }
    SelectClipRgn(dc_, region);
    DeleteObject(region);
  }
  void Save() {
    SaveDC(dc_);
    saved_.emplace_back(viewport_, clip_);
  }
  void Restore() {
    if (saved_.empty()) return;
    ASSERT_TRUE(RestoreDC(dc_, -1));
    std::tie(viewport_, clip_) = saved_.back();
    saved_.pop_back();
  }
  // A one-pixel line, level or upright, from a up to but not including b.
  void StraightLine() {
    const POINT a{Pick(-10, 30), Pick(-10, 30)};
    POINT b = a;
    (rng_() % 2 ? b.x : b.y) += Pick(1, 30) * (rng_() % 2 ? 1 : -1);
    const COLORREF colour = RandomColour();
    const HPEN pen = CreatePen(PS_SOLID, 1, colour);
    const HGDIOBJ old = SelectObject(dc_, pen);
    MoveToEx(dc_, a.x, a.y, nullptr);
    LineTo(dc_, b.x, b.y);
    DeleteObject(SelectObject(dc_, old));
    const int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
    for (POINT p = a; p.x != b.x || p.y != b.y; p.x += dx, p.y += dy) Write(p.x, p.y, colour);
  }
  void FilledBox() {
    const RECT r = Normalized(RECT{Pick(-10, 30), Pick(-10, 30), Pick(-10, 30), Pick(-10, 30)});
    const COLORREF colour = RandomColour();
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc_, &r, brush);
    DeleteObject(brush);

    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) Write(x, y, colour);
    }
  }

  // The first pixel where the surface and the copy differ, or "".
  std::string Difference() const {
    std::vector<BYTE> bytes(pixels_.size() * 4);
    GetBitmapBits(bitmap_, static_cast<LONG>(bytes.size()), bytes.data());
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
      const COLORREF seen = RGB(bytes[i * 4 + 2], bytes[i * 4 + 1], bytes[i * 4]);
      if (seen != pixels_[i]) {
        return "(" + std::to_string(i % width_) + ", " + std::to_string(i / width_) + ") on " +
               std::to_string(width_) + " x " + std::to_string(height_);
      }
    }
    return "";
  }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  COLORREF RandomColour() { return static_cast<COLORREF>(rng_()) & 0xFFFFFF; }
  // The rule's write of one logical pixel.
  void Write(int x, int y, COLORREF colour) {
    const int dx = x + viewport_.x, dy = y + viewport_.y;
    if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) return;
    if (clip_ && std::none_of(clip_->begin(), clip_->end(), [&](const RECT& r) {
          return dx >= r.left && dx < r.right && dy >= r.top && dy < r.bottom;
        })) {
      return;
    }
    pixels_[static_cast<std::size_t>(dy * width_ + dx)] = colour;
  }

  std::mt19937& rng_;
  HDC dc_;
  HGDIOBJ original_ = 0;
  HBITMAP bitmap_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<COLORREF> pixels_;
  POINT viewport_{};
  std::optional<std::vector<RECT>> clip_;
  std::vector<std::pair<POINT, std::optional<std::vector<RECT>>>> saved_;
};

// The context keeps what its drawing calls need (surface, offset, clip)
// between calls: no change of bitmap, viewport origin, clip region or saved
// state may leave a call drawing with an old one. A failing case names its
// number; ZARVEL_CASE=<n> replays it.
TEST(DeviceContext, DrawingFollowsEveryChangeOfTheKeptSetUp) {
  const char* one = std::getenv("ZARVEL_CASE");
  for (int n = one ? std::atoi(one) : 0; n < (one ? std::atoi(one) + 1 : 60); ++n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    KeptSetUpMirror mirror(rng);
    for (int step = 0; step < 40; ++step) {
      switch (rng() % 8) {
        case 0: mirror.NewBitmap(); break;
        case 1: mirror.NewViewportOrigin(); break;
        case 2: mirror.NewClipRegion(); break;
        case 3: mirror.Save(); break;
        case 4: mirror.Restore(); break;
        case 5: mirror.FilledBox(); break;
        default: mirror.StraightLine(); break;
      }
      ASSERT_EQ(mirror.Difference(), "") << "case " << n << " step " << step;
    }
  }
}

// A viewport origin at the end of the coordinate range does not wrap a clip
// rectangle or the clip box around.
TEST(DeviceContext, FarViewportOriginsDoNotWrapTheClip) {
  PixelGrid grid(8, 8);
  SetViewportOrgEx(grid.dc(), 5, 5, nullptr);
  EXPECT_EQ(IntersectClipRect(grid.dc(), 0, 0, INT_MAX, INT_MAX), SIMPLEREGION);
  RECT box{};
  EXPECT_EQ(GetClipBox(grid.dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 3);
  EXPECT_EQ(box.bottom, 3);
  // From the far ends, logical coordinates all land beyond one side.
  const struct {
    int origin, complexity;
  } cases[] = {{INT_MAX, SIMPLEREGION}, {INT_MIN, NULLREGION}};
  for (auto [origin, complexity] : cases) {
    const int saved = SaveDC(grid.dc());
    SetViewportOrgEx(grid.dc(), origin, origin, nullptr);
    EXPECT_EQ(IntersectClipRect(grid.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX), complexity) << origin;
    EXPECT_EQ(GetClipBox(grid.dc(), &box), complexity) << origin;
    RestoreDC(grid.dc(), saved);
  }
  SetViewportOrgEx(grid.dc(), 0, 0, nullptr);
  EXPECT_EQ(GetClipBox(grid.dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.right, 8);
}

TEST(DeviceContext, StateCallsOnABadContextFailAndModesOutOfRangeChangeNothing) {
  for (HDC bad : {HDC{0}, HDC{0x7FFF1234}}) {
    EXPECT_EQ(SetTextColor(bad, 0), CLR_INVALID);
    EXPECT_EQ(GetTextColor(bad), CLR_INVALID);
    EXPECT_EQ(SetBkColor(bad, 0), CLR_INVALID);
    EXPECT_EQ(GetBkColor(bad), CLR_INVALID);
    EXPECT_EQ(SetBkMode(bad, OPAQUE), 0);
    EXPECT_EQ(GetBkMode(bad), 0);
    EXPECT_EQ(SetROP2(bad, R2_COPYPEN), 0);
    EXPECT_EQ(GetROP2(bad), 0);
    EXPECT_FALSE(MoveToEx(bad, 1, 1, nullptr));
    EXPECT_FALSE(DeleteDC(bad));
  }
  PixelGrid grid(2, 2);
  const HDC dc = grid.dc();
  EXPECT_EQ(SetROP2(dc, R2_XORPEN), R2_COPYPEN);
  for (int mode : {0, 17, -1}) EXPECT_EQ(SetROP2(dc, mode), 0) << mode;
  EXPECT_EQ(GetROP2(dc), R2_XORPEN);
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetBkMode(dc, 3), 0);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
  POINT old{};
  EXPECT_TRUE(MoveToEx(dc, 4, 5, &old));
  EXPECT_TRUE(MoveToEx(dc, 0, 0, &old));
  EXPECT_EQ(old.x, 4);
  EXPECT_EQ(old.y, 5);
}

}  // namespace
}  // namespace win
