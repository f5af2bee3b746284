// Spans and boxes in 64-bit logical coordinates.
#include "platform/gdi/SpanMath.h"

#include <algorithm>
#include <climits>

namespace win {

Box64 Inflate(const Box64& b, i64 d) { return Box64{b.left - d, b.top - d, b.right + d, b.bottom + d}; }

void MergeSpans(std::vector<Span64>& spans) {
  spans.erase(std::remove_if(spans.begin(), spans.end(), [](const Span64& s) { return s.x1 <= s.x0; }), spans.end());
  if (spans.size() < 2) return;
  std::sort(spans.begin(), spans.end(), [](const Span64& a, const Span64& b) { return a.x0 < b.x0; });
  std::size_t out = 0;
  for (std::size_t i = 1; i < spans.size(); ++i) {
    if (spans[i].x0 <= spans[out].x1) {
      spans[out].x1 = std::max(spans[out].x1, spans[i].x1);
    } else {
      spans[++out] = spans[i];
    }
  }
  spans.resize(out + 1);
}

std::vector<Span64> SubtractSpans(const std::vector<Span64>& spans, const std::vector<Span64>& holes) {
  std::vector<Span64> out;
  std::size_t h = 0;
  for (Span64 s : spans) {
    while (h < holes.size() && holes[h].x1 <= s.x0) ++h;
    for (std::size_t k = h; k < holes.size() && holes[k].x0 < s.x1; ++k) {
      if (holes[k].x0 > s.x0) out.push_back(Span64{s.x0, holes[k].x0});
      s.x0 = std::max(s.x0, holes[k].x1);
    }
    if (s.x0 < s.x1) out.push_back(s);
  }
  return out;
}

}  // namespace win
