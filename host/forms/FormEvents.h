// The events a form raises to its program: its own life cycle and the
// clicks of the controls it holds. The program overrides what it handles.
#pragma once

namespace host {

class Form;
class UserControl;

class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual void Load(Form& form) { (void)form; }
  virtual void Resize(Form& form) { (void)form; }
  virtual void Unload(Form& form) { (void)form; }
  // A control reported a click (an intrinsic label, image or button).
  virtual void Click(UserControl& control) { (void)control; }
};

}  // namespace host
