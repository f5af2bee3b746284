// The intrinsic push button: a caption in a raised face that sinks while
// pressed by the left button or the space bar, a focus rectangle while it
// has the focus and a dark frame while the form shows it as the default
// button. A click, the space bar, its access key and Enter (while shown as
// default) raise Click to the form's program.
#pragma once

#include <memory>
#include <string>

#include "host/controls/FontBinding.h"
#include "host/controls/IntrinsicControl.h"

namespace host::controls {

class CommandButton : public IntrinsicControl {
 public:
  CommandButton();

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const std::shared_ptr<StdFont>& Font() const { return font_.Font(); }
  void SetFont(std::shared_ptr<StdFont> font);
  uint32_t BackColor() const { return backColor_; }
  void SetBackColor(uint32_t colour);
  // Whether the face is drawn sunk now.
  bool LooksPressed() const { return pressed_ && !outside_; }

 protected:
  void OnInitProperties() override;
  std::span<const PropertyRow> OwnProperties() const override;
  void OnPropertiesRead() override { UpdateAccessKeys(); }
  void Draw(win::HDC dc) override;
  void OnAmbientChanged(const std::string& propertyName) override;
  void OnMouseDown(int16_t& button, int16_t& shift, float& x, float& y) override;
  void OnMouseMove(int16_t& button, int16_t& shift, float& x, float& y) override;
  void OnMouseUp(int16_t& button, int16_t& shift, float& x, float& y) override;
  void OnKeyDown(int16_t& keyCode, int16_t& shift) override;
  void OnKeyUp(int16_t& keyCode, int16_t& shift) override;
  void OnAccessKeyPress(int16_t& keyAscii) override;
  void OnGotFocus() override { Refresh(); }
  void OnLostFocus() override;

 private:
  void UpdateAccessKeys();

  std::string caption_;
  FontBinding font_;
  uint32_t backColor_ = 0x8000000F;
  bool pressed_ = false;
  bool outside_ = false;
};

}  // namespace host::controls
