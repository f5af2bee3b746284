// Timing and peak memory from the process's own status.
#include "tests/limits/Measurement.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace zarvel::test {
namespace {

// Writing 5 to clear_refs starts the process's peak resident size over
// from its current size; refused in some containers, when the peak is the
// process's whole life so far.
bool RestartPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

// VmHWM, the peak resident size, in kB; 0 when it cannot be read.
long PeakKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    long kb = 0;
    if (std::sscanf(line.c_str(), "VmHWM: %ld kB", &kb) == 1) return kb;
  }
  return 0;
}

}  // namespace

Measurement::Measurement(std::string what)
    : what_(std::move(what)), start_(std::chrono::steady_clock::now()), peakRestarted_(RestartPeak()) {}

Measurement::~Measurement() {
  std::cout << "[ limits ] " << what_ << ": " << static_cast<long>(ElapsedMs()) << " ms, peak " << PeakKb() / 1024
            << " MB" << (peakRestarted_ ? "" : " (process peak)") << std::endl;
}

double Measurement::ElapsedMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace zarvel::test
