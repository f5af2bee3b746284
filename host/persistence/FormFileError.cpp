// The form file's error.
#include "host/persistence/FormFileError.h"

#include <utility>

namespace host {
namespace {

// Joins file, place and problem into the error's description, and keeps the three parts separately
// for callers to query.
std::string Describe(const std::string& file, const std::string& place, const std::string& problem) {
  std::string text = file.empty() ? std::string("form file") : file;
  if (!place.empty()) text += ": " + place;
  return text + ": " + problem;
}

}  // namespace

// The base class is initialised before the members, so Describe reads the three strings before
// they are moved from.
FormFileError::FormFileError(int32_t number, std::string file, std::string place, std::string problem)
    : RuntimeError(number, "FormFile", Describe(file, place, problem)),
      file_(std::move(file)),
      place_(std::move(place)),
      problem_(std::move(problem)) {}

}  // namespace host
