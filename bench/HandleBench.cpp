// Handle lookups and drawing-object lifetime: a lookup through the table, a
// context call whose cost is finding the context and its bitmap, creating
// and deleting a pen and a brush (with few and with many live contexts, as
// a deletion must know whether some context still holds the object),
// selecting a pen in and out, a pen's whole life in a paint, and a memory
// context made and deleted. The references are a plain call through a
// pointer and a plain allocation of a pen-sized record.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/MemorySurface.h"
#include "platform/HandleTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Pen.h"

namespace {

// A memory context drawing into a small bitmap of its own.
struct Surface : zarvel::bench::MemorySurface {
  Surface() : MemorySurface(8, 8) {}
};

// Contexts that stay alive around a measurement.
struct LiveContexts {
  explicit LiveContexts(int n) {
    for (int i = 0; i < n; ++i) dcs.push_back(win::CreateCompatibleDC(0));
  }
  ~LiveContexts() {
    for (win::HDC dc : dcs) win::DeleteDC(dc);
  }
  std::vector<win::HDC> dcs;
};

// The reference for a lookup: a call the compiler cannot see through.
__attribute__((noinline)) win::COLORREF PlainCall(const win::LOGPEN* pen) { return pen->lopnColor; }

void BM_PlainCall(benchmark::State& state) {
  win::LOGPEN pen{};
  const win::LOGPEN* p = &pen;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(PlainCall(p));
  }
}
BENCHMARK(BM_PlainCall);

// A pen found by handle, kept by shared ownership.
void BM_LookupShared(benchmark::State& state) {
  const win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, 0x123456);
  for (auto _ : state) {
    auto object = win::HandleTable::Instance().Get<win::Pen>(pen);
    benchmark::DoNotOptimize(object->logical.lopnColor);
  }
  win::DeleteObject(pen);
}
BENCHMARK(BM_LookupShared);

// A context call that does nothing but find its context.
void BM_GetTextColor(benchmark::State& state) {
  Surface s;
  for (auto _ : state) benchmark::DoNotOptimize(win::GetTextColor(s.dc));
}
BENCHMARK(BM_GetTextColor);

// A context call that finds its context and the bitmap selected into it.
void BM_GetPixel(benchmark::State& state) {
  Surface s;
  for (auto _ : state) benchmark::DoNotOptimize(win::GetPixel(s.dc, 3, 3));
}
BENCHMARK(BM_GetPixel);

// The reference for creation: allocating and freeing a pen-sized record.
void BM_PlainAllocation(benchmark::State& state) {
  for (auto _ : state) {
    auto pen = std::make_unique<win::LOGPEN>();
    benchmark::DoNotOptimize(pen.get());
  }
}
BENCHMARK(BM_PlainAllocation);

// Argument: how many other contexts are alive.
void BM_CreateDeletePen(benchmark::State& state) {
  LiveContexts live(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, 0x123456);
    benchmark::DoNotOptimize(win::DeleteObject(pen));
  }
}
BENCHMARK(BM_CreateDeletePen)->Arg(1)->Arg(64);

void BM_CreateDeleteBrush(benchmark::State& state) {
  LiveContexts live(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const win::HBRUSH brush = win::CreateSolidBrush(0x654321);
    benchmark::DoNotOptimize(win::DeleteObject(brush));
  }
}
BENCHMARK(BM_CreateDeleteBrush)->Arg(1)->Arg(64);

// A memory context made and deleted, as the picture operations do several
// times a paint: its stock defaults held and given back.
void BM_CreateDeleteMemoryDC(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(win::DeleteDC(win::CreateCompatibleDC(0)));
}
BENCHMARK(BM_CreateDeleteMemoryDC);

// A pen's whole life in a paint: made, selected in, taken out, deleted.
void BM_PenLifeCycle(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    const win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, 0x123456);
    const win::HGDIOBJ old = win::SelectObject(s.dc, pen);
    win::SelectObject(s.dc, old);
    benchmark::DoNotOptimize(win::DeleteObject(pen));
  }
}
BENCHMARK(BM_PenLifeCycle);

// A pen selected in and the previous one back: two selections.
void BM_SelectObject(benchmark::State& state) {
  Surface s;
  const win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, 0x123456);
  for (auto _ : state) {
    const win::HGDIOBJ old = win::SelectObject(s.dc, pen);
    benchmark::DoNotOptimize(win::SelectObject(s.dc, old));
  }
  win::DeleteObject(pen);
}
BENCHMARK(BM_SelectObject);

}  // namespace
