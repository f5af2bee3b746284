// A realised font: one face at one pixel size, weight, slant, quality and
// angle, with its metrics and glyph cache. Logical fonts that come to the
// same realisation share one FontFace (and so one cache).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdi/Font.h"
#include "platform/gdi/GlyphCache.h"
#include "platform/gdi/Text.h"

namespace win {
class DeviceContext;
}

namespace win::text {

// Pixel metrics of the face. The cell's top is y = 0, the baseline
// y = ascent (its row is the first below the glyphs' bodies).
struct FaceMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  int underlineOffset = 0;  // top of the underline below the baseline
  int underlineThickness = 1;
  int strikeOffset = 0;     // top of the strike-out line, from the baseline (negative: above)
  int strikeThickness = 1;
  bool fixedPitch = false;
  bool vector = true;       // outline face (not a bitmap face)
  unsigned char family = 0;
};

class FontFace {
 public:
  virtual ~FontFace() = default;

  const FaceMetrics& Metrics() const { return metrics_; }
  int Angle() const { return angle_; }  // tenths of degrees, 0..3599
  double DirX() const { return dirX_; }  // unit vector along the run, y down
  double DirY() const { return dirY_; }
  bool Mono() const { return mono_; }
  // Different for every face made since start-up, so a face made later at
  // the same address is never taken for this one.
  std::uint64_t Serial() const { return serial_; }

  // Pixels the pen moves along the run; renders nothing.
  int Advance(char32_t cp) {
    int advance = 0;
    return cache_.FindAdvance(cp, &advance) ? advance : MeasureAndKeepAdvance(cp);
  }
  // The glyph's image in the face's orientation. Valid until the next call.
  const GlyphImage& Image(char32_t cp) {
    const GlyphImage* found = cache_.Find(cp);
    return found ? *found : RenderAndKeep(cp);
  }

 protected:
  FontFace(int angle, bool mono);
  virtual int MeasureAdvance(char32_t cp) = 0;
  virtual GlyphImage Render(char32_t cp) = 0;

  FaceMetrics metrics_;

 private:
  int MeasureAndKeepAdvance(char32_t cp);
  const GlyphImage& RenderAndKeep(char32_t cp);

  GlyphCache cache_;
  std::uint64_t serial_;
  int angle_;
  bool mono_;
  double dirX_ = 1.0;
  double dirY_ = 0.0;
};

// The realised face of a logical font, made on first use and attached to
// the font object. Never null.
std::shared_ptr<FontFace> FaceOf(Font& font);
// The face of a context's selected font (the system font when none is).
std::shared_ptr<FontFace> FaceOfSelected(HFONT selected, LOGFONTA* logical = nullptr);

// What a context draws text with: its selected font (the system font when
// none is) and that font's face. The context keeps its selected font by
// pointer and the font keeps its face, so this costs no handle lookup and
// copies nothing; both stay valid while the font stays selected.
struct ContextFont {
  FontFace& face;
  const LOGFONTA& logical;
};
ContextFont FontOf(const DeviceContext& dc);

// Pixel size a logical height asks for: the clamped em size in 26.6 units
// given the face's cell-to-em ratio (units of the cell over units per em).
int EmSize26(LONG lfHeight, double cellPerEm);

constexpr int kMaxPixelHeight = 2048;
constexpr int kDefaultCellHeight = 16;

}  // namespace win::text
