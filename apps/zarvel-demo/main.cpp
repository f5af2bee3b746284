// The demo: the form of examples/demo-form.json with a dozen Zarvel buttons
// and a live event log. It runs in an X11 window when DISPLAY names a server
// that opens, and headless otherwise.
//
//   zarvel-demo [--form FILE] [--script FILE] [--screenshot FILE]
//
// With a script the input is replayed and the program ends when it is done;
// in a window without one it runs until the window is closed; headless
// without one it shows the form once and ends. --screenshot writes the
// form's window as PNG at the end.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "apps/zarvel-demo/DemoForm.h"
#include "apps/zarvel-demo/ScriptPlayer.h"
#include "host/forms/Form.h"
#include "platform/display/Display.h"
#include "platform/display/Screenshot.h"
#include "platform/user/Windows.h"
#if ZARVEL_X11
#include "platform/x11/X11Display.h"
#endif

#ifndef ZARVEL_DEMO_FORM
#define ZARVEL_DEMO_FORM "examples/demo-form.json"
#endif

namespace {

struct Options {
  std::string form = ZARVEL_DEMO_FORM;
  std::string script;
  std::string screenshot;
};

constexpr const char* kUsage = "usage: zarvel-demo [--form FILE] [--script FILE] [--screenshot FILE]\n";

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string* target = arg == "--form" ? &options.form
                          : arg == "--script" ? &options.script
                          : arg == "--screenshot" ? &options.screenshot
                                                  : nullptr;
    if (!target || i + 1 == argc || std::string(argv[i + 1]).empty()) {
      std::fprintf(stderr, "zarvel-demo: %s '%s'\n%s", target ? "a file name must follow" : "unknown argument",
                   arg.c_str(), kUsage);
      return std::nullopt;
    }
    *target = argv[++i];
  }
  return options;
}

// Everything waiting is read and dispatched, the display's events included.
void Pump() {
  if (win::Display::Current().HasInputSource()) win::Display::Current().PumpEvents(0);
  win::MSG m;
  while (win::PeekMessageA(&m, 0, 0, 0, win::PM_REMOVE)) {
    win::TranslateMessage(&m);
    win::DispatchMessageA(&m);
  }
}

void RunScript(demo::ScriptPlayer& player) {
  for (Pump(); !player.Done() && player.Error().empty(); Pump()) player.RunWhileIdle();
}

// In a window: until the user closes it.
void RunInteractive(win::HWND window) {
  while (win::IsWindow(window)) {
    Pump();
    win::Display::Current().PumpEvents(50);
  }
}

int Run(const Options& options) {
  std::optional<demo::DemoScript> script;
  if (!options.script.empty()) {
    std::string error;
    script = demo::DemoScript::Load(options.script, error);
    if (!script) {
      std::fprintf(stderr, "zarvel-demo: %s\n", error.c_str());
      return 2;
    }
  }
#if ZARVEL_X11
  win::UseX11WhenAvailable();
#endif
  std::fprintf(stderr, "zarvel-demo: display %s\n", win::Display::Current().Name().c_str());
  demo::DemoForm demo(options.form);
  const win::HWND window = demo.Form().hWnd();
  if (script) {
    demo::ScriptPlayer player(std::move(*script), window);
    RunScript(player);
    if (!player.Error().empty()) {
      std::fprintf(stderr, "zarvel-demo: %s: %s\n", options.script.c_str(), player.Error().c_str());
      return 1;
    }
  } else if (win::Display::Current().HasInputSource()) {
    RunInteractive(window);
  } else {
    Pump();
  }
  if (!options.screenshot.empty()) {
    if (!win::IsWindow(window) || !win::SaveWindowPng(window, options.screenshot)) {
      std::fprintf(stderr, "zarvel-demo: cannot write %s\n", options.screenshot.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ParseOptions(argc, argv);
  if (!options) return 2;
  try {
    return Run(*options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zarvel-demo: %s\n", e.what());
    return 1;
  }
}
