// The per-thread current-error object.
#include "host/values/ErrObject.h"

#include <new>

namespace host {

void ErrObject::Clear() { *this = ErrObject(); }

void ErrObject::Raise(int32_t number, std::optional<std::string> source,
                      std::optional<std::string> description, std::optional<std::string> helpFile,
                      std::optional<int32_t> helpContext) {
  // A new number with no description of its own must not inherit the text
  // of a different, earlier error.
  if (!description && number != number_) description_.clear();
  number_ = number;
  if (source) source_ = std::move(*source);
  if (description) description_ = std::move(*description);
  if (helpFile) helpFile_ = std::move(*helpFile);
  if (helpContext) helpContext_ = *helpContext;
  line_ = 0;
  if (description_.empty()) description_ = std::string(err::StandardDescription(number));
  throw ToError();
}

void ErrObject::Capture(const RuntimeError& error) {
  number_ = error.Number();
  source_ = error.Source();
  description_ = error.Description();
  helpFile_ = error.HelpFile();
  helpContext_ = error.HelpContext();
  line_ = error.Line();
}

void ErrObject::CaptureCurrentException() {
  try {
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

RuntimeError ErrObject::ToError() const {
  return RuntimeError(number_, source_, description_, helpFile_, helpContext_, line_);
}

ErrObject& Err() {
  thread_local ErrObject current;
  return current;
}

}  // namespace host
