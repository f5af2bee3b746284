// The per-thread current-error object.
#include "host/values/ErrObject.h"

#include <new>

namespace host {

// Holds a thread's current error and turns it into an exception and back. Raise merges its
// arguments into the held record and throws a copy of it, so the object still describes the error
// while it travels; Capture stores a caught one.
void ErrObject::Clear() { *this = ErrObject(); }

void ErrObject::Raise(int32_t number, std::optional<std::string> source,
                      std::optional<std::string> description, std::optional<std::string> helpFile,
                      std::optional<int32_t> helpContext) {
  // A new number with no description of its own must not inherit the text
  // of a different, earlier error.
  if (!description && number != record_.number) record_.description.clear();
  record_.number = number;
  if (source) record_.source = std::move(*source);
  if (description) record_.description = std::move(*description);
  if (helpFile) record_.helpFile = std::move(*helpFile);
  if (helpContext) record_.helpContext = *helpContext;
  record_.line = 0;
  // After an uncleared error 9, raising 5 without a description gives "Invalid procedure call or
  // argument", while raising 9 again keeps the held text.
  if (record_.description.empty()) record_.description = std::string(err::StandardDescription(number));
  throw ToError();
}

void ErrObject::Capture(const RuntimeError& error) { record_ = error.Record(); }

void ErrObject::CaptureCurrentException() {
  try {
    // Rethrows to learn the type, so an exception must be in flight; otherwise this ends the
    // program.
    throw;
  } catch (const RuntimeError& e) {
    Capture(e);
  } catch (const std::bad_alloc&) {
    Capture(RuntimeError(err::OutOfMemory));
  } catch (const std::exception& e) {
    Capture(RuntimeError(err::InternalError, {}, e.what()));
  } catch (...) {
    Capture(RuntimeError(err::InternalError));
  }
}

RuntimeError ErrObject::ToError() const { return RuntimeError(record_); }

ErrObject& Err() {
  thread_local ErrObject current;
  return current;
}

}  // namespace host
