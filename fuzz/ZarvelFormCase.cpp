#include "fuzz/ZarvelFormCase.h"

#include <algorithm>
#include <memory>
#include <string>

#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzFault.h"
#include "fuzz/HeadlessSession.h"
#include "host/forms/Form.h"
#include "host/forms/FormRenderer.h"
#include "platform/user/Clock.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/Windows.h"

namespace zarvel::fuzz {
namespace {

using host::FormFileError;

// The boxes a run may use: a form file may ask for 32767 pixels each way,
// which is a valid file but four gigabytes of surface.
constexpr int kFormSide = 400;
constexpr int kControlSide = 200;

void Clamp(host::FormBounds& b, int position, int side) {
  b.left = std::clamp(b.left, -position, position);
  b.top = std::clamp(b.top, -position, position);
  b.width = std::min(b.width, side);
  b.height = std::min(b.height, side);
}

void ClampBoxes(host::FormDocument& document) {
  Clamp(document.bounds, 100, kFormSide);
  for (auto& control : document.controls) Clamp(control.bounds, kFormSide, kControlSide);
}

// A few clicks and keys, chosen by a hash of the whole file, so that the
// same file always gets the same input.
void SendInputs(host::Form& form, std::span<const std::uint8_t> bytes) {
  std::uint8_t mixed[16] = {};
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    hash = (hash ^ bytes[i]) * 16777619u;
    mixed[i % 16] = static_cast<std::uint8_t>(hash >> 8);
  }
  FuzzBytes input(mixed);
  const auto& controls = form.Controls();
  static constexpr int kKeys[] = {win::VK_TAB, win::VK_SPACE, win::VK_RETURN, win::VK_DOWN, win::VK_ESCAPE, 'A', 'S'};
  for (int step = 0; step < 6; ++step) {
    switch (input.Pick(4)) {
      case 0:
      case 1: {
        if (controls.empty()) break;
        const auto& control = controls[input.Pick(static_cast<int>(controls.size()))];
        win::POINT p{input.Pick(64), input.Pick(32)};
        win::ClientToScreen(control->hWnd(), &p);
        win::MouseMoveTo(p.x, p.y);
        win::MouseClick(input.Flag() ? win::MouseButton::Left : win::MouseButton::Right);
        break;
      }
      case 2: {
        const int key = kKeys[input.Pick(static_cast<int>(std::size(kKeys)))];
        const bool alt = input.Flag();
        if (alt) win::KeyDown(win::VK_MENU);
        win::KeyDown(key);
        win::KeyUp(key);
        if (alt) win::KeyUp(win::VK_MENU);
        break;
      }
      default:
        win::Clock::Advance(input.Byte() * 8u);  // hover, timers
        break;
    }
    host::FormRenderer::DispatchPending();
  }
}

// Saved text of the form; a form that loaded must save.
std::string SavedText(host::Form& form, const host::FormFileOptions& options) {
  try {
    return host::FormFileText(form.ToDocument(), "saved.json", options.limits);
  } catch (const FormFileError& e) {
    throw FuzzFault(std::string("a loaded form does not save: ") + e.what());
  }
}

std::shared_ptr<host::Form> Build(const host::FormDocument& document) {
  try {
    return host::Form::FromDocument(document, true);
  } catch (const FormFileError& e) {
    if (e.Problem().empty()) throw FuzzFault("a form refused without saying why");
    return nullptr;
  }
}

void RunLoaded(host::FormDocument document, std::span<const std::uint8_t> bytes,
               const host::FormFileOptions& options) {
  ClampBoxes(document);
  const auto form = Build(document);
  if (!form) return;
  form->Show();
  host::FormRenderer::Render(*form);
  SendInputs(*form, bytes);
  host::FormRenderer::Render(*form);
  const std::string saved = SavedText(*form, options);
  form->Unload();

  // What it saved loads and saves to the same text.
  host::FormDocument again;
  try {
    again = host::ParseFormFile(saved, "saved.json", options);
  } catch (const FormFileError& e) {
    throw FuzzFault(std::string("a saved form does not load: ") + e.what());
  }
  const auto reloaded = host::Form::FromDocument(again, true);
  const std::string savedAgain = SavedText(*reloaded, options);
  reloaded->Unload();
  if (savedAgain != saved) throw FuzzFault("saving a reloaded form changed the file:\n" + saved + "\n" + savedAgain);
}

}  // namespace

host::FormFileOptions ZarvelFormCase::Options() {
  host::FormFileOptions options;
  options.limits.maxFileBytes = 1 << 16;
  options.limits.maxControls = 16;
  options.limits.imageLimits.maxSide = 64;
  options.limits.imageLimits.maxPixels = 1 << 12;
  options.limits.maxPicturePixels = 1 << 14;
  return options;
}

void ZarvelFormCase::Run(std::span<const std::uint8_t> bytes) {
  const host::FormFileOptions options = Options();
  host::FormDocument document;
  try {
    document = host::ParseFormFile(bytes, "fuzz.json", options);
  } catch (const FormFileError& e) {
    if (e.Problem().empty()) throw FuzzFault("a file refused without saying why");
    return;
  }
  HeadlessSession::Run([&] { RunLoaded(std::move(document), bytes, options); });
}

}  // namespace zarvel::fuzz
