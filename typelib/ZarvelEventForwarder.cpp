/*
 * Passes each of the control's events on to one raiser, which is bound to the event table and the
 * sink. An event arrives as a virtual call and leaves as a Raise with the event's name and its
 * arguments. The name has to be spelled as in the event table of ZarvelInterface.cpp, and the
 * arguments have to follow the order of that row's parameters; the compiler does not compare the
 * name with the table.
 */
#include "typelib/ZarvelEventForwarder.h"

#include "items/DropDownItem.h"
#include "typelib/Interfaces.h"

namespace zarvel::typelib {

// The sink is taken by value and moved on, so the forwarder's share of it lives in raiser_ and
// ends with the forwarder.
ZarvelEventForwarder::ZarvelEventForwarder(std::shared_ptr<DispatchSink> sink)
    : raiser_(ZarvelEventInterface(), std::move(sink)) {}

void ZarvelEventForwarder::Click() { raiser_.Raise("Click"); }
void ZarvelEventForwarder::ContextClick() { raiser_.Raise("ContextClick"); }
// The table marks all four parameters as by reference, which the non-const references here match.
void ZarvelEventForwarder::MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
  raiser_.Raise("MouseDown", Button, Shift, X, Y);
}
void ZarvelEventForwarder::MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
  raiser_.Raise("MouseMove", Button, Shift, X, Y);
}
void ZarvelEventForwarder::MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
  raiser_.Raise("MouseUp", Button, Shift, X, Y);
}
void ZarvelEventForwarder::KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) {
  raiser_.Raise("KeyDown", KeyCode, Shift);
}
void ZarvelEventForwarder::KeyPress(std::int16_t& KeyAscii) { raiser_.Raise("KeyPress", KeyAscii); }
void ZarvelEventForwarder::KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) { raiser_.Raise("KeyUp", KeyCode, Shift); }
void ZarvelEventForwarder::MouseEnter() { raiser_.Raise("MouseEnter"); }
void ZarvelEventForwarder::MouseExit() { raiser_.Raise("MouseExit"); }
void ZarvelEventForwarder::OLECompleteDrag(std::int32_t& Effect) { raiser_.Raise("OLECompleteDrag", Effect); }
// Effect comes before the mouse arguments, as in the row that DragParams(false) builds.
void ZarvelEventForwarder::OLEDragDrop(host::DataObject& Data, std::int32_t& Effect, std::int16_t& Button,
                                       std::int16_t& Shift, float& X, float& Y) {
  raiser_.Raise("OLEDragDrop", Data, Effect, Button, Shift, X, Y);
}
// The same six arguments as a drop, with State added at the end.
void ZarvelEventForwarder::OLEDragOver(host::DataObject& Data, std::int32_t& Effect, std::int16_t& Button,
                                       std::int16_t& Shift, float& X, float& Y, std::int16_t& State) {
  raiser_.Raise("OLEDragOver", Data, Effect, Button, Shift, X, Y, State);
}
void ZarvelEventForwarder::OLEGiveFeedback(std::int32_t& Effect, bool& DefaultCursors) {
  raiser_.Raise("OLEGiveFeedback", Effect, DefaultCursors);
}
void ZarvelEventForwarder::OLESetData(host::DataObject& Data, std::int16_t& DataFormat) {
  raiser_.Raise("OLESetData", Data, DataFormat);
}
void ZarvelEventForwarder::OLEStartDrag(host::DataObject& Data, std::int32_t& AllowedEffects) {
  raiser_.Raise("OLEStartDrag", Data, AllowedEffects);
}
void ZarvelEventForwarder::Dropdown(bool& CancelDefault) { raiser_.Raise("Dropdown", CancelDefault); }
// Item is the one event argument the table does not build with ByRef; the const reference likewise
// keeps a handler from putting another item in its place.
void ZarvelEventForwarder::DropdownItemClick(const std::shared_ptr<DropDownItem>& Item) {
  raiser_.Raise("DropdownItemClick", Item);
}

}  // namespace zarvel::typelib
