// The control's events (`__Zarvel`) delivered to a late-bound sink by
// dispatch identifier. The program keeps the forwarder for as long as it
// wants the events (the control holds it only weakly); the forwarder keeps
// the sink.
#pragma once

#include <memory>

#include "control/ZarvelEvents.h"
#include "typelib/EventRaiser.h"

namespace zarvel::typelib {

class ZarvelEventForwarder : public ZarvelEvents {
 public:
  explicit ZarvelEventForwarder(std::shared_ptr<DispatchSink> sink);

  void Click() override;
  void ContextClick() override;
  void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override;
  void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override;
  void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override;
  void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) override;
  void KeyPress(std::int16_t& KeyAscii) override;
  void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) override;
  void MouseEnter() override;
  void MouseExit() override;
  void OLECompleteDrag(std::int32_t& Effect) override;
  void OLEDragDrop(host::DataObject& Data, std::int32_t& Effect, std::int16_t& Button, std::int16_t& Shift, float& X,
                   float& Y) override;
  void OLEDragOver(host::DataObject& Data, std::int32_t& Effect, std::int16_t& Button, std::int16_t& Shift, float& X,
                   float& Y, std::int16_t& State) override;
  void OLEGiveFeedback(std::int32_t& Effect, bool& DefaultCursors) override;
  void OLESetData(host::DataObject& Data, std::int16_t& DataFormat) override;
  void OLEStartDrag(host::DataObject& Data, std::int32_t& AllowedEffects) override;
  void Dropdown(bool& CancelDefault) override;
  void DropdownItemClick(const std::shared_ptr<DropDownItem>& Item) override;

 private:
  EventRaiser raiser_;
};

}  // namespace zarvel::typelib
