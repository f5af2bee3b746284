// What a run-time error is: its number, where it was raised, its text, the
// help topic that explains it and the line of the failing statement. The
// exception thrown and the current-error object an error handler reads
// both hold one, so an error passes between them whole.
#pragma once

#include <cstdint>
#include <string>

namespace host {

struct ErrorRecord {
  int32_t number = 0;
  std::string source;
  std::string description;
  std::string helpFile;
  int32_t helpContext = 0;
  // The line of the failing statement (the host's Erl); 0 when none was recorded.
  int32_t line = 0;
};

}  // namespace host
