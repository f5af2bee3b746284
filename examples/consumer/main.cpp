// The smallest program on the installed library: a form with one Zarvel
// button, shown headless and written as PNG.
//   zarvel-consumer OUT.png
#include <cstdio>
#include <exception>
#include <memory>

#include "control/Zarvel.h"
#include "host/forms/Form.h"
#include "platform/display/Screenshot.h"
#include "platform/user/Windows.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: zarvel-consumer OUT.png\n", stderr);
    return 2;
  }
  try {
    zarvel::Zarvel::Register();
    auto form = host::Form::Create("frmHello", true, 160, 60);
    auto button = std::make_shared<zarvel::Zarvel>();
    form->Add(button, "cmdHello", 10, 10, 140, 40);
    button->SetCaption("&Hello");
    form->Show();
    win::MSG m;
    while (win::PeekMessageA(&m, 0, 0, 0, win::PM_REMOVE)) win::DispatchMessageA(&m);
    const bool saved = win::SaveWindowPng(form->hWnd(), argv[1]);
    form->Unload();
    if (!saved) {
      std::fprintf(stderr, "zarvel-consumer: cannot write %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zarvel-consumer: %s\n", e.what());
    return 1;
  }
  std::puts(argv[1]);
  return 0;
}
