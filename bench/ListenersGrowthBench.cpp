// How raising an event grows with the number of listeners, 0 to 1 000, on
// the two channels the host has that fan out: a font's change notification
// to its FontListeners (the control listens to its font this way), and a
// window message handed by the subclass manager to every listener attached
// to it. The references make the same calls directly: each listener's
// virtual function called from a loop over a std::vector, and for messages
// a plain window procedure that does that loop.
//
// Names read "<channel>/<StdFont|subclass|direct>/<listeners>".
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "host/values/StdFont.h"
#include "platform/user/WindowInspection.h"
#include "platform/user/Windows.h"
#include "subclass/ISubclass.h"
#include "subclass/ModSubclass.h"

namespace {

using namespace win;

constexpr int kListenerCounts[] = {0, 1, 10, 100, 1000};
constexpr UINT kMsg = WM_USER + 1;

class FontCounter : public host::FontListener {
 public:
  void FontChanged(host::StdFont&, const std::string& propertyName) override { seen_ += propertyName.size(); }

 private:
  std::size_t seen_ = 0;
};

std::vector<std::shared_ptr<FontCounter>> FontCounters(int count) {
  std::vector<std::shared_ptr<FontCounter>> counters;
  for (int i = 0; i < count; ++i) counters.push_back(std::make_shared<FontCounter>());
  return counters;
}

void FontChangedStdFont(benchmark::State& state, int count) {
  const auto font = host::StdFont::Create();
  const auto counters = FontCounters(count);
  for (const auto& c : counters) font->AddListener(c);
  bool bold = false;
  for (auto _ : state) font->SetBold(bold = !bold);
}

// The store and a direct call to each listener.
void FontChangedDirect(benchmark::State& state, int count) {
  const auto font = host::StdFont::Create();
  const auto counters = FontCounters(count);
  std::vector<std::shared_ptr<host::FontListener>> listeners(counters.begin(), counters.end());
  const std::string name = "Bold";
  bool bold = false;
  for (auto _ : state) {
    bold = !bold;
    benchmark::DoNotOptimize(bold);
    for (const auto& l : listeners) l->FontChanged(*font, name);
  }
}

class MessageCounter : public zarvel::ISubclass {
 public:
  LRESULT WindowProc(HWND, UINT, WPARAM wParam, LPARAM) override { return static_cast<LRESULT>(++seen_ + wParam); }

 private:
  std::uint32_t seen_ = 0;
};

// The listeners a plain window procedure calls itself, for the reference.
thread_local std::vector<std::shared_ptr<MessageCounter>>* tDirectListeners = nullptr;

HWND PlainWindow(bool callsListeners) {
  static const WNDPROC plain = RegisterWindowProcedure([](HWND, UINT msg, WPARAM w, LPARAM) -> LRESULT {
    return static_cast<LRESULT>(msg + w);
  });
  static const WNDPROC calling = RegisterWindowProcedure([](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
    LRESULT result = static_cast<LRESULT>(msg + w);
    if (msg == kMsg && tDirectListeners)
      for (const auto& listener : *tDirectListeners) result = listener->WindowProc(h, msg, w, l);
    return result;
  });
  const char* name = callsListeners ? "BenchListenersCalling" : "BenchListenersPlain";
  WNDCLASSA wc;
  if (!GetClassInfoA(0, name, &wc)) {
    wc.lpszClassName = name;
    wc.lpfnWndProc = callsListeners ? calling : plain;
    RegisterClassA(&wc);
  }
  return CreateWindowExA(0, name, "", WS_POPUP, 0, 0, 16, 16, 0, 0, 0, 0);
}

std::vector<std::shared_ptr<MessageCounter>> MessageCounters(int count) {
  std::vector<std::shared_ptr<MessageCounter>> counters;
  for (int i = 0; i < count; ++i) {
    counters.push_back(std::make_shared<MessageCounter>());
    // The first asks for the previous procedure afterwards, the usual watcher.
    counters.back()->SetMsgResponse(i == 0 ? zarvel::kMsgResponseCallAfter : zarvel::kMsgResponseConsume);
  }
  return counters;
}

// With no listeners of the message, one listener of another message keeps
// the window subclassed, so the figure is the shared procedure passing it on.
void MessageSubclass(benchmark::State& state, int count) {
  zarvel::modSubclass::StartUp();
  const HWND window = PlainWindow(false);
  auto counters = MessageCounters(count == 0 ? 1 : count);
  const UINT attached = count == 0 ? kMsg + 1 : kMsg;
  for (const auto& c : counters) zarvel::modSubclass::AttachMessage(*c, window, attached);
  if (GetWindowLongA(window, GWL_WNDPROC) != static_cast<LONG>(zarvel::modSubclass::OurWinProc())) {
    state.SkipWithError("the window was not subclassed");
    return;
  }
  WPARAM i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SendMessageA(window, kMsg, ++i, 0));
  for (const auto& c : counters) zarvel::modSubclass::DetachMessage(*c, window, attached);
  ResetUserState();
}

void MessageDirect(benchmark::State& state, int count) {
  const HWND window = PlainWindow(true);
  auto counters = MessageCounters(count);
  tDirectListeners = &counters;
  WPARAM i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SendMessageA(window, kMsg, ++i, 0));
  tDirectListeners = nullptr;
  ResetUserState();
}

const int kRegistered = [] {
  for (int count : kListenerCounts) {
    const std::string suffix = "/" + std::to_string(count);
    benchmark::RegisterBenchmark(("FontChanged/direct" + suffix).c_str(), FontChangedDirect, count);
    benchmark::RegisterBenchmark(("FontChanged/StdFont" + suffix).c_str(), FontChangedStdFont, count);
    benchmark::RegisterBenchmark(("Message/direct" + suffix).c_str(), MessageDirect, count);
    benchmark::RegisterBenchmark(("Message/subclass" + suffix).c_str(), MessageSubclass, count);
  }
  return 0;
}();

}  // namespace
