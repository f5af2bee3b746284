// The two themed looks' faces alone, 75 x 23: the platform's push button
// through DrawThemeBackground (a handle that has drawn it before), and the
// recipe painter on its own, as a first drawing costs (with its shortcuts
// along straight sides, and working out every pixel), and the control's
// own gradient face (light and heavy) on a Canvas. Beside each, the floor
// of the same surface measured in the same run (every word filled once and
// copied once), and the ratio of the two as a counter.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/FillCopyFloor.h"
#include "bench/MemorySurface.h"
#include "drawing/Canvas.h"
#include "platform/HandleTable.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/visualstyles/ThemePainter.h"
#include "platform/visualstyles/ThemeRecipes.h"
#include "platform/visualstyles/VisualStyles.h"
#include "theme/ThemedUI.h"

namespace {

constexpr int kWidth = 75, kHeight = 23;

// The floor's time for one fill and copy, measured here.
double FloorNanoseconds(int width, int height) {
  zarvel::bench::FillCopyFloor floor(width, height);
  constexpr int kRounds = 20000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) floor.Run();
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kRounds;
}

template <class Draw>
void Measure(benchmark::State& state, Draw draw) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    draw();
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  const double floor = FloorNanoseconds(kWidth, kHeight);
  state.counters["floor_ns"] = floor;
  state.counters["x_floor"] = spent.count() / static_cast<double>(state.iterations()) / floor;
}

void PushButtonKept(benchmark::State& state) {
  zarvel::bench::MemorySurface surface(kWidth, kHeight);
  const win::HTHEME theme = win::OpenThemeData(0, u"BUTTON");
  const win::RECT rect{0, 0, kWidth, kHeight};
  Measure(state, [&] { win::DrawThemeBackground(theme, surface.dc, win::BP_PUSHBUTTON, win::PBS_DEFAULTED, &rect, nullptr); });
  win::CloseThemeData(theme);
}
BENCHMARK(PushButtonKept);

template <void (*kPaint)(win::RasterTarget&, const win::ThemeRecipe&, const win::RECT&, const win::RECT&)>
void PushButtonPainted(benchmark::State& state) {
  zarvel::bench::MemorySurface surface(kWidth, kHeight);
  const win::RECT rect{0, 0, kWidth, kHeight};
  const win::ThemeRecipe recipe =
      win::ResolveThemeRecipe(*win::FindThemePart(win::ThemeClass::Button, win::BP_PUSHBUTTON), win::PBS_DEFAULTED);
  const win::DeviceContext& dc = *win::HandleTable::Instance().Lookup<win::DeviceContext>(surface.dc);
  Measure(state, [&] {
    win::RasterTarget target(dc);
    kPaint(target, recipe, rect, rect);
  });
}
BENCHMARK_TEMPLATE(PushButtonPainted, win::PaintThemeRecipe);
BENCHMARK_TEMPLATE(PushButtonPainted, win::PaintThemeRecipeEachPixel);

void ThemedFace(benchmark::State& state, bool heavy) {
  zarvel::Canvas canvas;
  canvas.Create(kWidth, kHeight, 0xFFFFFF);
  zarvel::ThemedUI ui;
  ui.Initialize(0xEA8847, 0xFFFFFF);
  Measure(state, [&] { ui.DrawButton(canvas, 0, 0, kWidth, kHeight, true, heavy); });
}
BENCHMARK_CAPTURE(ThemedFace, Light, false);
BENCHMARK_CAPTURE(ThemedFace, Heavy, true);

}  // namespace
