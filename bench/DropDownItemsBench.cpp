// The item collection per operation, with 1 000 and 100 000 items: Add at
// the end, Item by key and by position, Exists, Remove from the middle (and
// the item added back so the size stays), and a whole interaction cycle on
// a 75 x 23 split button: the pointer enters, presses, releases over the
// drop part, the menu opens and an entry is chosen, the pointer leaves.
// Beside each, its reference: the same operation on the standard
// containers (bench/KeyedListReference.h), and for the cycle the same input
// sent to a plain window of the same place and size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/KeyedListReference.h"
#include "control/Zarvel.h"
#include "control/ZarvelEvents.h"
#include "host/forms/Form.h"
#include "items/DropDownItem.h"
#include "items/DropDownItems.h"
#include "platform/user/Clock.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/ModalLoop.h"
#include "platform/VirtualKeys.h"
#include "platform/user/Windows.h"

namespace {

using host::Variant;
using zarvel::DropDownItems;

std::shared_ptr<DropDownItems> Filled(int count) {
  auto items = DropDownItems::Create();
  for (int i = 0; i < count; ++i) items->Add("key" + std::to_string(i), "Item");
  return items;
}

void AddAtTheEnd(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto items = Filled(count);
  int serial = count;
  for (auto _ : state) {
    items->Add("key" + std::to_string(serial++), "Item");
    state.PauseTiming();
    items->Remove(Variant(items->Count()));
    state.ResumeTiming();
  }
}
BENCHMARK(AddAtTheEnd)->Arg(1000)->Arg(100000);

void ItemByKey(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto items = Filled(count);
  const Variant key("KEY" + std::to_string(count / 2));
  for (auto _ : state) benchmark::DoNotOptimize(items->Item(key));
}
BENCHMARK(ItemByKey)->Arg(1000)->Arg(100000);

void ItemByPosition(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto items = Filled(count);
  const Variant position(static_cast<std::int32_t>(count / 2));
  for (auto _ : state) benchmark::DoNotOptimize(items->Item(position));
}
BENCHMARK(ItemByPosition)->Arg(1000)->Arg(100000);

void Exists(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto items = Filled(count);
  const Variant key("key" + std::to_string(count - 1));
  for (auto _ : state) benchmark::DoNotOptimize(items->Exists(key));
}
BENCHMARK(Exists)->Arg(1000)->Arg(100000);

// The middle item out and a new one at the end; every item behind the
// middle is renumbered.
void RemoveFromTheMiddle(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto items = Filled(count);
  int serial = count;
  for (auto _ : state) {
    items->Remove(Variant(static_cast<std::int32_t>(count / 2)));
    state.PauseTiming();
    items->Add("key" + std::to_string(serial++), "Item");
    state.ResumeTiming();
  }
}
BENCHMARK(RemoveFromTheMiddle)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// ---- The same operations on the standard containers ----

using zarvel::bench::KeyedListReference;

KeyedListReference FilledReference(int count) {
  KeyedListReference reference;
  for (int i = 0; i < count; ++i) reference.Add("key" + std::to_string(i));
  return reference;
}

void AddAtTheEndReference(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto reference = FilledReference(count);
  int serial = count;
  for (auto _ : state) {
    reference.Add("key" + std::to_string(serial++));
    state.PauseTiming();
    reference.RemoveLast();
    state.ResumeTiming();
  }
}
BENCHMARK(AddAtTheEndReference)->Arg(1000)->Arg(100000);

void ItemByKeyReference(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto reference = FilledReference(count);
  const std::string key = "key" + std::to_string(count / 2);
  for (auto _ : state) benchmark::DoNotOptimize(&reference.At(reference.Find(key)));
}
BENCHMARK(ItemByKeyReference)->Arg(1000)->Arg(100000);

void ItemByPositionReference(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto reference = FilledReference(count);
  const std::size_t position = static_cast<std::size_t>(count / 2 - 1);
  for (auto _ : state) benchmark::DoNotOptimize(&reference.At(position));
}
BENCHMARK(ItemByPositionReference)->Arg(1000)->Arg(100000);

void ExistsReference(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto reference = FilledReference(count);
  const std::string key = "key" + std::to_string(count - 1);
  for (auto _ : state) benchmark::DoNotOptimize(reference.Find(key) != reference.Count());
}
BENCHMARK(ExistsReference)->Arg(1000)->Arg(100000);

void RemoveFromTheMiddleReference(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto reference = FilledReference(count);
  int serial = count;
  for (auto _ : state) {
    reference.RemoveAt(static_cast<std::size_t>(count / 2 - 1));
    state.PauseTiming();
    reference.Add("key" + std::to_string(serial++));
    state.ResumeTiming();
  }
}
BENCHMARK(RemoveFromTheMiddleReference)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void Pump() {
  using namespace win;
  MSG m;
  while (PeekMessageA(&m, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

// Enter at `main`, press, drag to `drop` and release there, leave to `away`.
void PointerCycle(win::POINT main, win::POINT drop, win::POINT away) {
  using namespace win;
  MouseMoveTo(main.x, main.y);
  Pump();
  MouseDown(MouseButton::Left);
  Pump();
  MouseMoveTo(drop.x, drop.y);
  MouseUp(MouseButton::Left);
  Pump();
  Clock::Advance(100);
  Pump();
  MouseMoveTo(away.x, away.y);
  Pump();
}

// A whole interaction with a split button, headless.
void InteractionCycle(benchmark::State& state) {
  using namespace win;
  zarvel::Zarvel::Register();
  Clock::SetManual(true);
  auto form = host::Form::Create("Form1", true, 200, 100);
  MoveWindow(form->hWnd(), 100, 100, 200, 100, TRUE);
  auto z = std::make_shared<zarvel::Zarvel>();
  form->Add(z, "cmdSplit", 10, 10, 75, 23);
  z->SetStyle(zarvel::zvStyleSplitDropdown);
  z->SetCaption("Save");
  auto items = z->DropDownItems();
  items->Add("one", "One");
  items->Add("two", "Two");
  form->Show();
  // The menu answers at once: Down, Enter.
  SetModalLoopHook([](HWND popup) {
    MSG pending;
    if (!IsWindow(popup) || PeekMessageA(&pending, 0, 0, 0, PM_NOREMOVE)) return;
    KeyDown(VK_DOWN);
    KeyUp(VK_DOWN);
    KeyDown(VK_RETURN);
    KeyUp(VK_RETURN);
  });
  POINT main{20, 10}, drop{70, 10}, away{150, 60};
  ClientToScreen(z->hWnd(), &main);
  ClientToScreen(z->hWnd(), &drop);
  ClientToScreen(form->hWnd(), &away);
  for (auto _ : state) PointerCycle(main, drop, away);  // the click opens the menu, which is answered and closes
  SetModalLoopHook(nullptr);
  state.counters["cycles_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(InteractionCycle)->Unit(benchmark::kMicrosecond);

// The reference: the same pointer path over a plain window where the
// form's button would be, with nothing but the default procedure behind it.
void InteractionCyclePlainWindow(benchmark::State& state) {
  using namespace win;
  Clock::SetManual(true);
  WNDCLASSA wc;
  if (!GetClassInfoA(0, "BenchPlainCycle", &wc)) {
    wc.lpszClassName = "BenchPlainCycle";
    wc.lpfnWndProc = RegisterWindowProcedure(
        [](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT { return DefWindowProcA(h, msg, w, l); });
    RegisterClassA(&wc);
  }
  const HWND window = CreateWindowExA(0, "BenchPlainCycle", "", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, 0, 0, 0, 0);
  const POINT main{120, 120}, drop{170, 120}, away{250, 160};
  for (auto _ : state) PointerCycle(main, drop, away);
  DestroyWindow(window);
  state.counters["cycles_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(InteractionCyclePlainWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
