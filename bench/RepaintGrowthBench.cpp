// How the button's whole repaint (Zarvel::Refresh: the face drawn into its
// back buffer and copied to the window) grows with its area, from a dialog
// button of 75 x 23 to a full-HD face, in the classic look, the control's
// own themed look and the platform's visual styles. Each size also runs the
// floor: a fill plus a copy of a surface of the same size.
//
// Names read "<what>/<look>/<width>x<height>"; the report plots time
// against pixels.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ButtonOnForm.h"
#include "bench/FillCopyFloor.h"
#include "control/Zarvel.h"

namespace {

using zarvel::bench::ButtonOnForm;
using zarvel::bench::FillCopyFloor;

struct Size {
  int width, height;
};

constexpr Size kSizes[] = {{75, 23}, {150, 46}, {300, 90}, {640, 200}, {960, 540}, {1920, 1080}};

struct Look {
  const char* name;
  zarvel::ZarvelBorderStyleConstants borderStyle;
  bool visualStyles;
};

constexpr Look kLooks[] = {
    {"classic", zarvel::zvBorderStyleStandard, false},
    {"themed", zarvel::zvBorderStyleThemed, false},
    {"visualstyles", zarvel::zvBorderStyleStandard, true},
};

void Repaint(benchmark::State& state, Size size, Look look) {
  ButtonOnForm on(size.width, size.height);
  on.button->SetCaption("Save changes");
  on.button->SetBorderStyle(look.borderStyle);
  on.button->SetUseVisualStyles(look.visualStyles);
  on.button->Refresh();  // glyphs cached, as after the first paint
  for (auto _ : state) {
    on.button->Refresh();
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(size.width) * size.height;
}

void Floor(benchmark::State& state, Size size) {
  FillCopyFloor floor(size.width, size.height);
  for (auto _ : state) floor.Run();
  state.counters["pixels"] = static_cast<double>(size.width) * size.height;
}

const int kRegistered = [] {
  for (const Size& s : kSizes) {
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    benchmark::RegisterBenchmark(("FillCopy/floor/" + size).c_str(), Floor, s);
    for (const Look& look : kLooks) {
      benchmark::RegisterBenchmark(("Repaint/" + std::string(look.name) + "/" + size).c_str(), Repaint, s, look);
    }
  }
  return 0;
}();

}  // namespace
