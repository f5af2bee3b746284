// The notifications the container sends a control. A control overrides the
// ones it answers; the others do nothing. Arguments passed by reference are
// the container's own variables: a control may change them, and where the
// container reads them afterwards it uses the changed value.
//
// Mouse buttons: 1 left, 2 right, 4 middle (a move reports the held buttons
// as a mask). Shift: 1 Shift, 2 Ctrl, 4 Alt. Coordinates are pixels of the
// control's client area.
#pragma once

#include <cstdint>
#include <string>

namespace host {

class DataObject;
class DesignTimer;
class PopupMenuService;
class PropertyBag;

class UserControlNotifications {
 public:
  virtual ~UserControlNotifications() = default;

  // Life cycle: a fresh control gets InitProperties, a loaded one
  // ReadProperties; saving calls WriteProperties any number of times;
  // Terminate comes once, before the control's window goes.
  virtual void OnInitProperties() {}
  virtual void OnReadProperties(PropertyBag& bag) { (void)bag; }
  virtual void OnWriteProperties(PropertyBag& bag) { (void)bag; }
  virtual void OnResize() {}
  virtual void OnPaint() {}
  virtual void OnTerminate() {}
  // `propertyName` as AmbientProperties spells it.
  virtual void OnAmbientChanged(const std::string& propertyName) { (void)propertyName; }

  // Input. A left-button press and release over the control give one click.
  virtual void OnClick() {}
  virtual void OnMouseDown(int16_t& button, int16_t& shift, float& x, float& y) { (void)button, (void)shift, (void)x, (void)y; }
  virtual void OnMouseMove(int16_t& button, int16_t& shift, float& x, float& y) { (void)button, (void)shift, (void)x, (void)y; }
  virtual void OnMouseUp(int16_t& button, int16_t& shift, float& x, float& y) { (void)button, (void)shift, (void)x, (void)y; }
  virtual void OnKeyDown(int16_t& keyCode, int16_t& shift) { (void)keyCode, (void)shift; }
  virtual void OnKeyPress(int16_t& keyAscii) { (void)keyAscii; }
  virtual void OnKeyUp(int16_t& keyCode, int16_t& shift) { (void)keyCode, (void)shift; }
  virtual void OnGotFocus() {}
  virtual void OnLostFocus() {}
  // One of the control's AccessKeys was pressed, or Enter while the control
  // is shown as the default button (KeyAscii 13).
  virtual void OnAccessKeyPress(int16_t& keyAscii) { (void)keyAscii; }

  // Drag and drop. State of a drag-over: 0 entering, 1 leaving, 2 over.
  virtual void OnOLECompleteDrag(int32_t& effect) { (void)effect; }
  virtual void OnOLEDragDrop(DataObject& data, int32_t& effect, int16_t& button, int16_t& shift, float& x, float& y) {
    (void)data, (void)effect, (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void OnOLEDragOver(DataObject& data, int32_t& effect, int16_t& button, int16_t& shift, float& x, float& y,
                             int16_t& state) {
    (void)data, (void)effect, (void)button, (void)shift, (void)x, (void)y, (void)state;
  }
  virtual void OnOLEGiveFeedback(int32_t& effect, bool& defaultCursors) { (void)effect, (void)defaultCursors; }
  virtual void OnOLESetData(DataObject& data, int16_t& dataFormat) { (void)data, (void)dataFormat; }
  virtual void OnOLEStartDrag(DataObject& data, int32_t& allowedEffects) { (void)data, (void)allowedEffects; }

  // The design-time parts: an entry of a popup menu was chosen; a timer ticked.
  virtual void OnMenuClick(PopupMenuService& menu, int16_t index) { (void)menu, (void)index; }
  virtual void OnTimer(DesignTimer& timer) { (void)timer; }
};

}  // namespace host
