// zarvel-render: renders every Zarvel control of a form file to PNG, one
// file per state, and optionally a gallery of all looks, styles and states.
// The form is loaded in run mode and shown headless; every control
// property comes from the file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/zarvel-render/Gallery.h"
#include "apps/zarvel-render/MenuRenderer.h"
#include "apps/zarvel-render/RenderCommand.h"
#include "apps/zarvel-render/StateSetter.h"
#include "control/Zarvel.h"
#include "host/forms/Form.h"
#include "host/forms/FormRenderer.h"
#include "host/persistence/FormFileError.h"
#include "host/values/RuntimeError.h"

namespace {

using zarvel::render::RenderRequest;

constexpr int kLoadFailed = 1;
constexpr int kBadCommandLine = 2;

// The names of the form's Zarvel controls.
std::vector<std::string> ZarvelNames(const host::Form& form) {
  std::vector<std::string> names;
  for (const auto& c : form.Controls()) {
    if (std::dynamic_pointer_cast<zarvel::Zarvel>(c)) names.push_back(c->Name());
  }
  return names;
}

// Each state on a freshly loaded form, so no state carries into the next.
int RenderForm(const RenderRequest& request) {
  std::error_code made;
  std::filesystem::create_directories(request.outDir, made);
  std::vector<std::string> names;
  for (const std::string& state : request.states) {
    auto form = host::Form::Load(request.formPath, true);
    if (names.empty()) names = ZarvelNames(*form);
    for (const std::string& name : names) {
      auto control = std::dynamic_pointer_cast<zarvel::Zarvel>(form->Control(name));
      form->Show();
      host::FormRenderer::DispatchPending();
      const auto out = std::filesystem::path(request.outDir);
      const std::string path = (out / (name + "-" + state + ".png")).string();
      if (state == "menu-open") {
        const std::string menuPath = (out / (name + "-menu-open.menu.png")).string();
        std::string error;
        if (!zarvel::render::RenderMenuOpen(control, path, menuPath, error)) {
          std::fprintf(stderr, "zarvel-render: %s: %s\n", name.c_str(), error.c_str());
          continue;  // a standard button has no menu to show: the others still render
        }
        std::puts(path.c_str());
        std::puts(menuPath.c_str());
        continue;
      }
      zarvel::render::ApplyState(*form, control, state);
      const bool written = host::FormRenderer::RenderPng(*control, path);
      zarvel::render::EndState(state);
      if (!written) {
        std::fprintf(stderr, "zarvel-render: could not write %s\n", path.c_str());
        return kLoadFailed;
      }
      std::puts(path.c_str());
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto request = zarvel::render::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!request) {
    std::fprintf(stderr, "zarvel-render: %s\n%s", error.c_str(), zarvel::render::Usage().c_str());
    return kBadCommandLine;
  }
  zarvel::Zarvel::Register();
  if (!request->formPath.empty()) {
    try {
      if (const int result = RenderForm(*request)) return result;
    } catch (const host::RuntimeError& e) {
      // A form file's error names the file, the place and the problem.
      std::fprintf(stderr, "zarvel-render: %s\n", e.Description().c_str());
      return kLoadFailed;
    }
  }
  if (!request->galleryDir.empty()) {
    std::error_code made;
    std::filesystem::create_directories(request->galleryDir, made);
    const std::string path = (std::filesystem::path(request->galleryDir) / "gallery.png").string();
    if (!zarvel::render::WriteGallery(path, error)) {
      std::fprintf(stderr, "zarvel-render: %s\n", error.c_str());
      return kLoadFailed;
    }
    std::puts(path.c_str());
  }
  return 0;
}
