// A form: a top-level window holding controls. It creates each control from
// a form document or from code, in run mode or in design mode, keeps their
// tab order, the focus, the default button and the access keys, and loads
// and saves itself as a form file.
//
// Input reaches each control through its own window: the platform sends
// mouse messages to the control under the pointer (or the one holding the
// capture) and key messages to the one with the focus. The form looks at
// keys first: Tab and Shift+Tab move the focus, Enter goes to the button
// shown as default, and Alt with a letter (or the letter alone while a
// button has the focus) goes to the control whose AccessKeys hold it. In
// design mode controls get no input; a press selects the control instead.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/container/ControlSite.h"
#include "host/persistence/FormDocument.h"
#include "host/forms/FormEvents.h"
#include "host/values/HostObject.h"
#include "host/values/StdFont.h"
#include "host/container/UserControl.h"
#include "platform/Types.h"

namespace host {

class ControlFactory;

class Form : public HostObject,
             public FontListener,
             public ControlSite,
             public std::enable_shared_from_this<Form> {
 public:
  // A form with no controls; its window exists at once (hidden until Show).
  // `userMode` false makes it a form in the designer.
  static std::shared_ptr<Form> Create(std::string name = "Form1", bool userMode = true, int width = 320,
                                      int height = 240);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  std::string TypeName() const override { return "Form"; }

  // ---- Settings ---------------------------------------------------------------
  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // Client size in pixels.
  int ScaleWidth() const;
  int ScaleHeight() const;
  void Resize(int width, int height);
  uint32_t BackColor() const { return backColor_; }
  void SetBackColor(uint32_t colour);
  uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(uint32_t colour);
  bool RightToLeft() const { return rightToLeft_; }
  void SetRightToLeft(bool rtl);
  // The font the controls see as their ambient font; changing its
  // attributes tells every control.
  const std::shared_ptr<StdFont>& Font() const { return font_; }
  void SetFont(std::shared_ptr<StdFont> font);
  // Run mode (true) or design mode. Changing it tells every control.
  bool UserMode() const override { return userMode_; }
  void SetUserMode(bool userMode);

  win::HWND hWnd() const { return window_; }
  void Show();
  void Hide();
  // Terminates every control and destroys the window; the form is empty afterwards.
  void Unload();

  void SetEventSink(std::weak_ptr<FormEvents> sink) { sink_ = std::move(sink); }
  FormEvents* EventSink() const;

  // ---- Controls ---------------------------------------------------------------
  // Creates a control of a registered type and gives it its defaults
  // (InitProperties). Error 5 for an unknown type, 380 for a name already
  // used (names are compared without regard to case) or an empty one.
  std::shared_ptr<UserControl> Add(const std::string& typeName, const std::string& name, int left, int top,
                                   int width, int height);
  // Sites a control made by the program and gives it its defaults.
  void Add(const std::shared_ptr<UserControl>& control, const std::string& name, int left, int top, int width,
           int height);
  // Terminates the control and removes it; false when it is not on the form.
  bool Remove(const std::string& name);
  std::shared_ptr<UserControl> Control(const std::string& name) const;
  // In the order they were added.
  const std::vector<std::shared_ptr<UserControl>>& Controls() const override { return controls_; }
  // The control behind a window of the form, or null.
  std::shared_ptr<UserControl> ControlFromWindow(win::HWND window) const override;

  // ---- Focus, tab order, default button --------------------------------------
  std::shared_ptr<UserControl> ActiveControl() const;
  // Setting a tab index moves the control to that place in the order and
  // renumbers the others, which keep their order; an index past the end
  // puts it last.
  void SetTabIndex(UserControl& control, int index);
  // The controls in tab order.
  std::vector<std::shared_ptr<UserControl>> TabOrder() const;
  // Gives the focus to the next (or previous) control in tab order that can
  // take it, wrapping around; false when none can.
  bool FocusNext(bool backward = false) override;

  // A control whose DefaultCancel is set, or null for none; another control
  // is error 380.
  void SetDefaultButton(const std::shared_ptr<UserControl>& button);
  std::shared_ptr<UserControl> DefaultButton() const { return defaultButton_.lock(); }
  // The button Enter reaches now: the focused button, else the default one.
  std::shared_ptr<UserControl> EffectiveDefault() const;

  // ---- Form files -------------------------------------------------------------
  // The form as a document: its settings ("Caption", "BackColor",
  // "ForeColor", "Font", "RightToLeft", "DefaultButton") and each control's
  // type, name, box, tab index and what it wrote in WriteProperties.
  FormDocument ToDocument();
  // A new form built from the document, each control made by its
  // registered type and given its saved properties (ReadProperties). Any
  // failure discards the whole form and raises a FormFileError (invalid
  // format) naming the place ("controls[2].properties.Alignment") and the
  // problem ("Label 'lblTitle': Invalid property value").
  static std::shared_ptr<Form> FromDocument(const FormDocument& document, bool userMode = true);
  // Reads a form file and builds the form from it; every fault is a
  // FormFileError naming the file, the place and the problem.
  static std::shared_ptr<Form> Load(const std::string& path, bool userMode = true);
  // Writes the form file; the form and its controls no longer count as changed.
  void Save(const std::string& path);

  // ---- Design state -----------------------------------------------------------
  // Set by a control's PropertyChanged, by adding, removing or reordering
  // controls and by changing the form's own settings; cleared by saving.
  bool Changed() const { return changed_; }
  void SetChanged(bool changed) override { changed_ = changed; }
  // In design mode: the control last pressed.
  std::shared_ptr<UserControl> SelectedControl() const { return selected_.lock(); }

  // FontListener
  void FontChanged(StdFont& font, const std::string& propertyName) override;

 private:
  Form(std::string name, bool userMode);
  void CreateWindowNow(int width, int height);
  static win::LRESULT WindowProcedure(win::HWND h, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  win::LRESULT HandleMessage(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  void Paint();

  // The registry of control types, holding the host's intrinsic controls
  // from the first time a form on this thread asks.
  static ControlFactory& ControlTypes();
  // Building from a document; faults are FormFileErrors naming `file`.
  static std::shared_ptr<Form> Build(const FormDocument& document, bool userMode, const std::string& file);
  void ApplySettings(const PropertyBag& settings);
  void AddSaved(const FormControl& saved, std::size_t index, const std::string& file);
  void ApplyDefaultButton(const PropertyBag& settings);
  void Site(const std::shared_ptr<UserControl>& control, const std::string& name, int left, int top, int width,
            int height);
  void CheckNewName(const std::string& name) const;
  void AmbientToAll(const char* propertyName);
  void FillAmbient(UserControl& control);
  // Recomputes DisplayAsDefault for every button as if `focus` had the
  // focus, telling each control whose value changed.
  void UpdateDefaultDisplay(win::HWND focus) override;
  void Select(UserControl& control) override { selected_ = control.weak_from_this(); }
  // Raises Click to the program.
  void ControlClicked(UserControl& control) override;
  // Keys the form handles before the control with the focus (or the form
  // itself, when no control has it) sees them; true when consumed.
  bool PreviewKey(win::UINT msg, win::WPARAM wParam) override;
  // Alt+letter, or the letter alone on a button: true when a control took it.
  bool DeliverAccessKey(char typed);
  bool ClickDefaultButton();
  // Focusable now: on the form, enabled, visible, able to take the focus.
  static bool Focusable(const UserControl& control);

  std::string name_;
  std::string caption_;
  bool userMode_;
  uint32_t backColor_ = 0x8000000F;
  uint32_t foreColor_ = 0x80000012;
  bool rightToLeft_ = false;
  std::shared_ptr<StdFont> font_;
  win::HWND window_ = 0;
  std::vector<std::shared_ptr<UserControl>> controls_;
  std::weak_ptr<UserControl> defaultButton_;
  std::weak_ptr<UserControl> selected_;
  std::weak_ptr<FormEvents> sink_;
  bool changed_ = false;
  // A key the form consumed leaves its character message behind; it is
  // dropped when it arrives.
  int swallowChar_ = -1;
};

}  // namespace host
