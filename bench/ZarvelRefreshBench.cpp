// Zarvel::Refresh, the whole repaint of the face and its copy to the
// window: a 75 x 23 classic button with the caption "OK", the same with a
// 16 x 16 masked picture and the focus frame, the same with the control's
// own themed look and with the platform's visual styles, and a 400 x 100
// button with caption and picture. Beside each, the floor: a fill plus a
// copy of the same surface's bytes (memset and memcpy), and the ratio of
// the two as a counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "control/Zarvel.h"
#include "host/forms/Form.h"
#include "host/pictures/StdPicture.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Windows.h"

namespace {

using zarvel::Zarvel;

struct Setup {
  int width, height;
  bool picture;
  bool focus;
  std::int32_t borderStyle;
  bool visualStyles;
};

std::shared_ptr<host::StdPicture> MaskedPicture() {
  const win::HDC dc = win::CreateCompatibleDC(0);
  const win::HBITMAP bitmap = win::CreateBitmap(16, 16, 1, 32, nullptr);
  const win::HGDIOBJ old = win::SelectObject(dc, bitmap);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool edge = x < 2 || y < 2 || x >= 14 || y >= 14;
      win::SetPixelV(dc, x, y, edge ? win::RGB(255, 0, 255) : win::RGB(30, 90, 200));
    }
  }
  win::SelectObject(dc, old);
  win::DeleteDC(dc);
  return host::StdPicture::FromBitmap(bitmap, 0, true);
}

// The floor of one face: every byte filled once and copied once.
double FloorNanoseconds(int width, int height) {
  const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
  std::vector<unsigned char> surface(bytes), window(bytes);
  constexpr int kRounds = 20000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) {
    std::memset(surface.data(), i & 0xFF, bytes);
    std::memcpy(window.data(), surface.data(), bytes);
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kRounds;
}

void RefreshFace(benchmark::State& state, Setup setup) {
  Zarvel::Register();
  auto form = host::Form::Create("Form1", true, setup.width + 20, setup.height + 20);
  auto z = std::make_shared<Zarvel>();
  form->Add(z, "cmdBench", 10, 10, setup.width, setup.height);
  form->Show();
  z->SetCaption(setup.width > 100 ? "Save changes" : "OK");
  z->SetUseVisualStyles(setup.visualStyles);
  z->SetBorderStyle(setup.borderStyle);
  if (setup.picture) {
    z->SetPicture(MaskedPicture());
    z->SetPictureAlignment(zarvel::zvAlignmentExMiddleLeft);
  }
  if (setup.focus) z->SetFocus();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    z->Refresh();
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  const double each = spent.count() / static_cast<double>(state.iterations());
  const double floor = FloorNanoseconds(setup.width, setup.height);
  state.counters["floor_ns"] = floor;
  state.counters["x_floor"] = each / floor;
}

BENCHMARK_CAPTURE(RefreshFace, Classic75x23, Setup{75, 23, false, false, zarvel::zvBorderStyleStandard, false});
BENCHMARK_CAPTURE(RefreshFace, Classic75x23PictureFocus,
                  Setup{75, 23, true, true, zarvel::zvBorderStyleStandard, false});
BENCHMARK_CAPTURE(RefreshFace, Themed75x23PictureFocus,
                  Setup{75, 23, true, true, zarvel::zvBorderStyleThemed, false});
BENCHMARK_CAPTURE(RefreshFace, VisualStyles75x23PictureFocus,
                  Setup{75, 23, true, true, zarvel::zvBorderStyleStandard, true});
BENCHMARK_CAPTURE(RefreshFace, Classic400x100Picture,
                  Setup{400, 100, true, false, zarvel::zvBorderStyleStandard, false});

}  // namespace
