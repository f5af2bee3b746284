// The form test fixture.
#include "tests/support/FormFixture.h"

#include <sstream>

#include "host/container/DataObject.h"
#include "host/container/DesignTimer.h"
#include "host/container/PopupMenuService.h"
#include "host/forms/FormRenderer.h"
#include "platform/user/Clock.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/WindowInspection.h"
#include "platform/user/Windows.h"

namespace zarvel::test {

using namespace win;

RecordingControl::RecordingControl(std::shared_ptr<std::vector<std::string>> log, bool button)
    : host::UserControl("Recorder"), log_(std::move(log)) {
  SetDefaultCancel(button);
}

void RecordingControl::Log(const std::string& line) const { log_->push_back(Name() + ": " + line); }

std::vector<std::string> RecordingControl::Lines() const {
  std::vector<std::string> out;
  const std::string prefix = Name() + ": ";
  for (const std::string& line : *log_) {
    if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
  }
  return out;
}

void RecordingControl::Mouse(const char* what, int16_t b, int16_t s, float x, float y) const {
  if (!logMoves && std::string(what) == "MouseMove") return;
  std::ostringstream line;
  line << what << ' ' << b << ' ' << s << ' ' << x << ' ' << y;
  Log(line.str());
}

void RecordingControl::OnMenuClick(host::PopupMenuService& menu, int16_t index) {
  Log("MenuClick " + menu.Name() + " " + std::to_string(index) + " " + menu.Item(index).caption);
}

void RecordingControl::OnTimer(host::DesignTimer& timer) { Log("Timer " + timer.Name()); }

void RecordingControl::OnOLEStartDrag(host::DataObject& data, int32_t& allowed) {
  Log("OLEStartDrag");
  data.SetData(host::Variant::Missing(), host::DataObject::vbCFText);
  data.AddFile("/tmp/a.txt");
  allowed = offerEffects;
}

void RecordingControl::OnOLESetData(host::DataObject& data, int16_t& format) {
  Log("OLESetData " + std::to_string(format));
  data.SetData(host::Variant("dragged text"), format);
}

void RecordingControl::OnOLEGiveFeedback(int32_t& effect, bool&) { Log("OLEGiveFeedback " + std::to_string(effect)); }

void RecordingControl::OnOLEDragOver(host::DataObject&, int32_t& effect, int16_t& b, int16_t&, float& x, float& y,
                                     int16_t& state) {
  std::ostringstream line;
  line << "OLEDragOver " << state << ' ' << b << ' ' << x << ' ' << y;
  Log(line.str());
  effect = acceptEffect;
}

void RecordingControl::OnOLEDragDrop(host::DataObject& data, int32_t& effect, int16_t&, int16_t&, float& x, float& y) {
  std::ostringstream line;
  line << "OLEDragDrop " << effect << ' ' << x << ' ' << y << " [" << host::CStr(data.GetData(host::DataObject::vbCFText))
       << "] [" << host::CStr(data.GetData(host::DataObject::vbCFFiles)) << ']';
  Log(line.str());
}

void FormFixture::SetUp() {
  ResetUserState();
  Clock::SetManual(true);
  SetModalLoopHook(nullptr);
  form_ = host::Form::Create("Form1", true, 300, 200);
  MoveWindow(form_->hWnd(), 100, 100, 300, 200, TRUE);
}

void FormFixture::TearDown() {
  SetModalLoopHook(nullptr);
  form_.reset();
  ResetUserState();
}

std::shared_ptr<RecordingControl> FormFixture::AddRecorder(const std::string& name, int left, int top, int width,
                                                           int height, bool button) {
  auto control = std::make_shared<RecordingControl>(log_, button);
  form_->Add(control, name, left, top, width, height);
  return control;
}

void FormFixture::Pump() { host::FormRenderer::DispatchPending(); }

POINT FormFixture::ScreenOf(const host::UserControl& control, int x, int y) const {
  POINT p{x, y};
  ClientToScreen(control.hWnd(), &p);
  return p;
}

void FormFixture::ClickAt(const host::UserControl& control, int x, int y) {
  const POINT p = ScreenOf(control, x, y);
  MouseMoveTo(p.x, p.y);
  MouseClick(MouseButton::Left);
  Pump();
}

void FormFixture::Press(int vk) {
  KeyDown(vk);
  KeyUp(vk);
  Pump();
}

void FormFixture::PressWith(int modifier, int vk) {
  KeyDown(modifier);
  KeyDown(vk);
  KeyUp(vk);
  KeyUp(modifier);
  Pump();
}

std::string FormFixture::FocusName() const {
  auto c = form_->ActiveControl();
  return c ? c->Name() : std::string("(none)");
}

void TwoControlsFixture::SetUp() {
  FormFixture::SetUp();
  a_ = AddRecorder("ctlA", 10, 10, 60, 30);
  b_ = AddRecorder("ctlB", 100, 10, 60, 30);
  form_->Show();
  Pump();
  log_->clear();
}

int TwoControlsFixture::Count(const RecordingControl& control, const std::string& line) {
  int n = 0;
  for (const auto& l : control.Lines()) n += l == line;
  return n;
}

}  // namespace zarvel::test
