// What the container tells a control about its surroundings: whether the
// program runs or is being designed, whether the control is shown as the
// default button, and the container's text direction, font, colours and the
// name it gave the control. The container keeps these current and sends the
// control an ambient-change notification naming what changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/values/StdFont.h"

namespace host {

class AmbientProperties {
 public:
  // Ambient property names as the change notification spells them.
  static constexpr const char* kUserMode = "UserMode";
  static constexpr const char* kDisplayAsDefault = "DisplayAsDefault";
  static constexpr const char* kRightToLeft = "RightToLeft";
  static constexpr const char* kFont = "Font";
  static constexpr const char* kDisplayName = "DisplayName";
  static constexpr const char* kBackColor = "BackColor";
  static constexpr const char* kForeColor = "ForeColor";

  // True when the program runs; false in the form designer.
  bool UserMode() const { return userMode_; }
  bool DisplayAsDefault() const { return displayAsDefault_; }
  bool RightToLeft() const { return rightToLeft_; }
  // The container's own font object (not a copy); never null.
  const std::shared_ptr<StdFont>& Font() const { return font_; }
  const std::string& DisplayName() const { return displayName_; }
  // OLE colours.
  uint32_t BackColor() const { return backColor_; }
  uint32_t ForeColor() const { return foreColor_; }

  // For the container. Each answers whether the value changed.
  bool SetUserMode(bool v) { return Change(userMode_, v); }
  bool SetDisplayAsDefault(bool v) { return Change(displayAsDefault_, v); }
  bool SetRightToLeft(bool v) { return Change(rightToLeft_, v); }
  bool SetFont(std::shared_ptr<StdFont> font);
  bool SetDisplayName(std::string name) { return Change(displayName_, std::move(name)); }
  bool SetBackColor(uint32_t c) { return Change(backColor_, c); }
  bool SetForeColor(uint32_t c) { return Change(foreColor_, c); }

 private:
  template <class T>
  static bool Change(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
  }

  bool userMode_ = true;
  bool displayAsDefault_ = false;
  bool rightToLeft_ = false;
  std::shared_ptr<StdFont> font_ = StdFont::Create();
  std::string displayName_;
  uint32_t backColor_ = 0x8000000F;  // button face
  uint32_t foreColor_ = 0x80000012;  // button text
};

}  // namespace host
