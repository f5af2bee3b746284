// The one error a form file's loading or saving throws: which file, where
// in it (a JSON path such as controls[2].properties.Caption) and what is
// wrong. It is a run-time error of the host, numbered as the host numbers
// file faults, so code that handles run-time errors handles it too.
#pragma once

#include <cstdint>
#include <string>

#include "host/values/RuntimeError.h"

namespace host {

class FormFileError : public RuntimeError {
 public:
  // The host's numbers for the faults a form file meets.
  static constexpr int32_t kFileNotFound = err::FileNotFound;
  static constexpr int32_t kPathFileAccess = err::PathFileAccessError;  // reading or writing failed
  static constexpr int32_t kInvalidFormat = err::InvalidFileFormat;     // the content is wrong
  static constexpr int32_t kInvalidValue = err::InvalidPropertyValue;   // a document that cannot be saved as it stands

  // The description reads "<file>: <place>: <problem>"; an empty place is
  // left out.
  FormFileError(int32_t number, std::string file, std::string place, std::string problem);

  const std::string& File() const { return file_; }
  const std::string& Place() const { return place_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::string file_;
  std::string place_;
  std::string problem_;
};

}  // namespace host
