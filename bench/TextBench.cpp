// Caption drawing speed: DrawTextW of a centred one-line caption with the
// glyph cache warm, a wrapped caption measured and drawn, the same glyphs drawn straight from a FreeType cache
// into a pixel buffer (the floor to compare with), and a first draw with
// nothing cached (at many sizes, and at the caption's own size).
#include <benchmark/benchmark.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Text.h"
#include "platform/user/DrawText.h"

namespace {

constexpr int kW = 120, kH = 24;
const char16_t* const kCaption = u"Save changes";

struct Surface {
  Surface() {
    dc = win::CreateCompatibleDC(0);
    bm = std::make_shared<win::Bitmap>(kW, kH, 32);
    bitmap = win::HandleTable::Instance().Add(bm);
    win::SelectObject(dc, bitmap);
    win::SetBkMode(dc, win::TRANSPARENT);
  }
  ~Surface() {
    win::DeleteDC(dc);
    win::DeleteObject(bitmap);
  }
  // Back to a plain face, as before each repaint of a caption.
  void Clear() { std::fill(bm->Row(0), bm->Row(0) + kW * kH, 0xF0F0F0u); }
  std::shared_ptr<win::Bitmap> bm;
  win::HDC dc;
  win::HBITMAP bitmap;
};

void BM_DrawTextWarm(benchmark::State& state) {
  Surface s;
  const win::HFONT font = win::CreateFontA(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  win::SelectObject(s.dc, font);
  win::RECT r{0, 0, kW, kH};
  win::DrawTextW(s.dc, kCaption, -1, &r, win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE);
  for (auto _ : state) {
    s.Clear();
    benchmark::DoNotOptimize(
        win::DrawTextW(s.dc, kCaption, -1, &r, win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE));
  }
  win::SelectObject(s.dc, win::GetStockObject(win::SYSTEM_FONT));
  win::DeleteObject(font);
}
BENCHMARK(BM_DrawTextWarm);

// The same face and size straight through FreeType: glyphs rendered once,
// then centred and blended into a plain buffer each iteration.
void BM_DirectFreeTypeWarm(benchmark::State& state) {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&lib) != 0 ||
      FT_New_Face(lib, "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 0, &face) != 0) {
    state.SkipWithError("no face");
    return;
  }
  FT_Set_Pixel_Sizes(face, 0, 11);
  struct Glyph {
    int left, top, width, height, advance;
    std::vector<unsigned char> coverage;
  };
  std::array<Glyph, 128> cache{};
  const std::u16string caption(kCaption);
  for (char16_t c : caption) {
    FT_Load_Char(face, c, FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER);
    const FT_Bitmap& b = face->glyph->bitmap;
    Glyph& g = cache[c];
    g = Glyph{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(b.width), static_cast<int>(b.rows),
              static_cast<int>((face->glyph->advance.x + 32) >> 6), {}};
    for (unsigned y = 0; y < b.rows; ++y) g.coverage.insert(g.coverage.end(), b.buffer + y * b.pitch, b.buffer + y * b.pitch + b.width);
  }
  const int ascent = static_cast<int>((face->size->metrics.ascender + 32) >> 6);
  const int height = static_cast<int>((face->size->metrics.height + 32) >> 6);
  std::vector<std::uint32_t> pixels(kW * kH, 0xFFFFFF);
  for (auto _ : state) {
    std::fill(pixels.begin(), pixels.end(), 0xF0F0F0u);
    int width = 0;
    for (char16_t c : caption) width += cache[c].advance;
    int x = (kW - width) / 2;
    const int baseline = (kH - height) / 2 + ascent;
    for (char16_t c : caption) {
      const Glyph& g = cache[c];
      for (int r = 0; r < g.height; ++r) {
        const int py = baseline - g.top + r;
        if (py < 0 || py >= kH) continue;
        for (int col = 0; col < g.width; ++col) {
          const int px = x + g.left + col;
          const int a = g.coverage[r * g.width + col];
          if (px < 0 || px >= kW || a == 0) continue;
          std::uint32_t& d = pixels[py * kW + px];
          auto mix = [a](int dst) { return (dst * (255 - a) + 127) / 255; };  // black text
          d = (mix((d >> 16) & 0xFF) << 16) | (mix((d >> 8) & 0xFF) << 8) | mix(d & 0xFF);
        }
      }
      x += g.advance;
    }
    benchmark::DoNotOptimize(pixels.data());
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
}
BENCHMARK(BM_DirectFreeTypeWarm);

// A wrapped caption as a control repaints it: measured for its height,
// then drawn centred in the measured width, the glyph cache warm.
void BM_DrawTextWrappedWarm(benchmark::State& state) {
  Surface s;
  const win::HFONT font = win::CreateFontA(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  win::SelectObject(s.dc, font);
  const char16_t* const caption = u"Save all changes";
  constexpr win::UINT kFormat = win::DT_CENTER | win::DT_WORDBREAK | win::DT_EXPANDTABS;
  for (auto _ : state) {
    s.Clear();
    win::RECT measured{0, 0, 60, 0};
    win::DrawTextW(s.dc, caption, -1, &measured, kFormat | win::DT_CALCRECT);
    win::RECT r{0, 0, 60, measured.bottom};
    benchmark::DoNotOptimize(win::DrawTextW(s.dc, caption, -1, &r, kFormat));
  }
  win::SelectObject(s.dc, win::GetStockObject(win::SYSTEM_FONT));
  win::DeleteObject(font);
}
BENCHMARK(BM_DrawTextWrappedWarm);

// A first draw: a size never drawn before, so the face is opened and every
// glyph rendered.
void BM_DrawTextCold(benchmark::State& state) {
  Surface s;
  win::RECT r{0, 0, kW, kH};
  int height = 8;
  for (auto _ : state) {
    const win::HFONT font = win::CreateFontA(-height, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const win::HGDIOBJ old = win::SelectObject(s.dc, font);
    benchmark::DoNotOptimize(
        win::DrawTextW(s.dc, kCaption, -1, &r, win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE));
    win::SelectObject(s.dc, old);
    win::DeleteObject(font);
    height = height >= 400 ? 8 : height + 1;  // beyond what the face registry keeps
  }
}
BENCHMARK(BM_DrawTextCold);

// A first draw at the caption's own 11 px: each iteration asks for a
// slightly different angle (tenths of a degree), which is a realisation
// of its own, so the face is opened and every glyph rendered at that size.
void BM_DrawTextColdAt11px(benchmark::State& state) {
  Surface s;
  win::RECT r{0, 0, kW, kH};
  int tenths = 1;
  for (auto _ : state) {
    const win::HFONT font = win::CreateFontA(-11, 0, tenths, tenths, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const win::HGDIOBJ old = win::SelectObject(s.dc, font);
    benchmark::DoNotOptimize(
        win::DrawTextW(s.dc, kCaption, -1, &r, win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE));
    win::SelectObject(s.dc, old);
    win::DeleteObject(font);
    tenths = tenths >= 899 ? 1 : tenths + 1;
  }
}
BENCHMARK(BM_DrawTextColdAt11px);

}  // namespace
