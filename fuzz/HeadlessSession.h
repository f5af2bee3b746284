// The world a fuzz case runs in: no screen, a registry file of its own,
// the shell's "open" recorded instead of started, the control type known
// to the forms, and a window manager returned to its start state between
// runs, so that one input cannot change what the next one sees.
#pragma once

#include <functional>

namespace zarvel::fuzz {

class HeadlessSession {
 public:
  // Runs the body in a world made ready for it (the first run also sets up
  // what stays for the whole process), then destroys every window it left
  // and clears the queue and timers, also when the body throws.
  static void Run(const std::function<void()>& body);

 private:
  static void Begin();
  static void End();
};

}  // namespace zarvel::fuzz
