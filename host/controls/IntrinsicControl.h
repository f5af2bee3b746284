// What the host's intrinsic controls share: the tag text, the click raised
// to the form's program, the common property-bag entries (Enabled,
// MousePointer, MouseIcon, Tag, ToolTipText), and painting: a control
// without a background of its own shows what lies beneath it, the form and
// the controls added before it, which are stacked under it.
#pragma once

#include <string>

#include "host/persistence/PropertyBag.h"
#include "host/container/UserControl.h"
#include "platform/Types.h"

namespace host::controls {

class IntrinsicControl : public UserControl {
 public:
  using UserControl::UserControl;

  // The widest border a line or shape takes, in pixels.
  static constexpr int kMaxBorderWidth = 8192;

  // Free text the program keeps with the control.
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);

 protected:
  // Draws the client area into `dc` in the control's own client
  // coordinates: its window's context when it paints, or the context of a
  // control above it, moved to this control's place, when that one shows
  // what lies beneath it.
  virtual void Draw(win::HDC dc) = 0;
  void OnPaint() final { Draw(hDC()); }
  // The form's back colour and every control beneath that overlaps this one.
  void PaintBeneath(win::HDC dc) const;

  // Raises Click to the form's program.
  void OnClick() override;
  void ReadCommon(const PropertyBag& bag);
  void WriteCommon(PropertyBag& bag) const;
  // Signals the change and repaints the control and those above it that it overlaps.
  void Changed(const char* propertyName);
  // Stores a property's new value and signals the change; a value equal to
  // the one held changes and signals nothing.
  template <class T>
  void Store(T& field, const T& value, const char* propertyName) {
    if (value == field) return;
    field = value;
    Changed(propertyName);
  }

 private:
  std::string tag_;
};

}  // namespace host::controls
