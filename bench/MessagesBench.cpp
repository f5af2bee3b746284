// Message throughput: SendMessageA to a window whose procedure does nothing
// but answer, beside a direct call of the same procedure, and the
// post-and-read round trip through the queue.
#include <benchmark/benchmark.h>

#include "platform/user/WindowInspection.h"
#include "platform/user/Windows.h"

namespace {

using namespace win;

__attribute__((noinline)) LRESULT Answer(HWND, UINT msg, WPARAM w, LPARAM) { return static_cast<LRESULT>(msg + w); }

HWND PlainWindow() {
  static const WNDPROC proc = RegisterWindowProcedure(Answer);
  WNDCLASSA wc;
  if (!GetClassInfoA(0, "BenchPlain", &wc)) {
    wc.lpszClassName = "BenchPlain";
    wc.lpfnWndProc = proc;
    RegisterClassA(&wc);
  }
  return CreateWindowExA(0, "BenchPlain", "", WS_POPUP, 0, 0, 16, 16, 0, 0, 0, 0);
}

void BM_SendMessage(benchmark::State& state) {
  HWND h = PlainWindow();
  WPARAM i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SendMessageA(h, WM_USER, ++i, 0));
  state.SetItemsProcessed(state.iterations());
  ResetUserState();
}
BENCHMARK(BM_SendMessage);

// The reference: the procedure called directly, through a pointer the
// compiler cannot see through.
void BM_DirectCall(benchmark::State& state) {
  LRESULT (*procedure)(HWND, UINT, WPARAM, LPARAM) = Answer;
  WPARAM i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(procedure);
    benchmark::DoNotOptimize(procedure(0, WM_USER, ++i, 0));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DirectCall);

void BM_PostAndDispatch(benchmark::State& state) {
  HWND h = PlainWindow();
  MSG m;
  for (auto _ : state) {
    PostMessageA(h, WM_USER, 1, 0);
    PeekMessageA(&m, 0, 0, 0, PM_REMOVE);
    benchmark::DoNotOptimize(DispatchMessageA(&m));
  }
  state.SetItemsProcessed(state.iterations());
  ResetUserState();
}
BENCHMARK(BM_PostAndDispatch);

}  // namespace
