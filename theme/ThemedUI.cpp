// ThemedUI: the palette derived from the seed colour, and the gradient face
// with its border, softened ring and rounded corners.
//
// Implementation notes
// - The face is cut in two at Half = Int(Height / 2): the upper gradient
//   runs from the light edge colour at Top to the face colour at the
//   middle over rows Top .. Top + Half - 1, the lower one back again over
//   the remaining rows, so the lightest rows are the top and bottom ones.
// - The border is a plain one-pixel box; the softened ring is each pixel
//   one inside it mixed half and half with the border colour. Near the
//   corners the ring steps in (columns 2 and 3 from each side) to follow
//   the two-pixel corner strokes.
// - A corner block is 4 x 4: back-colour pixels outside the curve, two
//   two-pixel strokes of the border colour, and the four innermost pixels
//   left as the gradient painted them. Lines do not draw their end point.
// - A heavy face's ring and corner blocks are read and written in one
//   piece when the surface is a 32-bpp bitmap the context shows whole and
//   unmoved, in plain copy mode (a platform call per pixel costs a context
//   lookup each, a line a pen as well); else pixel by pixel and line by
//   line.
// - Pixels off the surface are skipped before they are read or mixed; a
//   face whose edges come within a few pixels of the ends of the 32-bit
//   coordinate range is off every surface and is not drawn.
#include "theme/ThemedUI.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "drawing/Canvas.h"
#include "drawing/SurfaceBits.h"
#include "errors/ErrorReporting.h"
#include "errors/StateDump.h"
#include "host/values/RuntimeError.h"
#include "colour/ModColor.h"
#include "platform/gdi/Gdi.h"

namespace zarvel {

namespace {

// Step weights of the palette, on the seed colour.
constexpr std::int32_t kForeShift = -100;
constexpr std::int32_t kHotShift = -50;
constexpr std::int32_t kFaceShift = 75;
constexpr std::int32_t kEdgeShift = 150;
// Half and half; the first colour gets the odd unit.
constexpr std::int32_t kHalfMix = 128;

constexpr std::int32_t kVertical = 1;

// How far a corner block reaches beyond its corner coordinate.
constexpr std::int64_t kCornerReach = 8;

thread_local std::int32_t tFailNextInitialize = 0;

bool InDrawableRange(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() + kCornerReach &&
         v <= std::numeric_limits<std::int32_t>::max() - kCornerReach;
}

// DrawLine reads an end coordinate of -1 as "the same as the start". A
// corner line whose end works out at -1 ends at -2 instead: the pixel at -1
// is off the surface either way, so the line covers the same pixels.
std::int32_t LineEnd(std::int32_t v) { return v == -1 ? -2 : v; }

// The largest integer not above v / 2.
std::int32_t FloorHalf(std::int32_t v) { return v >= 0 ? v / 2 : -((-static_cast<std::int64_t>(v) + 1) / 2); }

// Colours mixed half and half with one colour, the last few kept: the
// ring meets the same gradient colour all along a row and on both sides,
// and takes the top and bottom rows in turn.
class MixMemo {
 public:
  explicit MixMemo(std::int32_t with) : with_(with) {}
  std::int32_t With(std::int32_t pixel) {
    for (const Slot& slot : slots_) {
      if (slot.used && slot.pixel == pixel) return slot.mix;
    }
    Slot& slot = slots_[next_];
    next_ = (next_ + 1) % kSlots;
    slot = Slot{true, pixel, modColor::MixColors(pixel, with_, kHalfMix)};
    return slot.mix;
  }

 private:
  static constexpr int kSlots = 4;
  struct Slot {
    bool used = false;
    std::int32_t pixel = 0, mix = 0;
  };
  std::int32_t with_;
  Slot slots_[kSlots];
  int next_ = 0;
};

// The corner blocks as DrawButton leaves them: 'B' the back colour, 'C' the
// border colour, '.' left alone; each block's rows from the top, and where
// its top-left pixel lies from the corner coordinate.
struct CornerBlock {
  int dx, dy;
  const char* rows[4];
};
constexpr CornerBlock kCornerBlocks[] = {
    {0, 0, {"BBBB", "BBCC", "BC..", "BC.."}},    // upper left
    {-4, 0, {"BBBB", "CCBB", "..CB", "..CB"}},   // upper right
    {0, -4, {"BC..", "BC..", "BBCC", "BBBB"}},   // lower left
    {-4, -4, {"..CB", "..CB", "CCBB", "BBBB"}},  // lower right
};

// The four blocks written in DrawButton's order, so on a face too small
// for them the later ones cover the earlier ones as the lines would.
void CornerPixels(drawing::SurfaceBits& bits, std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom, std::int32_t border, std::int32_t back) {
  const std::int32_t xs[] = {left, right, left, right}, ys[] = {top, top, bottom, bottom};
  for (int corner = 0; corner < 4; ++corner) {
    const CornerBlock& block = kCornerBlocks[corner];
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        const char cell = block.rows[row][column];
        if (cell == '.') continue;
        bits.Set(xs[corner] + block.dx + column, ys[corner] + block.dy + row, cell == 'C' ? border : back);
      }
    }
  }
}

// The surface's pixels one platform call at a time: what any context
// reaches, whatever its clip and origin.
struct CanvasPixels {
  Canvas& canvas;
  std::int32_t Get(std::int32_t x, std::int32_t y) const { return canvas.Point(x, y); }
  void Set(std::int32_t x, std::int32_t y, std::int32_t color) const { canvas.Plot(x, y, color); }
};

win::HBITMAP SurfaceBitmap(const Canvas& canvas) {
  return static_cast<win::HBITMAP>(win::GetCurrentObject(canvas.hDC(), win::OBJ_BITMAP));
}

// True when every pixel of the surface is visible at its own coordinates:
// then reading and writing the bitmap in one piece reaches the same
// pixels as Point and Plot.
bool ClipsNothing(const Canvas& canvas) {
  win::RECT box{};
  return win::GetClipBox(canvas.hDC(), &box) == win::SIMPLEREGION && box.left == 0 && box.top == 0 &&
         box.right == canvas.Width() && box.bottom == canvas.Height();
}

// Each pixel one inside the border mixed half and half with the border
// colour, through `pixels` (Get and Set); pixels off the surface are
// skipped before they are read.
template <class Pixels>
void SoftenRingPixels(Pixels& pixels, std::int64_t surfaceWidth, std::int64_t surfaceHeight, std::int64_t l,
                      std::int64_t t, std::int64_t w, std::int64_t h, std::int32_t borderColor) {
  MixMemo mixes(borderColor);
  const auto soften = [&](std::int64_t x, std::int64_t y) {
    if (x < 0 || y < 0 || x >= surfaceWidth || y >= surfaceHeight) return;
    const auto px = static_cast<std::int32_t>(x);
    const auto py = static_cast<std::int32_t>(y);
    pixels.Set(px, py, mixes.With(pixels.Get(px, py)));
  };
  const auto steppedColumn = [&](std::int64_t x) {  // two and two rows in from each corner
    soften(x, t + 2);
    soften(x, t + 3);
    soften(x, t + h - 3);
    soften(x, t + h - 4);
  };
  const auto innerColumn = [&](std::int64_t x) {  // hugging the corner strokes
    soften(x, t + 2);
    soften(x, t + h - 3);
  };

  // Top and bottom rows, column by column; only the columns on the surface.
  const std::int64_t firstI = std::max<std::int64_t>(2, -l);
  const std::int64_t lastI = std::min<std::int64_t>(w - 3, surfaceWidth - 1 - l);
  for (std::int64_t i = firstI; i <= lastI; ++i) {
    const std::int64_t x = l + i;
    if (i == 2) {
      steppedColumn(x);
    } else if (i == 3) {
      innerColumn(x);
    } else if (i == w - 3) {
      steppedColumn(x);
    } else if (i == w - 4) {
      innerColumn(x);
    } else {
      soften(x, t + 1);
      soften(x, t + h - 2);
    }
  }
  // Left and right columns.
  const std::int64_t firstJ = std::max<std::int64_t>(4, -t);
  const std::int64_t lastJ = std::min<std::int64_t>(h - 5, surfaceHeight - 1 - t);
  for (std::int64_t j = firstJ; j <= lastJ; ++j) {
    soften(l + 1, t + j);
    soften(l + w - 2, t + j);
  }
}

}  // namespace

void ThemedUI::DrawButton(Canvas& canvas, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                          bool isDefault, bool heavy) const {
  const std::int64_t right = std::int64_t{left} + width;
  const std::int64_t bottom = std::int64_t{top} + height;
  if (!InDrawableRange(left) || !InDrawableRange(top) || !InDrawableRange(right) || !InDrawableRange(bottom)) return;

  const std::int32_t border = zBorderColor(isDefault);
  const std::int32_t half = FloorHalf(height);
  canvas.DrawGradient(left, top, width, half, iThemeBackColorGradient, iThemeBackColor, kVertical, 0);  // upper
  canvas.DrawGradient(left, top + half, width, height - half, iThemeBackColor, iThemeBackColorGradient, kVertical,
                      0);  // lower
  canvas.DrawBox(left, top, width, height, border, -1, 1);
  const auto r = static_cast<std::int32_t>(right);
  const auto b = static_cast<std::int32_t>(bottom);
  if (heavy && zFinishInOnePiece(canvas, left, top, width, height, border)) return;
  if (heavy) zSoftenRing(canvas, left, top, width, height, border);
  DrawUpperLeftCorner(canvas, left, top, isDefault, heavy);
  DrawUpperRightCorner(canvas, r, top, isDefault, heavy);
  DrawLowerLeftCorner(canvas, left, b, isDefault, heavy);
  DrawLowerRightCorner(canvas, r, b, isDefault, heavy);
}

bool ThemedUI::zFinishInOnePiece(Canvas& canvas, std::int32_t left, std::int32_t top, std::int32_t width,
                                 std::int32_t height, std::int32_t borderColor) const {
  // The corner strokes are lines, which follow the mix mode; the blocks
  // written here stand for them only in plain copy mode.
  if (win::GetROP2(canvas.hDC()) != win::R2_COPYPEN || !ClipsNothing(canvas)) return false;
  drawing::SurfaceBits bits(SurfaceBitmap(canvas));
  if (!bits.Loaded() || bits.Width() != canvas.Width() || bits.Height() != canvas.Height()) return false;
  SoftenRingPixels(bits, canvas.Width(), canvas.Height(), left, top, width, height, borderColor);
  CornerPixels(bits, left, top, left + width, top + height, borderColor, iBackColor);
  return true;
}

void ThemedUI::zSoftenRing(Canvas& canvas, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                           std::int32_t borderColor) const {
  CanvasPixels points{canvas};
  SoftenRingPixels(points, canvas.Width(), canvas.Height(), left, top, width, height, borderColor);
}

void ThemedUI::Initialize(std::int32_t themeColor, std::int32_t backColor) {
  RunWithErrorReport(
      "ThemedUI", "Initialize",
      {.members = [this] { return MemberDump(); },
       .parameters = [] { return StateDump().FixedParameter("ThemeColor").FixedParameter("BackColor").Str(); }},
      [&] {
        if (const std::int32_t failure = std::exchange(tFailNextInitialize, 0)) {
          throw host::RuntimeError(failure);
        }
        iThemeColor = modColor::TranslateColor(themeColor);
        iBackColor = modColor::TranslateColor(backColor);
        iThemeForeColor = modColor::ShiftColor(iThemeColor, kForeShift);
        iThemeHotColor = modColor::ShiftColor(iThemeColor, kHotShift);
        // Weight 128 on the back colour, 127 on the seed.
        iThemeBorderColor = modColor::MixColors(iBackColor, iThemeColor, kHalfMix);
        iThemeBackColor = modColor::ShiftColor(iThemeColor, kFaceShift);
        iThemeBackColorGradient = modColor::ShiftColor(iThemeColor, kEdgeShift);
      });
}

// Block x - 4 .. x - 1, y - 4 .. y - 1:  . . C B / . . C B / C C B B / B B B B
void ThemedUI::DrawLowerRightCorner(Canvas& canvas, std::int32_t x, std::int32_t y, bool isDefault,
                                    bool /*heavy*/) const {
  if (!InDrawableRange(x) || !InDrawableRange(y)) return;
  const std::int32_t c = zBorderColor(isDefault);
  canvas.DrawLine(x - 2, y - 3, -1, LineEnd(y - 5), c);           // stroke down the side
  canvas.DrawLine(x - 3, y - 2, LineEnd(x - 5), -1, c);           // stroke along the bottom
  canvas.Plot(x - 2, y - 2, iBackColor);                          // the cut corner
  canvas.DrawLine(x - 1, y - 4, -1, LineEnd(y), iBackColor);      // outer column
  canvas.DrawLine(x - 4, y - 1, LineEnd(x - 1), -1, iBackColor);  // outer row
}

// Block x - 4 .. x - 1, y .. y + 3:  B B B B / C C B B / . . C B / . . C B
void ThemedUI::DrawUpperRightCorner(Canvas& canvas, std::int32_t x, std::int32_t y, bool isDefault,
                                    bool /*heavy*/) const {
  if (!InDrawableRange(x) || !InDrawableRange(y)) return;
  const std::int32_t c = zBorderColor(isDefault);
  canvas.DrawLine(x - 2, y + 2, -1, LineEnd(y + 4), c);       // stroke down the side
  canvas.DrawLine(x - 3, y + 1, LineEnd(x - 5), -1, c);       // stroke along the top
  canvas.Plot(x - 2, y + 1, iBackColor);                      // the cut corner
  canvas.DrawLine(x - 1, y, -1, LineEnd(y + 4), iBackColor);  // outer column
  canvas.DrawLine(x - 4, y, LineEnd(x - 1), -1, iBackColor);  // outer row
}

// Block x .. x + 3, y - 4 .. y - 1:  B C . . / B C . . / B B C C / B B B B
void ThemedUI::DrawLowerLeftCorner(Canvas& canvas, std::int32_t x, std::int32_t y, bool isDefault,
                                   bool /*heavy*/) const {
  if (!InDrawableRange(x) || !InDrawableRange(y)) return;
  const std::int32_t c = zBorderColor(isDefault);
  canvas.DrawLine(x + 1, y - 4, -1, LineEnd(y - 2), c);           // stroke down the side
  canvas.DrawLine(x + 2, y - 2, LineEnd(x + 4), -1, c);           // stroke along the bottom
  canvas.DrawLine(x, y - 4, -1, LineEnd(y), iBackColor);          // outer column
  canvas.DrawLine(x + 1, y - 1, LineEnd(x + 4), -1, iBackColor);  // outer row
  canvas.Plot(x + 1, y - 2, iBackColor);                          // the cut corner
}

// Block x .. x + 3, y .. y + 3:  B B B B / B B C C / B C . . / B C . .
void ThemedUI::DrawUpperLeftCorner(Canvas& canvas, std::int32_t x, std::int32_t y, bool isDefault,
                                   bool /*heavy*/) const {
  if (!InDrawableRange(x) || !InDrawableRange(y)) return;
  const std::int32_t c = zBorderColor(isDefault);
  canvas.DrawLine(x + 1, y + 2, -1, LineEnd(y + 4), c);   // stroke down the side
  canvas.DrawLine(x + 2, y + 1, LineEnd(x + 4), -1, c);   // stroke along the top
  canvas.DrawLine(x, y + 3, -1, LineEnd(y), iBackColor);  // outer column, upwards
  canvas.DrawLine(x, y, LineEnd(x + 4), -1, iBackColor);  // outer row
  canvas.Plot(x + 1, y + 1, iBackColor);                  // the cut corner
}

std::string ThemedUI::MemberDump() const {
  return StateDump()
      .Add("iThemeHotColor", iThemeHotColor)
      .Add("iThemeColor", iThemeColor)
      .Add("iThemeForeColor", iThemeForeColor)
      .Add("iThemeBackColor", iThemeBackColor)
      .Add("iThemeBackColorGradient", iThemeBackColorGradient)
      .Add("iThemeBorderColor", iThemeBorderColor)
      .Add("iBackColor", iBackColor)
      .Str();
}

void ThemedUI::FailNextInitialize(std::int32_t errorNumber) { tFailNextInitialize = errorNumber; }

}  // namespace zarvel
