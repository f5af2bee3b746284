// Plays a demo script against the form as a user's devices would: pointer
// and keys go through the platform's input synthesis, so the messages they
// cause take the same path as real input. Steps run while nothing is waiting
// to be read, from the program's loop and from inside a modal popup's loop
// (an open dropdown menu), so a script can choose a menu entry.
#pragma once

#include <cstddef>
#include <string>

#include "apps/zarvel-demo/DemoScript.h"
#include "platform/Types.h"

namespace demo {

class ScriptPlayer {
 public:
  // `form` is the window whose client area the coordinates are in.
  ScriptPlayer(DemoScript script, win::HWND form);
  ~ScriptPlayer();
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  bool Done() const { return next_ >= script_.Steps().size(); }
  // Runs steps until one leaves a message to read or none are left.
  void RunWhileIdle();
  // The first step that failed (a screenshot not written), or empty.
  const std::string& Error() const { return error_; }

 private:
  void Run(const ScriptStep& step);
  void MoveTo(int x, int y) const;
  // The form's window, or the screen under it and an open menu.
  bool Screenshot(const std::string& path) const;

  DemoScript script_;
  win::HWND form_;
  win::HWND popup_ = 0;  // the menu whose loop runs the steps now
  std::size_t next_ = 0;
  std::string error_;
};

}  // namespace demo
