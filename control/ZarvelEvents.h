// The events the Zarvel control raises to its program (its event interface
// `__Zarvel`), one virtual function each; the program overrides what it
// handles. By-reference arguments are the control's own variables: where
// the control reads them after raising the event it uses what the handler
// left there.
#pragma once

#include <cstdint>
#include <memory>

namespace host {
class DataObject;
}

namespace zarvel {

class DropDownItem;

class ZarvelEvents {
 public:
  virtual ~ZarvelEvents() = default;

  virtual void Click() {}
  virtual void ContextClick() {}
  virtual void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
  virtual void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
  virtual void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
  virtual void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) { (void)KeyCode, (void)Shift; }
  virtual void KeyPress(std::int16_t& KeyAscii) { (void)KeyAscii; }
  virtual void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) { (void)KeyCode, (void)Shift; }
  virtual void MouseEnter() {}
  virtual void MouseExit() {}
  virtual void OLECompleteDrag(std::int32_t& Effect) { (void)Effect; }
  virtual void OLEDragDrop(host::DataObject& Data, std::int32_t& Effect, std::int16_t& Button, std::int16_t& Shift,
                           float& X, float& Y) {
    (void)Data, (void)Effect, (void)Button, (void)Shift, (void)X, (void)Y;
  }
  virtual void OLEDragOver(host::DataObject& Data, std::int32_t& Effect, std::int16_t& Button, std::int16_t& Shift,
                           float& X, float& Y, std::int16_t& State) {
    (void)Data, (void)Effect, (void)Button, (void)Shift, (void)X, (void)Y, (void)State;
  }
  virtual void OLEGiveFeedback(std::int32_t& Effect, bool& DefaultCursors) { (void)Effect, (void)DefaultCursors; }
  virtual void OLESetData(host::DataObject& Data, std::int16_t& DataFormat) { (void)Data, (void)DataFormat; }
  virtual void OLEStartDrag(host::DataObject& Data, std::int32_t& AllowedEffects) { (void)Data, (void)AllowedEffects; }
  virtual void Dropdown(bool& CancelDefault) { (void)CancelDefault; }
  virtual void DropdownItemClick(const std::shared_ptr<DropDownItem>& Item) { (void)Item; }
};

}  // namespace zarvel
