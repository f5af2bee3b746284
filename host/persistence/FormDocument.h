// A form as it is saved: the form's own settings and, for each control on
// it, its type, name, position, size, tab order and property bag. This is
// plain data; FormFile.h reads and writes it, and the form builds its
// windows and controls from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/persistence/PropertyBag.h"

namespace host {

// Position and size in pixels: a control's in its form's client area, the
// form's on the screen (its outer size). A form file holds positions from
// kMinPosition to kMaxPosition and sizes from 0 to kMaxExtent.
struct FormBounds {
  static constexpr int32_t kMinPosition = -32768;
  static constexpr int32_t kMaxPosition = 32767;
  static constexpr int32_t kMaxExtent = 32767;

  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;

  friend bool operator==(const FormBounds&, const FormBounds&) = default;
};

struct FormControl {
  std::string type;  // the kind of control the form creates: "Label", "CommandButton", ...
  std::string name;  // unique on the form, compared without regard to case
  FormBounds bounds;
  static constexpr int32_t kMaxTabIndex = 32767;

  int32_t tabIndex = 0;  // 0 to kMaxTabIndex, unique on the form; Tab moves to the next higher
  PropertyBag properties;  // what the control wrote in WriteProperties
};

struct FormDocument {
  // The form file's format version this program writes, and the newest it reads.
  static constexpr int kFormatVersion = 1;

  std::string name = "Form1";
  FormBounds bounds{0, 0, 320, 240};
  // The form's own settings: "Caption", "BackColor", "ForeColor", "Font", ...
  PropertyBag properties;
  // In creation order, which is also the order the form stacks them in.
  std::vector<FormControl> controls;

  // The control of that name (without regard to case), or nullptr.
  FormControl* FindControl(std::string_view controlName);
  const FormControl* FindControl(std::string_view controlName) const;
};

// The rules a form file's names follow, for the loader, the saver and
// anyone naming a control: a letter, then letters, digits or "_", at most
// 40 characters. A type name may also hold "." and be up to 64 long.
bool IsValidFormName(std::string_view name);
bool IsValidControlType(std::string_view type);

}  // namespace host
