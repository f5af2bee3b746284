// Canvas::PaintPicture per call of a 32 x 32 bitmap with a mask colour:
// style 1 (transparent, the button's normal picture), style 8 (lightened,
// its hot picture) and style 0 (plain); the same for a 16 x 16 bitmap,
// style 1 and 8; the alpha blend of the 32 x 32 at half opacity; beside
// them a plain BitBlt of each size from a memory context, what a picture
// copy costs at least.
#include <benchmark/benchmark.h>

#include <memory>

#include "drawing/Canvas.h"
#include "host/pictures/StdPicture.h"
#include "platform/gdi/Gdi.h"

namespace {

using zarvel::Canvas;

constexpr std::int32_t kMagenta = 0xFF00FF;

// A size x size bitmap picture: a checker of two colours with a
// mask-coloured border, so the transparent copy has work to do.
std::shared_ptr<host::StdPicture> MaskedBitmap(int size) {
  const win::HDC dc = win::CreateCompatibleDC(0);
  const win::HBITMAP bitmap = win::CreateBitmap(size, size, 1, 32, nullptr);
  const win::HGDIOBJ old = win::SelectObject(dc, bitmap);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool border = x < 2 || y < 2 || x >= size - 2 || y >= size - 2;
      const win::COLORREF c = border ? win::RGB(255, 0, 255) : ((x ^ y) & 4) ? win::RGB(200, 40, 40) : win::RGB(30, 90, 200);
      win::SetPixelV(dc, x, y, c);
    }
  }
  win::SelectObject(dc, old);
  win::DeleteDC(dc);
  return host::StdPicture::FromBitmap(bitmap, 0, true);
}

void PaintStyle(benchmark::State& state, int size, std::int32_t style) {
  Canvas canvas;
  canvas.Create(64, 64, 0xD0D0D0);
  const auto picture = MaskedBitmap(size);
  for (auto _ : state) {
    canvas.PaintPicture(picture, 8, 8, -1, -1, style, true, kMagenta);
    benchmark::ClobberMemory();
  }
}

void PaintPicture32Style1(benchmark::State& state) { PaintStyle(state, 32, Canvas::kStyleTransparent); }
BENCHMARK(PaintPicture32Style1)->Unit(benchmark::kMicrosecond);

void PaintPicture32Style8(benchmark::State& state) { PaintStyle(state, 32, Canvas::kStyleLightened); }
BENCHMARK(PaintPicture32Style8)->Unit(benchmark::kMicrosecond);

void PaintPicture32Style0(benchmark::State& state) { PaintStyle(state, 32, Canvas::kStylePlain); }
BENCHMARK(PaintPicture32Style0)->Unit(benchmark::kMicrosecond);

void PaintPicture16Style1(benchmark::State& state) { PaintStyle(state, 16, Canvas::kStyleTransparent); }
BENCHMARK(PaintPicture16Style1)->Unit(benchmark::kMicrosecond);

void PaintPicture16Style8(benchmark::State& state) { PaintStyle(state, 16, Canvas::kStyleLightened); }
BENCHMARK(PaintPicture16Style8)->Unit(benchmark::kMicrosecond);

// The software blend of a 32 x 32 bitmap at half opacity, per call.
void AlphaBlend32(benchmark::State& state) {
  Canvas canvas;
  canvas.Create(64, 64, 0xD0D0D0);
  const auto picture = MaskedBitmap(32);
  for (auto _ : state) {
    canvas.AlphaBlendPicture(picture, 8, 8, 32, 32, 128, kMagenta);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(AlphaBlend32)->Unit(benchmark::kMicrosecond);

// The reference: the same picture copied with one BitBlt from a context
// that already holds it.
void PlainBitBlt(benchmark::State& state, int size) {
  Canvas canvas;
  canvas.Create(64, 64, 0xD0D0D0);
  const auto picture = MaskedBitmap(size);
  const win::HDC source = win::CreateCompatibleDC(0);
  const win::HGDIOBJ old = win::SelectObject(source, picture->Handle());
  for (auto _ : state) {
    win::BitBlt(canvas.hDC(), 8, 8, size, size, source, 0, 0, win::SRCCOPY);
    benchmark::ClobberMemory();
  }
  win::SelectObject(source, old);
  win::DeleteDC(source);
}

void BitBlt32(benchmark::State& state) { PlainBitBlt(state, 32); }
BENCHMARK(BitBlt32)->Unit(benchmark::kMicrosecond);

void BitBlt16(benchmark::State& state) { PlainBitBlt(state, 16); }
BENCHMARK(BitBlt16)->Unit(benchmark::kMicrosecond);

}  // namespace
