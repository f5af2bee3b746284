// The per-face glyph cache.
#include "platform/gdi/GlyphCache.h"

#include <algorithm>

#include "platform/gdi/Text.h"

namespace win::text {

namespace {
std::size_t gRendered = 0;
}

std::size_t GlyphCache::RenderedCount() { return gRendered; }

const GlyphImage* GlyphCache::FindHigh(char32_t cp) const {
  auto it = high_.find(cp);
  return it == high_.end() ? nullptr : it->second.get();
}

const GlyphImage& GlyphCache::Insert(char32_t cp, GlyphImage image) {
  ++gRendered;
  const auto width = static_cast<std::size_t>(std::max(image.width, 0));
  const auto height = static_cast<std::size_t>(std::max(image.height, 0));
  const std::size_t size = image.coverage.size() + GlyphTint::BytesFor(width, height) + sizeof(GlyphImage);
  if (bytes_ + size > kByteBudget) {
    for (auto& g : low_) g.reset();
    high_.clear();
    bytes_ = 0;
  }
  bytes_ += size;
  auto owned = std::make_unique<GlyphImage>(std::move(image));
  GlyphImage& ref = *owned;
  if (cp < low_.size()) {
    low_[cp] = std::move(owned);
  } else {
    high_[cp] = std::move(owned);
  }
  return ref;
}

bool GlyphCache::FindHighAdvance(char32_t cp, int* out) const {
  auto it = highAdvance_.find(cp);
  if (it == highAdvance_.end()) return false;
  *out = it->second;
  return true;
}

void GlyphCache::InsertAdvance(char32_t cp, int advance) {
  if (cp < lowAdvance_.size()) {
    lowAdvance_[cp] = advance;
    lowAdvanceKnown_[cp] = true;
    return;
  }
  if (highAdvance_.size() > 65536) highAdvance_.clear();  // bounded for hostile input
  highAdvance_[cp] = advance;
}

}  // namespace win::text

namespace win::text {
std::size_t RasterisedGlyphCount() { return GlyphCache::RenderedCount(); }
}  // namespace win::text
