// Child programs for the tests.
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace zarvel::test {

namespace {

// Our environment with the changes applied: "NAME=value" sets, "NAME=" drops.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('=') + 1);
    std::erase_if(env, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
    if (change.size() > name.size()) env.push_back(change);
  }
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

ChildProcess::~ChildProcess() {
  if (pid_ > 0) Wait(std::chrono::milliseconds(0));
  CloseFd(outFd_);
  CloseFd(errFd_);
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  int out[2], err[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return false;
  if (::pipe2(err, O_CLOEXEC) != 0) {
    ::close(out[0]), ::close(out[1]);
    return false;
  }
  // Everything exec needs is made before the fork: the child only calls
  // what is safe there.
  std::vector<std::string> args = argv, env = ChildEnvironment(environment);
  std::vector<char*> argp = Pointers(args), envp = Pointers(env);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    ::execve(argp[0], argp.data(), envp.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  outFd_ = out[0];
  errFd_ = err[0];
  if (pid_ < 0) {
    CloseFd(outFd_);
    CloseFd(errFd_);
    return false;
  }
  return true;
}

bool ChildProcess::ReadSome(int ms) {
  pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
  if (outFd_ < 0 && errFd_ < 0) return false;
  if (::poll(fds, 2, ms) <= 0) return true;
  int* owners[2] = {&outFd_, &errFd_};
  std::string* sinks[2] = {&out_, &err_};
  for (int i = 0; i < 2; ++i) {
    if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    char buffer[4096];
    const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
    if (n > 0) sinks[i]->append(buffer, static_cast<std::size_t>(n));
    else CloseFd(*owners[i]);
  }
  return true;
}

std::size_t ChildProcess::WaitForOutput(const std::string& text, std::size_t from,
                                        std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (true) {
    const std::size_t at = out_.find(text, from);
    if (at != std::string::npos) return at + text.size();
    if (std::chrono::steady_clock::now() >= deadline || !ReadSome(20)) return std::string::npos;
  }
}

void ChildProcess::ReadFor(std::chrono::milliseconds time) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < deadline)
    if (!ReadSome(10)) std::this_thread::sleep_for(std::chrono::milliseconds(10));  // both pipes closed
}

int ChildProcess::Wait(std::chrono::milliseconds patience) {
  if (pid_ <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  int status = 0;
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      pid_ = -1;
      return -1;
    }
    ReadSome(20);
  }
  pid_ = -1;
  // What it wrote last is still in the pipes; a grandchild holding them
  // open must not keep us here.
  for (int i = 0; i < 100 && (outFd_ >= 0 || errFd_ >= 0); ++i) ReadSome(10);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace zarvel::test
