// The parts a theme handle has drawn, kept as images: for each (recipe,
// rectangle) the colour and coverage of every pixel of the rectangle, so
// that drawing the same part again only mixes rows into the surface. The
// cache is small and bounded: it holds at most kMaxEntries images of at
// most kMaxPixels pixels each and kMaxTotalPixels in all (five bytes a
// pixel, so about 2.5 MiB at the most), and drops the ones used least
// recently to make room. An image may be as large as a big button's face
// (400 x 100 fits) as long as the whole stays in bounds. Each handle owns
// one, so it goes with the handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Types.h"
#include "platform/gdi/PixelFormat.h"
#include "platform/visualstyles/ThemeRecipes.h"

namespace win {

// A part as drawn into its rectangle: row by row from the top-left pixel,
// the colour each pixel takes and its coverage 0..255 (0: left alone).
struct ThemePartImage {
  int width = 0, height = 0;
  std::vector<Pixel> colours;
  std::vector<std::uint8_t> alphas;
};

class ThemePartCache {
 public:
  static constexpr std::size_t kMaxEntries = 32;
  static constexpr long kMaxPixels = 256 * 256;
  static constexpr long kMaxTotalPixels = 32 * 128 * 128;

  // Whether a part drawn into `rect` is small enough to keep.
  static bool Keeps(const RECT& rect);

  // The image kept for the recipe in exactly this rectangle, or null. A
  // hit counts as a use.
  const ThemePartImage* Find(const ThemeRecipe& recipe, const RECT& rect);
  // Keeps the image, dropping the least recently used one when full.
  const ThemePartImage& Store(const ThemeRecipe& recipe, const RECT& rect, ThemePartImage image);

  std::size_t Size() const { return entries_.size(); }
  // The pixels of every image kept.
  long Pixels() const { return pixels_; }
  void Clear() {
    entries_.clear();
    pixels_ = 0;
  }

  // Every cache forgets what it holds the next time it is used: the
  // settings the parts were drawn under have changed.
  static void ThemeChanged();

 private:
  struct Entry {
    ThemeRecipe recipe;
    RECT rect;
    std::uint64_t lastUse;
    ThemePartImage image;
  };
  // Empties the cache when the theme changed since it was filled.
  void Revalidate();

  static long PixelsOf(const RECT& rect);

  std::vector<Entry> entries_;
  long pixels_ = 0;
  std::uint64_t clock_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace win
