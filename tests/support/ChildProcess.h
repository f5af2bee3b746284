// A program the tests run as a child: started with fork and exec (never
// through a shell), its standard output and error read through pipes while
// it runs, and waited for with a time limit (killed when it overstays).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace zarvel::test {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // `environment` entries ("NAME=value", or "NAME=" to drop NAME) change the
  // child's copy of ours. False when the program could not be started.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});

  // Reads what arrived until `text` shows in standard output after `from`,
  // or until the time is up. Returns the position just past it, or npos.
  std::size_t WaitForOutput(const std::string& text, std::size_t from, std::chrono::milliseconds patience);
  // Keeps reading what arrives for that long (the child never stalls on a
  // full pipe while the test waits for something else).
  void ReadFor(std::chrono::milliseconds time);
  const std::string& Output() const { return out_; }
  const std::string& Errors() const { return err_; }

  // The exit code (128 + signal for a signal), or -1 when it did not end in
  // time, in which case it is killed.
  int Wait(std::chrono::milliseconds patience);

 private:
  // Reads both pipes for up to `ms`; false once both are closed.
  bool ReadSome(int ms);

  pid_t pid_ = -1;
  int outFd_ = -1, errFd_ = -1;
  std::string out_, err_;
};

}  // namespace zarvel::test
