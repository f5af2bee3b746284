// Times a piece of work and the memory it takes at its peak, and prints
// both as one line ("[ limits ] 1000 controls: 812 ms, peak 143 MB").
// Figures are printed, never asserted: time budgets belong in bench/.
#pragma once

#include <chrono>
#include <string>

namespace zarvel::test {

class Measurement {
 public:
  // Starts the clock and, where the kernel allows, starts the peak over.
  explicit Measurement(std::string what);
  ~Measurement();
  Measurement(const Measurement&) = delete;
  Measurement& operator=(const Measurement&) = delete;

  double ElapsedMs() const;

 private:
  std::string what_;
  std::chrono::steady_clock::time_point start_;
  bool peakRestarted_;
};

}  // namespace zarvel::test
