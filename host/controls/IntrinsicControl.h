// What the host's intrinsic controls share: the tag text, the click raised
// to the form's program, their properties (each control's table followed
// by the common entries Enabled, MousePointer, MouseIcon, Tag and
// ToolTipText) read, written and set by name through one table, and
// painting: a control
// without a background of its own shows what lies beneath it, the form and
// the controls added before it, which are stacked under it.
#pragma once

#include <span>
#include <string>

#include "host/controls/PropertyTable.h"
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

  // Late-bound access to a saved property by name (any letter case): the
  // value as a Variant of its kind, and a set that converts and checks the
  // value as the typed setter does. An unknown name is error 438.
  Variant GetProperty(const std::string& name) const;
  void SetProperty(const std::string& name, const Variant& value);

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

  // The control's own saved properties, in the order they are read and
  // written; the common ones follow them.
  virtual std::span<const PropertyRow> OwnProperties() const = 0;
  // What loading must set up once every property is read (access keys,
  // layout); nothing by default.
  virtual void OnPropertiesRead() {}
  void OnReadProperties(PropertyBag& bag) final;
  void OnWriteProperties(PropertyBag& bag) final;
  // The row of the name among the own and the common properties, or null.
  const PropertyRow* FindProperty(std::string_view name) const;
  // The typed setters go through SetProperty too: one path that converts
  // and checks the value, stores it and, when it differs from the value
  // held, updates what depends on it and signals the change.
  void SetColorProperty(const char* name, uint32_t colour) { SetProperty(name, PropertyTable::To(colour)); }
  // Signals the change and repaints the control and those above it that it overlaps.
  void Changed(const char* propertyName);

 private:
  static std::span<const PropertyRow> CommonProperties();
  void Assign(const PropertyRow& row, const Variant& value);

  std::string tag_;
};

}  // namespace host::controls
