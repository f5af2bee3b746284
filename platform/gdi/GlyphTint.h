// A glyph's pixels blended once over one background colour in one ink, so
// text drawn again and again over a plain face (a caption on every paint)
// copies its pixels instead of mixing each one anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/PixelFormat.h"

namespace win::text {

class GlyphTint {
 public:
  // Each tinted row runs on with this many pixels of the background colour,
  // so that four pixels at a time may be taken from anywhere in the row.
  static constexpr std::size_t kPadding = 3;
  // Whether a glyph of this many pixels may keep a tint; larger ones are
  // always blended as they are drawn.
  static constexpr std::size_t kMostPixels = 64 * 64;
  static bool Tintable(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && height <= kMostPixels / width;
  }
  static std::size_t BytesFor(std::size_t width, std::size_t height) {
    return Tintable(width, height) ? Stride(width) * height * sizeof(Pixel) : 0;
  }

  GlyphTint() = default;
  // A copy starts without a tint: its coverage may be changed after it is
  // made, and a tint never outlives the coverage it was built from.
  GlyphTint(const GlyphTint&) {}
  GlyphTint& operator=(const GlyphTint&) {
    *this = GlyphTint{};
    return *this;
  }
  GlyphTint(GlyphTint&&) = default;
  GlyphTint& operator=(GlyphTint&&) = default;

  // The coverage (`height` rows of `width` values, 0..255) blended in `ink`
  // over `under`, rows Stride(width) pixels apart: `under` itself where the
  // coverage is 0 and in the padding. Null until the same ink over the same
  // colour is asked for twice running, so text that alternates colours
  // (embossed captions) never keeps rebuilding it; null for a glyph larger
  // than kMostPixels.
  const Pixel* Over(const std::uint8_t* coverage, std::size_t width, std::size_t height, Pixel ink, Pixel under) {
    if (haveBuilt_ && built_ == Key{ink, under}) return pixels_.data();
    return Build(coverage, width, height, ink, under);
  }
  static std::size_t Stride(std::size_t width) { return width + kPadding; }

 private:
  struct Key {
    Pixel ink = 0;
    Pixel under = 0;
    bool operator==(const Key&) const = default;
  };

  const Pixel* Build(const std::uint8_t* coverage, std::size_t width, std::size_t height, Pixel ink, Pixel under);

  std::vector<Pixel> pixels_;
  Key built_;
  Key asked_;
  bool haveBuilt_ = false;
  bool haveAsked_ = false;
};

}  // namespace win::text
