// The glyph images and advances of one face at one size, weight, slant,
// quality and angle. A glyph is rasterised once; drawing the same text again
// takes everything from here. The cache keeps to a byte budget: when a new
// image would pass it, the images are dropped and rendered again on demand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gdi/GlyphTint.h"

namespace win::text {

// Coverage 0..255, row by row. (left, top) is the offset of the image's
// top-left pixel from the pen on the baseline, y downward, in the
// orientation the text is drawn in.
struct GlyphImage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool solid = false;  // every coverage value is 0 or 255 (one bit per pixel)
  std::vector<std::uint8_t> coverage;
  // The image blended over the colour it was last drawn on, made when
  // drawn; it goes with the image (and is counted in the cache's budget).
  mutable GlyphTint tint;
};

class GlyphCache {
 public:
  static constexpr std::size_t kByteBudget = std::size_t{32} << 20;

  // Null when not cached. A pointer stays valid until the next Insert.
  // Code points below 256 (every caption in a Western language) are an
  // array index away.
  const GlyphImage* Find(char32_t cp) const {
    return cp < low_.size() ? low_[cp].get() : FindHigh(cp);
  }
  const GlyphImage& Insert(char32_t cp, GlyphImage image);

  // Advances (pixels along the run) are cached apart from the images, so
  // measuring renders nothing.
  bool FindAdvance(char32_t cp, int* out) const {
    if (cp >= lowAdvance_.size()) return FindHighAdvance(cp, out);
    if (!lowAdvanceKnown_[cp]) return false;
    *out = lowAdvance_[cp];
    return true;
  }
  void InsertAdvance(char32_t cp, int advance);

  // Images rendered by every cache since start-up.
  static std::size_t RenderedCount();

 private:
  const GlyphImage* FindHigh(char32_t cp) const;
  bool FindHighAdvance(char32_t cp, int* out) const;

  std::array<std::unique_ptr<GlyphImage>, 256> low_{};
  std::unordered_map<char32_t, std::unique_ptr<GlyphImage>> high_;
  std::array<int, 256> lowAdvance_{};
  std::array<bool, 256> lowAdvanceKnown_{};
  std::unordered_map<char32_t, int> highAdvance_;
  std::size_t bytes_ = 0;
};

}  // namespace win::text
