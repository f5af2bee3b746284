// The last few layouts DrawText made. A control lays out the same caption
// in the same rectangle on every repaint (measuring it, then drawing it),
// so each distinct request is laid out once and then taken from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user/DrawTextLayout.h"

namespace win::text {

class LayoutCache {
 public:
  // Texts longer than this are laid out every time (and not kept), which
  // holds what the cache keeps to some hundreds of kilobytes at the most.
  static constexpr std::size_t kMaxText = 4096;

  // The lines LayOutText gives for the request; valid until the next call.
  const std::vector<LaidLine>& Lines(FontFace& face, std::u32string_view text, const LayoutRequest& request);

 private:
  struct Entry {
    std::uint64_t face = 0;  // the face's serial; 0: empty
    UINT format = 0;
    long long width = 0;
    int tabChars = 0;
    std::u32string text;
    std::vector<LaidLine> lines;
  };

  std::array<Entry, 8> entries_;
  std::size_t next_ = 0;  // the entry a new layout replaces (oldest first)
  std::vector<LaidLine> uncached_;
};

}  // namespace win::text
