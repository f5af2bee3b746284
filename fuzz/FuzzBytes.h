// The fuzzer's bytes read as a stream of small decisions: a byte, a choice
// among n, a number, a short text. Reading past the end yields zeros, so
// every input, however short, is a complete run.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace zarvel::fuzz {

class FuzzBytes {
 public:
  explicit FuzzBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Empty() const { return next_ >= bytes_.size(); }
  std::size_t Left() const { return Empty() ? 0 : bytes_.size() - next_; }

  std::uint8_t Byte() { return Empty() ? 0 : bytes_[next_++]; }
  bool Flag() { return (Byte() & 1) != 0; }
  // 0..n-1 (n > 0).
  int Pick(int n) { return static_cast<int>(Byte() % static_cast<unsigned>(n)); }
  template <class T>
  T Raw() {
    T value{};
    std::uint8_t raw[sizeof(T)] = {};
    for (auto& b : raw) b = Byte();
    std::memcpy(&value, raw, sizeof(T));
    return value;
  }
  // Up to maxLength bytes, the length read first.
  std::string Text(std::size_t maxLength) {
    const std::size_t length = std::min<std::size_t>(Byte() % (maxLength + 1), Left());
    std::string text(reinterpret_cast<const char*>(bytes_.data() + next_), length);
    next_ += length;
    return text;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

}  // namespace zarvel::fuzz
