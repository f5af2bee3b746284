// Base64 (the standard alphabet, "=" padding), as form files keep the PNG
// data of pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

std::string EncodeBase64(std::span<const std::uint8_t> bytes);

// The bytes, or nothing when the text is not strict base64: only the
// alphabet, a length that is a multiple of four, padding only at the end
// and no stray bits in the last character.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace host
