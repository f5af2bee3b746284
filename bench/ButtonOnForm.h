// A Zarvel button shown on a form of its own, headless, for benchmarks that
// repaint it. The form is a little larger than the button so the button's
// whole face is on it.
#pragma once

#include <memory>
#include <string>

#include "control/Zarvel.h"
#include "host/forms/Form.h"

namespace zarvel::bench {

struct ButtonOnForm {
  ButtonOnForm(int width, int height) {
    Zarvel::Register();
    form = host::Form::Create("Form1", true, width + 20, height + 20);
    button = std::make_shared<Zarvel>();
    form->Add(button, "cmdBench", 10, 10, width, height);
    form->Show();
  }
  ButtonOnForm(const ButtonOnForm&) = delete;
  ButtonOnForm& operator=(const ButtonOnForm&) = delete;

  std::shared_ptr<host::Form> form;  // outlives the button, declared first
  std::shared_ptr<Zarvel> button;
};

}  // namespace zarvel::bench
