// A fixture for form tests: a clean window manager with a manual clock, a
// recording control type whose notifications are logged as text, and a
// pump that reads and dispatches everything readable now.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/forms/Form.h"
#include "host/container/UserControl.h"
#include "platform/Types.h"

namespace zarvel::test {

// Logs each notification as one line ("MouseDown 1 0 5 6", "Click",
// "Ambient DisplayAsDefault", ...) into the log it shares with the others.
class RecordingControl : public host::UserControl {
 public:
  RecordingControl(std::shared_ptr<std::vector<std::string>> log, bool button);

  std::vector<std::string> Lines() const;  // this control's lines, without the name
  void Log(const std::string& line) const;

  void OnInitProperties() override { Log("InitProperties"); }
  void OnReadProperties(host::PropertyBag&) override { Log("ReadProperties"); }
  void OnWriteProperties(host::PropertyBag&) override { Log("WriteProperties"); }
  void OnTerminate() override { Log("Terminate"); }
  void OnResize() override {
    if (logLayout) Log("Resize " + std::to_string(ScaleWidth()) + "x" + std::to_string(ScaleHeight()));
  }
  void OnPaint() override {
    if (logLayout) Log("Paint");
  }
  void OnAmbientChanged(const std::string& name) override { Log("Ambient " + name); }
  void OnClick() override { Log("Click"); }
  void OnMouseDown(int16_t& b, int16_t& s, float& x, float& y) override { Mouse("MouseDown", b, s, x, y); }
  void OnMouseMove(int16_t& b, int16_t& s, float& x, float& y) override { Mouse("MouseMove", b, s, x, y); }
  void OnMouseUp(int16_t& b, int16_t& s, float& x, float& y) override { Mouse("MouseUp", b, s, x, y); }
  void OnKeyDown(int16_t& k, int16_t& s) override { Log("KeyDown " + std::to_string(k) + " " + std::to_string(s)); }
  void OnKeyPress(int16_t& k) override { Log("KeyPress " + std::to_string(k)); }
  void OnKeyUp(int16_t& k, int16_t& s) override { Log("KeyUp " + std::to_string(k) + " " + std::to_string(s)); }
  void OnGotFocus() override { Log("GotFocus"); }
  void OnLostFocus() override { Log("LostFocus"); }
  void OnAccessKeyPress(int16_t& k) override { Log("AccessKeyPress " + std::to_string(k)); }
  void OnMenuClick(host::PopupMenuService& menu, int16_t index) override;
  void OnTimer(host::DesignTimer& timer) override;
  void OnOLEStartDrag(host::DataObject& data, int32_t& allowed) override;
  void OnOLESetData(host::DataObject& data, int16_t& format) override;
  void OnOLEGiveFeedback(int32_t& effect, bool& defaultCursors) override;
  void OnOLEDragOver(host::DataObject& data, int32_t& effect, int16_t& b, int16_t& s, float& x, float& y,
                     int16_t& state) override;
  void OnOLEDragDrop(host::DataObject& data, int32_t& effect, int16_t& b, int16_t& s, float& x, float& y) override;
  void OnOLECompleteDrag(int32_t& effect) override { Log("OLECompleteDrag " + std::to_string(effect)); }
  // What the control answers as a drop target (its drag-over effect) and
  // offers as a source (allowed effects; text announced only, given on request).
  int32_t acceptEffect = 1;
  int32_t offerEffects = 3;

  // Whether mouse moves are logged (they are many), and resize and paint.
  bool logMoves = false;
  bool logLayout = false;

 private:
  void Mouse(const char* what, int16_t b, int16_t s, float x, float y) const;
  std::shared_ptr<std::vector<std::string>> log_;
};

class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A recording control on the form at the given box.
  std::shared_ptr<RecordingControl> AddRecorder(const std::string& name, int left, int top, int width, int height,
                                                bool button = false);
  void Pump();
  // Screen point of a client point of the control.
  win::POINT ScreenOf(const host::UserControl& control, int x, int y) const;
  void ClickAt(const host::UserControl& control, int x, int y);
  void Press(int vk);  // key down and up, pumped
  void PressWith(int modifier, int vk);
  std::string FocusName() const;

  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<host::Form> form_;
};

// Two recording controls side by side on a shown form, their log cleared.
class TwoControlsFixture : public FormFixture {
 protected:
  void SetUp() override;
  // How many times a control logged exactly this line.
  static int Count(const RecordingControl& control, const std::string& line);

  std::shared_ptr<RecordingControl> a_, b_;
};

}  // namespace zarvel::test
