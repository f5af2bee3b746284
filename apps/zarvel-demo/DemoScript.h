// A replayable input script for the demo: one step a line, read strictly.
//
//   move X Y         the pointer to (X, Y) in the form's client area
//   down | up        the left button pressed or released where the pointer is
//   click X Y        move there, then press and release the left button
//   key NAME         a key pressed and released: a letter or digit, Enter,
//                    Tab, Space, Escape, Up, Down, Left, Right, F1..F12, with
//                    optional modifiers in front: Alt+S, Shift+Tab, Ctrl+A
//   wait MS          lets MS milliseconds pass while messages are handled
//   screenshot FILE  the form's window as PNG (headless, with an open menu
//                    over it); FILE is the rest of the line, taken exactly
//                    as written
//
// Blank lines and lines starting with '#' are skipped. Anything else (an
// unknown word, a missing or extra argument, a number out of range) refuses
// the whole script with the line number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

struct ScriptStep {
  enum class Kind { Move, Down, Up, Click, Key, Wait, Screenshot };
  Kind kind = Kind::Wait;
  int x = 0, y = 0;             // Move, Click
  std::vector<int> modifiers;   // Key: virtual keys held around it
  int key = 0;                  // Key: the virtual key
  int ms = 0;                   // Wait
  std::string path;             // Screenshot
  int line = 0;                 // where it was written, for messages
};

class DemoScript {
 public:
  // The steps of the text, or nothing with `error` set to "line N: why".
  static std::optional<DemoScript> Parse(std::string_view text, std::string& error);
  // Reads and parses a file; a file that cannot be read is an error too.
  static std::optional<DemoScript> Load(const std::string& path, std::string& error);

  const std::vector<ScriptStep>& Steps() const { return steps_; }

 private:
  std::vector<ScriptStep> steps_;
};

}  // namespace demo
