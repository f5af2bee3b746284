// Fills and shapes on a 32-bpp memory bitmap: FillRect of a full-HD surface
// beside std::memset of the same number of bytes, a 100-pixel line beside
// the same pixels stored directly, and a 100 x 100 ellipse beside a memset
// of the square around it.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/MemorySurface.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

using Surface = zarvel::bench::MemorySurface;

void BM_FillRectFullHD(benchmark::State& state) {
  Surface s(kWidth, kHeight);
  const win::HBRUSH brush = win::CreateSolidBrush(win::RGB(12, 34, 56));
  const win::RECT r{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    win::FillRect(s.dc, &r, brush);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
  win::DeleteObject(brush);
}
BENCHMARK(BM_FillRectFullHD);

// The reference: the same number of bytes written by memset.
void BM_MemsetFullHD(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    std::memset(pixels.data(), 0x5A, pixels.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_MemsetFullHD);

void BM_LineTo100(benchmark::State& state) {
  Surface s(256, 256);
  for (auto _ : state) {
    win::MoveToEx(s.dc, 10, 20, nullptr);
    win::LineTo(s.dc, 110, 57);
  }
}
BENCHMARK(BM_LineTo100);

// The line's reference: 100 pixels of the same slope stored straight into a buffer.
void BM_PlainPixels100(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(256 * 256);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) pixels[static_cast<std::size_t>((20 + i * 37 / 100) * 256 + 10 + i)] = 0;
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainPixels100);

void BM_Ellipse100(benchmark::State& state) {
  Surface s(256, 256);
  for (auto _ : state) win::Ellipse(s.dc, 10, 10, 110, 110);
}
BENCHMARK(BM_Ellipse100);

// The ellipse's reference: every row of the 100 x 100 square around it set by memset.
void BM_MemsetSquare100(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(256 * 256);
  for (auto _ : state) {
    for (int y = 10; y < 110; ++y) std::memset(&pixels[static_cast<std::size_t>(y) * 256 + 10], 0x5A, 100 * 4);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetSquare100);

}  // namespace
