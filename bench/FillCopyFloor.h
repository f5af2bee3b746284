// The least any repaint of a w x h face can cost: every word of the back
// buffer filled once (with the platform's wide fill) and copied once to a
// second buffer standing in for the window.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/PixelStorage.h"

namespace zarvel::bench {

class FillCopyFloor {
 public:
  FillCopyFloor(int width, int height)
      : count_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)), back_(count_), window_(count_) {}

  // One fill and one copy; the colour alternates so no pass can be skipped.
  void Run() {
    win::FillPixels(back_.data(), count_, 0xD4D0C8u + (++serial_ & 1));
    benchmark::ClobberMemory();
    std::memcpy(window_.data(), back_.data(), count_ * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(window_.data());
    benchmark::ClobberMemory();
  }

 private:
  std::size_t count_;
  std::vector<std::uint32_t> back_, window_;
  std::uint32_t serial_ = 0;
};

}  // namespace zarvel::bench
