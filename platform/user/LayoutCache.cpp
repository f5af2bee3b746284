// The layout cache: a small ring of recent requests, compared in full.
#include "platform/user/LayoutCache.h"

namespace win::text {

const std::vector<LaidLine>& LayoutCache::Lines(FontFace& face, std::u32string_view text,
                                                const LayoutRequest& request) {
  if (text.size() > kMaxText) {
    uncached_ = LayOutText(face, text, request);
    return uncached_;
  }
  for (const Entry& e : entries_) {
    if (e.face == face.Serial() && e.format == request.format && e.width == request.width &&
        e.tabChars == request.tabChars && e.text == text) {
      return e.lines;
    }
  }
  Entry& e = entries_[next_];
  next_ = (next_ + 1) % entries_.size();
  e.face = face.Serial();
  e.format = request.format;
  e.width = request.width;
  e.tabChars = request.tabChars;
  e.text.assign(text);
  e.lines = LayOutText(face, text, request);
  return e.lines;
}

}  // namespace win::text
