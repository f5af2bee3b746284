// A private X server for tests: Xvfb on the first free display number,
// started with fork and exec (never through a shell), waited for until it
// accepts a connection, and stopped again. The first connection stays open
// while the server runs: a server whose last client leaves resets itself and
// refuses connections for a moment.
#pragma once

#include <sys/types.h>

#include <string>

struct _XDisplay;

namespace zarvel::test {

class XServer {
 public:
  XServer() = default;
  ~XServer() { Stop(); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // The Xvfb program found on PATH; empty when there is none.
  static std::string FindBinary();

  // Starts the server; false with the reason when it did not come up.
  bool Start(std::string* why);
  // Terminates the server and waits for it (nothing when it is not running).
  void Stop();

  // ":N", the name to open it by.
  const std::string& Name() const { return name_; }

 private:
  bool StartOn(const std::string& binary, int number, std::string* why);

  pid_t pid_ = -1;
  std::string name_;
  _XDisplay* keepAlive_ = nullptr;
};

}  // namespace zarvel::test
