// BitBlt SRCCOPY of a full 1920 x 1080 true-colour surface, beside a plain
// memcpy of the same bytes, and a solid FillRect of the same size beside a
// memset of the same bytes; and the copy that ends a repaint, a 75 x 23
// face into a wider surface, beside a memcpy of each of its rows.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace {

// Times platform drawing calls beside raw memory operations that write the same number of pixels,
// so the gap between a pair is what the call itself costs. Each benchmark builds its surfaces or
// buffers before the timed loop, so setup stays out of the figures. Each pass ends in
// ClobberMemory, which makes the compiler treat the written pixels as observed. The SRCINVERT case
// has no memory counterpart here.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Surface {
  explicit Surface(int width = kWidth, int height = kHeight) : bitmap(win::CreateBitmap(width, height, 1, 32, nullptr)) {}
  win::HDC dc = win::CreateCompatibleDC(0);
  win::HBITMAP bitmap;
  // Members initialise in declaration order, so dc and bitmap both exist by the time this selects
  // one into the other.
  win::HGDIOBJ old = win::SelectObject(dc, bitmap);
  ~Surface() {
    // The bitmap must be deselected first, since GDI does not delete a bitmap that is still
    // selected into a context.
    win::SelectObject(dc, old);
    win::DeleteObject(bitmap);
    win::DeleteDC(dc);
  }
};

void BitBltSrcCopy(benchmark::State& state) {
  Surface src, dest;
  const win::RECT all{0, 0, kWidth, kHeight};
  const win::HBRUSH brush = win::CreateSolidBrush(win::RGB(10, 20, 30));
  win::FillRect(src.dc, &all, brush);
  for (auto _ : state) {
    win::BitBlt(dest.dc, 0, 0, kWidth, kHeight, src.dc, 0, 0, win::SRCCOPY);
    benchmark::ClobberMemory();
  }
  win::DeleteObject(brush);
  // One pass moves 1920 * 1080 * 4 = 8,294,400 bytes.
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BitBltSrcCopy)->Unit(benchmark::kMicrosecond);

void MemcpySameBytes(benchmark::State& state) {
  // 0x0A141E is 10, 20, 30 in hex, the colour BitBltSrcCopy fills its source with.
  std::vector<std::uint32_t> src(static_cast<std::size_t>(kWidth) * kHeight, 0x0A141E);
  std::vector<std::uint32_t> dest(src.size());
  for (auto _ : state) {
    std::memcpy(dest.data(), src.data(), src.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(dest.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(MemcpySameBytes)->Unit(benchmark::kMicrosecond);

void FillRectSolid(benchmark::State& state) {
  Surface dest;
  const win::RECT all{0, 0, kWidth, kHeight};
  const win::HBRUSH brush = win::CreateSolidBrush(win::RGB(10, 20, 30));
  for (auto _ : state) {
    win::FillRect(dest.dc, &all, brush);
    benchmark::ClobberMemory();
  }
  win::DeleteObject(brush);
}
BENCHMARK(FillRectSolid)->Unit(benchmark::kMicrosecond);

void MemsetSameBytes(benchmark::State& state) {
  std::vector<std::uint32_t> dest(static_cast<std::size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    // memset repeats one byte, so each word becomes 0x1E1E1E1E; only the byte count matches the
    // brush fill.
    std::memset(dest.data(), 0x1E, dest.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(dest.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MemsetSameBytes)->Unit(benchmark::kMicrosecond);

void BitBltSrcInvert(benchmark::State& state) {  // the general per-pixel path
  Surface src, dest;
  for (auto _ : state) {
    // SRCINVERT XORs source into destination, so each pixel is read from both surfaces before it
    // is written.
    win::BitBlt(dest.dc, 0, 0, kWidth, kHeight, src.dc, 0, 0, win::SRCINVERT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BitBltSrcInvert)->Unit(benchmark::kMicrosecond);

constexpr int kFaceWidth = 75;
constexpr int kFaceHeight = 23;
constexpr int kWindowWidth = kFaceWidth + 20;

void BitBltFaceToWindow(benchmark::State& state) {
  Surface face(kFaceWidth, kFaceHeight), window(kWindowWidth, kFaceHeight + 20);
  for (auto _ : state) {
    win::BitBlt(window.dc, 10, 10, kFaceWidth, kFaceHeight, face.dc, 0, 0, win::SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BitBltFaceToWindow);

void MemcpyFaceRows(benchmark::State& state) {
  const std::size_t windowWords = static_cast<std::size_t>(kWindowWidth) * (kFaceHeight + 20);
  // One block holds the 95 x 43 window (4085 words) followed by the 75 x 23 face (1725 words).
  std::vector<std::uint32_t> block(windowWords + static_cast<std::size_t>(kFaceWidth) * kFaceHeight, 0x0A141E);
  std::uint32_t* window = block.data();
  const std::uint32_t* face = block.data() + windowWords;
  for (auto _ : state) {
    // Rows land 10 down and 10 in, as in the blit: row 0 starts at word 10 * 95 + 10 = 960, and
    // row 22 ends before word 3125, inside the window's part.
    for (int y = 0; y < kFaceHeight; ++y)
      std::memcpy(window + (y + 10) * kWindowWidth + 10, face + y * kFaceWidth, kFaceWidth * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(window);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MemcpyFaceRows);

}  // namespace
