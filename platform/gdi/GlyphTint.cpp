// Tinted glyph pixels, built from the same one-pixel blend as every glyph.
#include "platform/gdi/GlyphTint.h"

#include "platform/gdi/GlyphBlend.h"

namespace win::text {

const Pixel* GlyphTint::Build(const std::uint8_t* coverage, std::size_t width, std::size_t height, Pixel ink,
                              Pixel under) {
  if (!Tintable(width, height)) return nullptr;
  const Key key{ink, under};
  const bool again = haveAsked_ && asked_ == key;
  asked_ = key;
  haveAsked_ = true;
  if (!again) return nullptr;
  const std::size_t stride = Stride(width);
  pixels_.assign(stride * height, under);
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint8_t c = coverage[y * width + x];
      if (c != 0) pixels_[y * stride + x] = BlendTextChannels(ink, under, c);
    }
  }
  built_ = key;
  haveBuilt_ = true;
  return pixels_.data();
}

}  // namespace win::text
