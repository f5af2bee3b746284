// The errors the dropdown items raise to their caller, with the source text
// the library gives them: its file name, a point and the class name
// ("ZarvelCtl.DropDownItems").
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zarvel::items {

inline constexpr std::int32_t kIndexOutOfBounds = 35600;
inline constexpr std::int32_t kKeyNotUnique = 35602;
inline constexpr std::int32_t kInvalidKey = 35603;
// An item whose collection it was never given, or whose collection has ended.
inline constexpr std::int32_t kNoParent = static_cast<std::int32_t>(0x80040001);

inline constexpr std::string_view kCollectionClass = "DropDownItems";
inline constexpr std::string_view kItemClass = "DropDownItem";

// The errors that reach the caller as they are, without a report.
inline constexpr std::array<std::int32_t, 4> kCallerErrors{kIndexOutOfBounds, kKeyNotUnique, kInvalidKey, kNoParent};

// Throws the error with its message and the class's source text.
[[noreturn]] void RaiseItemError(std::int32_t number, std::string_view className);

}  // namespace zarvel::items
