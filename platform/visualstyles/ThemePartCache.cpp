// The bounded cache of drawn parts. With a few dozen entries a linear
// search beats any index, and the least recently used entry is the one
// with the oldest use stamp.
#include "platform/visualstyles/ThemePartCache.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/Rect.h"

namespace win {
namespace {

std::atomic<std::uint64_t>& Generation() {
  static std::atomic<std::uint64_t> generation{0};
  return generation;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

bool ThemePartCache::Keeps(const RECT& rect) {
  const long width = Width(rect), height = Height(rect);
  return width > 0 && height > 0 && width <= kMaxPixels && height <= kMaxPixels && width * height <= kMaxPixels;
}

long ThemePartCache::PixelsOf(const RECT& rect) { return Keeps(rect) ? long{Width(rect)} * Height(rect) : 0; }

void ThemePartCache::ThemeChanged() { ++Generation(); }

void ThemePartCache::Revalidate() {
  const std::uint64_t now = Generation();
  if (generation_ == now) return;
  Clear();
  generation_ = now;
}

const ThemePartImage* ThemePartCache::Find(const ThemeRecipe& recipe, const RECT& rect) {
  Revalidate();
  for (Entry& entry : entries_) {
    if (entry.recipe == recipe && SameRect(entry.rect, rect)) {
      entry.lastUse = ++clock_;
      return &entry.image;
    }
  }
  return nullptr;
}

const ThemePartImage& ThemePartCache::Store(const ThemeRecipe& recipe, const RECT& rect, ThemePartImage image) {
  Revalidate();
  const long pixels = PixelsOf(rect);
  while (!entries_.empty() && (entries_.size() >= kMaxEntries || pixels_ + pixels > kMaxTotalPixels)) {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                         [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    pixels_ -= PixelsOf(oldest->rect);
    entries_.erase(oldest);
  }
  entries_.push_back(Entry{recipe, rect, ++clock_, std::move(image)});
  pixels_ += pixels;
  return entries_.back().image;
}

}  // namespace win
