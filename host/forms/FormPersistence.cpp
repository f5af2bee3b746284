// A form's loading and saving: the form and its controls to and from a form
// document, and the document to and from its file.
#include <algorithm>
#include <utility>

#include "host/container/ControlFactory.h"
#include "host/forms/Form.h"
#include "host/persistence/FormFile.h"
#include "host/values/RuntimeError.h"
#include "host/container/UserControlPropertyError.h"
#include "platform/user/Windows.h"

namespace host {

using namespace win;

namespace {
// Turns a live form into a document and builds a new form from one. Build works in a fixed order:
// it creates the window, applies the form's settings, adds the controls one by one, renumbers the
// tab order, and sets the default button last, since that is looked up by name among the controls.
// Run-time errors from these steps pass through FailAt, which turns them into form file errors
// that carry a place. Load and Save add the file on either side.
constexpr uint32_t kDefaultBackColor = 0x8000000F;
constexpr uint32_t kDefaultForeColor = 0x80000012;
}  // namespace

FormDocument Form::ToDocument() {
  FormDocument document;
  document.name = name_;
  RECT r{};
  if (window_ != 0) GetWindowRect(window_, &r);
  // These are screen coordinates and the outer size, borders included, unlike ScaleWidth and
  // ScaleHeight. Without a window the rectangle stays all zero.
  document.bounds = FormBounds{r.left, r.top, r.right - r.left, r.bottom - r.top};
  PropertyBag& settings = document.properties;
  settings.WriteProperty("Caption", caption_, name_);
  // Colours travel as signed 32-bit values, so 0x8000000F is written as -2147483633; ApplySettings
  // casts back to the same bits. The defaults given here must match the ones it reads with.
  settings.WriteProperty("BackColor", static_cast<int32_t>(backColor_), static_cast<int32_t>(kDefaultBackColor));
  settings.WriteProperty("ForeColor", static_cast<int32_t>(foreColor_), static_cast<int32_t>(kDefaultForeColor));
  settings.WriteProperty("Font", font_, StdFont::Create());
  settings.WriteProperty("RightToLeft", rightToLeft_, false);
  const std::shared_ptr<UserControl> byDefault = DefaultButton();
  settings.WriteProperty("DefaultButton", byDefault ? byDefault->Name() : std::string(), std::string());
  for (const auto& c : controls_) {
    FormControl saved;
    saved.type = c->TypeName();
    saved.name = c->Name();
    saved.bounds = FormBounds{c->Left(), c->Top(), c->Width(), c->Height()};
    saved.tabIndex = c->TabIndex();
    c->OnWriteProperties(saved.properties);
    document.controls.push_back(std::move(saved));
  }
  return document;
}

namespace {

// The run-time error a part of the document raised, as a form file error
// at `place`; `who` (the control) starts the problem's text.
[[noreturn]] void FailAt(const std::string& file, std::string place, const std::string& who, const RuntimeError& e) {
  std::string problem = who.empty() ? e.Description() : who + ": " + e.Description();
  // The cast needs the error's real type, so callers must catch by reference. An error in
  // BackColor at "form.properties" ends up at "form.properties.BackColor".
  if (auto* property = dynamic_cast<const UserControlPropertyError*>(&e)) place += "." + property->Property();
  throw FormFileError(FormFileError::kInvalidFormat, file, std::move(place), std::move(problem));
}

template <class Read>
auto Setting(const char* name, Read&& read) {
  return UserControlPropertyError::Reading(name, std::forward<Read>(read));
}

}  // namespace

void Form::ApplySettings(const PropertyBag& settings) {
  SetCaption(Setting("Caption", [&] { return CStr(settings.ReadProperty("Caption", name_)); }));
  // The colours go straight into the fields because Build applies settings before any control is
  // sited, so no control holds an older ambient value.
  backColor_ = Setting("BackColor", [&] {
    return static_cast<uint32_t>(CLng(settings.ReadProperty("BackColor", static_cast<int32_t>(kDefaultBackColor))));
  });
  foreColor_ = Setting("ForeColor", [&] {
    return static_cast<uint32_t>(CLng(settings.ReadProperty("ForeColor", static_cast<int32_t>(kDefaultForeColor))));
  });
  rightToLeft_ = Setting("RightToLeft", [&] { return CBool(settings.ReadProperty("RightToLeft", false)); });
  if (!settings.Contains("Font")) return;
  SetFont(Setting("Font", [&] {
    const Variant font = settings.ReadProperty("Font");
    // A value that is no object, or an object of another class, ends as null here and is reported
    // as a type mismatch.
    auto saved = font.IsObject() ? std::dynamic_pointer_cast<StdFont>(font.Object()) : nullptr;
    if (!saved) Raise(err::TypeMismatch);
    return saved;
  }));
}

// Creating, siting and reading each have their own try block so that a failure names the right
// part: for index 2, "controls[2].type", "controls[2].name" or "controls[2].properties".
void Form::AddSaved(const FormControl& saved, std::size_t index, const std::string& file) {
  const std::string at = "controls[" + std::to_string(index) + "]";
  std::shared_ptr<UserControl> control;
  try {
    control = ControlTypes().Create(saved.type);
  } catch (const RuntimeError& e) {
    FailAt(file, at + ".type", "", e);
  }
  const std::string who = saved.type + " '" + saved.name + "'";
  try {
    Site(control, saved.name, saved.bounds.left, saved.bounds.top, saved.bounds.width, saved.bounds.height);
  } catch (const RuntimeError& e) {
    FailAt(file, at + ".name", who, e);
  }
  SetTabIndexValue(*control, saved.tabIndex);
  PropertyBag bag = saved.properties;  // the control may read it as it likes; the document stays
  try {
    control->OnReadProperties(bag);
  } catch (const RuntimeError& e) {
    FailAt(file, at + ".properties", who, e);
  }
  // Only now does IsReady hold, so focus moves and default-button updates pass over the control
  // while its properties are being restored. The resize and repaint follow, so they work with the
  // restored values.
  MarkReady(*control);
  control->OnResize();
  InvalidateRect(control->hWnd(), nullptr, FALSE);
}

// An empty name leaves the form without a default button. A name that matches a control whose
// DefaultCancel is not set fails in SetDefaultButton.
void Form::ApplyDefaultButton(const PropertyBag& settings) {
  Setting("DefaultButton", [&] {
    const std::string name = CStr(settings.ReadProperty("DefaultButton", std::string()));
    if (name.empty()) return;
    const std::shared_ptr<UserControl> button = Control(name);
    if (!button) throw RuntimeError(err::InvalidPropertyValue, "Form", "No control named '" + name + "'");
    SetDefaultButton(button);
  });
}

std::shared_ptr<Form> Form::Build(const FormDocument& document, bool userMode, const std::string& file) {
  std::shared_ptr<Form> form = Create(document.name, userMode, document.bounds.width, document.bounds.height);
  try {
    MoveWindow(form->window_, document.bounds.left, document.bounds.top, document.bounds.width,
               document.bounds.height, FALSE);
    try {
      form->ApplySettings(document.properties);
    } catch (const RuntimeError& e) {
      FailAt(file, "form.properties", "", e);
    }
    for (std::size_t i = 0; i < document.controls.size(); ++i) form->AddSaved(document.controls[i], i, file);
    // Tab indexes in the file may have gaps: the order counts, renumbered from 0.
    const std::vector<std::shared_ptr<UserControl>> order = form->TabOrder();
    // Saved indexes 20, 5, 10 become 2, 0, 1.
    for (std::size_t i = 0; i < order.size(); ++i) SetTabIndexValue(*order[i], static_cast<int>(i));
    try {
      form->ApplyDefaultButton(document.properties);
    } catch (const RuntimeError& e) {
      FailAt(file, "form.properties", "", e);
    }
  } catch (...) {
    // Ends the controls added so far and destroys the window before the error goes on to the
    // caller.
    form->Unload();
    throw;
  }
  // Building goes through setters that mark the form as changed, such as SetDefaultButton, so the
  // flag is cleared last.
  form->changed_ = false;
  return form;
}

std::shared_ptr<Form> Form::FromDocument(const FormDocument& document, bool userMode) {
  return Build(document, userMode, std::string());
}

std::shared_ptr<Form> Form::Load(const std::string& path, bool userMode) {
  FormFileOptions options;
  options.isKnownType = [](std::string_view type) {
    return ControlTypes().IsRegistered(std::string(type));
  };
  return Build(LoadFormFile(path, options), userMode, path);
}

void Form::Save(const std::string& path) {
  SaveFormFile(ToDocument(), path);
  // Reached only when the write did not throw; after a failed save the form still counts as
  // changed.
  changed_ = false;
  for (const auto& c : controls_) c->ClearChangedProperties();
}

}  // namespace host
