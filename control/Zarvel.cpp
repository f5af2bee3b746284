// Zarvel: construction, registration, the listeners and the event sink.
#include "control/Zarvel.h"

#include "control/ZarvelEvents.h"
#include "drawing/Canvas.h"
#include "host/container/ControlFactory.h"
#include "host/container/DesignTimer.h"
#include "host/container/PopupMenuService.h"
#include "host/values/StdFont.h"
#include "subclass/qvoMouseEvents.h"
#include "theme/ThemedUI.h"
#include "theme/qvoTheme.h"

namespace zarvel {
namespace {

constexpr std::uint32_t kDisallowClickInterval = 100;  // ms after the menu closes

}  // namespace

// What the font object and the mouse tracker call back. The sources hold
// it weakly and the control owns it, so a call never reaches a control
// that has gone.
class Zarvel::Listeners : public host::FontListener, public qvoMouseEventsSink {
 public:
  explicit Listeners(Zarvel& owner) : owner_(owner) {}
  void FontChanged(host::StdFont&, const std::string& propertyName) override { owner_.pFont_FontChanged(propertyName); }
  void MouseHover() override { owner_.ioeTracking_MouseHover(); }
  void MouseLeave() override { owner_.ioeTracking_MouseLeave(); }
  void SysColorChange() override { owner_.ioeTracking_SysColorChange(); }

 private:
  Zarvel& owner_;
};

// Only the timer, the menu and the listeners exist after construction. The font, tracker, canvas
// and theme objects are still null, and events go nowhere until SetEvents supplies a sink.
Zarvel::Zarvel()
    : UserControl(kTypeName),
      tmrDisallowClick(std::make_unique<host::DesignTimer>(*this, "tmrDisallowClick", kDisallowClickInterval, false)),
      mnuDropdown(std::make_unique<host::PopupMenuService>("mnuDropdown")),
      listeners_(std::make_shared<Listeners>(*this)) {
  SetDefaultCancel(true);
}

// The font object is shared with callers and may outlive the control, so the listener is taken off
// it here.
Zarvel::~Zarvel() {
  if (pFont) pFont->RemoveListener(listeners_.get());
}

// The old font is detached before it is replaced; otherwise its later changes would still reach
// this control. Passing the same font again removes and re-adds the listener, and a null font just
// leaves none attached.
void Zarvel::zTakeFont(std::shared_ptr<host::StdFont> font) {
  if (pFont) pFont->RemoveListener(listeners_.get());
  pFont = std::move(font);
  if (pFont) pFont->AddListener(listeners_);
}

// The tracker must already exist, because the pointer is used without a check. A newly made
// tracker needs this call again.
void Zarvel::zAttachTracker() { ioeTracking->SetEventSink(listeners_); }

// The factory receives a function that builds a new control on each call and captures nothing.
void Zarvel::Register() {
  host::ControlFactory::Instance().Register(kTypeName, [] { return std::make_shared<Zarvel>(); });
}

// Locking the weak pointer keeps the sink alive until the call returns, even if its owner lets go
// of it meanwhile. The other drag notifications below work the same way.
void Zarvel::OnOLECompleteDrag(std::int32_t& effect) {
  if (auto e = zEvents()) e->OLECompleteDrag(effect);
}

void Zarvel::OnOLEDragDrop(host::DataObject& data, std::int32_t& effect, std::int16_t& button, std::int16_t& shift,
                           float& x, float& y) {
  if (auto e = zEvents()) e->OLEDragDrop(data, effect, button, shift, x, y);
}

void Zarvel::OnOLEDragOver(host::DataObject& data, std::int32_t& effect, std::int16_t& button, std::int16_t& shift,
                           float& x, float& y, std::int16_t& state) {
  if (auto e = zEvents()) e->OLEDragOver(data, effect, button, shift, x, y, state);
}

void Zarvel::OnOLEGiveFeedback(std::int32_t& effect, bool& defaultCursors) {
  if (auto e = zEvents()) e->OLEGiveFeedback(effect, defaultCursors);
}

void Zarvel::OnOLESetData(host::DataObject& data, std::int16_t& dataFormat) {
  if (auto e = zEvents()) e->OLESetData(data, dataFormat);
}

// With no sink attached, allowedEffects keeps the value the host passed in.
void Zarvel::OnOLEStartDrag(host::DataObject& data, std::int32_t& allowedEffects) {
  if (auto e = zEvents()) e->OLEStartDrag(data, allowedEffects);
}

}  // namespace zarvel
