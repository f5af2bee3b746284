// The test X server.
#include "tests/support/XServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <X11/Xlib.h>

namespace zarvel::test {

namespace {

// The numbers tried run from 90 to 109; the loop in Start stops before 110.
constexpr int kFirstNumber = 90;
constexpr int kNumbersToTry = 20;
constexpr auto kStartTimeout = std::chrono::seconds(15);

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// A number is free when no server holds its lock file or its socket.
bool IsFree(int number) {
  // For number 90 the two paths are /tmp/.X90-lock and /tmp/.X11-unix/X90. The answer can be out
  // of date at once, since another process may take the number before the fork.
  const std::string n = std::to_string(number);
  return !Exists("/tmp/.X" + n + "-lock") && !Exists("/tmp/.X11-unix/X" + n);
}

// The server holding a display number writes its process id into the lock
// file; a connection proves nothing when another server got the number first.
bool HoldsLock(int number, pid_t pid) {
  std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
  // Extraction skips the blanks that pad the number in the file. A missing or still empty file
  // fails the extraction and gives false, so StartOn simply polls again.
  long holder = 0;
  return lock >> holder && holder == static_cast<long>(pid);
}

}  // namespace

std::string XServer::FindBinary() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // An empty PATH entry means the current directory to a shell; here it is passed over.
    if (dir.empty()) continue;
    const std::string candidate = dir + "/Xvfb";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

bool XServer::Start(std::string* why) {
  const std::string binary = FindBinary();
  if (binary.empty()) {
    *why = "no Xvfb on PATH";
    return false;
  }
  for (int number = kFirstNumber; number < kFirstNumber + kNumbersToTry; ++number) {
    if (!IsFree(number)) continue;
    // A number lost to another server only costs this attempt, and the loop goes on to the next.
    // The reason of the last failed attempt stays in why.
    if (StartOn(binary, number, why)) return true;
  }
  if (why->empty()) *why = "no free display number";
  return false;
}

bool XServer::StartOn(const std::string& binary, int number, std::string* why) {
  const std::string name = ":" + std::to_string(number);
  const pid_t pid = ::fork();
  if (pid < 0) {
    *why = "fork failed";
    return false;
  }
  if (pid == 0) {
    // The child: quiet, then the server itself.
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
      ::dup2(null, STDIN_FILENO);
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
    }
    // execv takes a full path and a list ended by a null pointer. It returns only on failure;
    // _exit then ends the child without running the exit handlers or flushing the stdio buffers
    // copied from the parent.
    const char* args[] = {binary.c_str(), name.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", nullptr};
    ::execv(binary.c_str(), const_cast<char* const*>(args));
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    // WNOHANG gives 0 while the child runs. Getting its pid means it has ended and is already
    // reaped, so this path needs no kill.
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      *why = "Xvfb " + name + " exited at start";  // most likely the number was taken after all
      return false;
    }
    if (!HoldsLock(number, pid)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    if (::Display* first = XOpenDisplay(name.c_str())) {
      // The members are set only on success, so after a failed attempt Stop finds no process to
      // end.
      keepAlive_ = first;
      pid_ = pid;
      name_ = name;
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  *why = "Xvfb " + name + " did not accept connections in time";
  return false;
}

void XServer::Stop() {
  if (pid_ <= 0) return;
  // Closed while the server still answers: XCloseDisplay talks to it, and on a broken connection
  // Xlib's default I/O error handler ends the whole process.
  if (keepAlive_) XCloseDisplay(keepAlive_);
  keepAlive_ = nullptr;
  ::kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int status = 0;
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // A second call, such as the one from the destructor after an explicit Stop, now returns at the
  // first line.
  pid_ = -1;
  name_.clear();
}

}  // namespace zarvel::test
