// The reference for drawing text: the same face and pixel size straight
// through FreeType, each glyph rendered once and kept, then laid out and
// blended (black on the face colour) into a plain buffer. Lines are
// centred; wrapped text breaks at the last space that fits, as a word
// break does. Only ASCII is kept, which is all the benchmarks draw.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarvel::bench {

class DirectGlyphs {
 public:
  DirectGlyphs(const char* fontFile, int pixelSize) {
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, fontFile, 0, &face_) != 0) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    ascent_ = static_cast<int>((face_->size->metrics.ascender + 32) >> 6);
    lineHeight_ = static_cast<int>((face_->size->metrics.height + 32) >> 6);
    for (int c = 32; c < 127; ++c) Render(static_cast<char>(c));
    ready_ = true;
  }
  ~DirectGlyphs() {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }
  DirectGlyphs(const DirectGlyphs&) = delete;
  DirectGlyphs& operator=(const DirectGlyphs&) = delete;

  bool Ready() const { return ready_; }

  // Lays out all of `text` in a width x height buffer and blends what falls inside.
  void Draw(const std::string& text, std::uint32_t* pixels, int width, int height, bool wrap) const {
    std::vector<Line> lines = wrap ? WrappedLines(text, width) : std::vector<Line>{{0, text.size(), Advance(text, 0, text.size())}};
    const int total = static_cast<int>(lines.size()) * lineHeight_;
    int top = wrap ? 0 : (height - total) / 2;
    for (const Line& line : lines) {
      if (top >= height) break;
      int x = (width - line.width) / 2;
      for (std::size_t i = line.begin; i < line.end; ++i) {
        const Glyph& g = Of(text[i]);
        if (x + g.left + g.width > 0 && x + g.left < width) Blend(g, x, top + ascent_, pixels, width, height);
        x += g.advance;
      }
      top += lineHeight_;
    }
  }

 private:
  struct Glyph {
    int left = 0, top = 0, width = 0, height = 0, advance = 0;
    std::vector<unsigned char> coverage;
  };
  struct Line {
    std::size_t begin, end;
    int width;
  };

  void Render(char c) {
    if (FT_Load_Char(face_, static_cast<FT_ULong>(c), FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER) != 0) return;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& b = slot->bitmap;
    Glyph& g = glyphs_[static_cast<unsigned char>(c)];
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(b.width);
    g.height = static_cast<int>(b.rows);
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    for (unsigned y = 0; y < b.rows; ++y) {
      const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
      g.coverage.insert(g.coverage.end(), row, row + b.width);
    }
  }

  const Glyph& Of(char c) const { return glyphs_[static_cast<unsigned char>(c) & 0x7F]; }

  int Advance(const std::string& text, std::size_t begin, std::size_t end) const {
    int width = 0;
    for (std::size_t i = begin; i < end; ++i) width += Of(text[i]).advance;
    return width;
  }

  // Greedy breaking: a line ends before the word that would overflow it.
  std::vector<Line> WrappedLines(const std::string& text, int width) const {
    std::vector<Line> lines;
    std::size_t begin = 0, lastSpace = std::string::npos;
    int lineWidth = 0, widthAtSpace = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == ' ') lastSpace = i, widthAtSpace = lineWidth;
      lineWidth += Of(text[i]).advance;
      if (lineWidth > width && lastSpace != std::string::npos && lastSpace > begin) {
        lines.push_back({begin, lastSpace, widthAtSpace});
        begin = lastSpace + 1;
        lineWidth = Advance(text, begin, i + 1);
        lastSpace = std::string::npos;
      }
    }
    lines.push_back({begin, text.size(), lineWidth});
    return lines;
  }

  static void Blend(const Glyph& g, int penX, int baseline, std::uint32_t* pixels, int width, int height) {
    for (int r = 0; r < g.height; ++r) {
      const int y = baseline - g.top + r;
      if (y < 0 || y >= height) continue;
      for (int col = 0; col < g.width; ++col) {
        const int x = penX + g.left + col;
        const int a = g.coverage[static_cast<std::size_t>(r * g.width + col)];
        if (x < 0 || x >= width || a == 0) continue;
        std::uint32_t& d = pixels[static_cast<std::size_t>(y) * width + x];
        auto toward_black = [a](std::uint32_t channel) { return (channel * (255 - a) + 127) / 255; };
        d = (toward_black((d >> 16) & 0xFF) << 16) | (toward_black((d >> 8) & 0xFF) << 8) | toward_black(d & 0xFF);
      }
    }
  }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  bool ready_ = false;
  int ascent_ = 0, lineHeight_ = 0;
  std::array<Glyph, 128> glyphs_{};
};

}  // namespace zarvel::bench
