#include "fuzz/HeadlessSession.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "control/Zarvel.h"
#include "platform/system/Shell.h"
#include "platform/user/Clock.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/WindowInspection.h"

namespace zarvel::fuzz {
namespace {

void PrepareProcess() {
  // Headless even when a screen is there: a popup then closes by itself
  // once nothing can arrive for it, so menus and message boxes never wait.
  ::setenv("ZARVEL_DISPLAY", "headless", 1);
  // A test run names its own registry file; a fuzzer run gets one that no
  // program of the user reads.
  if (!std::getenv("ZARVEL_REGISTRY_FILE")) {
    const std::string file = "/tmp/zarvel-fuzz-registry-" + std::to_string(::getpid()) + ".json";
    ::setenv("ZARVEL_REGISTRY_FILE", file.c_str(), 1);
  }
  win::RecordShellExecute(true);
  Zarvel::Register();
}

}  // namespace

void HeadlessSession::Begin() {
  static const bool prepared = (PrepareProcess(), true);
  (void)prepared;
  win::ResetUserState();
  win::SetModalLoopHook(nullptr);
  win::Clock::SetManual(true);
  // The records of a long run would otherwise only grow.
  win::RecordShellExecute(false);
  win::RecordShellExecute(true);
}

void HeadlessSession::Run(const std::function<void()>& body) {
  Begin();
  try {
    body();
  } catch (...) {
    End();
    throw;
  }
  End();
}

void HeadlessSession::End() {
  win::SetModalLoopHook(nullptr);
  win::ResetUserState();
}

}  // namespace zarvel::fuzz
