// How drawing a caption grows with its length, 1 to 10 000 characters, on
// one line and word-wrapped: the button's whole repaint with that caption
// (400 x 100, classic look), the platform's DrawTextW of it into a 400 x 100 memory
// context, and the reference, the same glyphs laid out and blended straight
// from FreeType into a buffer of the same size. Every path clears its
// surface first, so each figure includes one fill of it.
//
// Names read "<what>/<single|wrapped>/<characters>".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/ButtonOnForm.h"
#include "bench/DirectGlyphs.h"
#include "bench/MemorySurface.h"
#include "control/Zarvel.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Text.h"
#include "platform/user/DrawText.h"

namespace {

constexpr int kWidth = 400, kHeight = 100;
constexpr int kLengths[] = {1, 10, 100, 1000, 10000};
// The face the platform resolves "MS Sans Serif" at 8.25 points (11 px) to.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// Ordinary words, so a wrapped caption breaks often.
std::string CaptionOf(int length) {
  static const std::string words = "Save changes to the file before closing it ";
  std::string text;
  while (static_cast<int>(text.size()) < length) text += words;
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void Control(benchmark::State& state, int length, bool wrap) {
  zarvel::bench::ButtonOnForm on(kWidth, kHeight);
  // The classic look, so the caption is a visible share of the repaint.
  on.button->SetUseVisualStyles(false);
  on.button->SetBorderStyle(zarvel::zvBorderStyleStandard);
  on.button->SetWordWrap(wrap);
  on.button->SetCaption(CaptionOf(length));
  on.button->Refresh();
  for (auto _ : state) {
    on.button->Refresh();
    benchmark::ClobberMemory();
  }
}

void PlatformDrawText(benchmark::State& state, int length, bool wrap) {
  zarvel::bench::MemorySurface surface(kWidth, kHeight);
  const win::HFONT font = win::CreateFontA(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  const win::HGDIOBJ oldFont = win::SelectObject(surface.dc, font);
  const win::HBRUSH face = win::CreateSolidBrush(win::RGB(240, 240, 240));
  win::SetBkMode(surface.dc, win::TRANSPARENT);
  const std::string narrow = CaptionOf(length);
  const std::u16string text(narrow.begin(), narrow.end());
  const auto* wide = reinterpret_cast<const win::WCHAR*>(text.c_str());
  const win::UINT format = wrap ? win::DT_CENTER | win::DT_WORDBREAK : win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE;
  const win::RECT all{0, 0, kWidth, kHeight};
  win::RECT box = all;
  win::DrawTextW(surface.dc, wide, length, &box, format);
  for (auto _ : state) {
    win::FillRect(surface.dc, &all, face);
    box = all;
    benchmark::DoNotOptimize(win::DrawTextW(surface.dc, wide, length, &box, format));
    benchmark::ClobberMemory();
  }
  win::SelectObject(surface.dc, oldFont);
  win::DeleteObject(font);
  win::DeleteObject(face);
}

void DirectFreeType(benchmark::State& state, int length, bool wrap) {
  const zarvel::bench::DirectGlyphs glyphs(kFontFile, 11);
  if (!glyphs.Ready()) {
    state.SkipWithError("the font file could not be opened");
    return;
  }
  const std::string text = CaptionOf(length);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    std::fill(pixels.begin(), pixels.end(), 0xF0F0F0u);
    glyphs.Draw(text, pixels.data(), kWidth, kHeight, wrap);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}

const int kRegistered = [] {
  for (bool wrap : {false, true}) {
    const std::string layout = wrap ? "/wrapped/" : "/single/";
    for (int length : kLengths) {
      const std::string suffix = layout + std::to_string(length);
      benchmark::RegisterBenchmark(("Caption/FreeType" + suffix).c_str(), DirectFreeType, length, wrap);
      benchmark::RegisterBenchmark(("Caption/DrawTextW" + suffix).c_str(), PlatformDrawText, length, wrap);
      benchmark::RegisterBenchmark(("Caption/control" + suffix).c_str(), Control, length, wrap);
    }
  }
  return 0;
}();

}  // namespace
