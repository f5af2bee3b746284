// The run-time error and the per-thread current-error object.
#include <gtest/gtest.h>

#include <thread>

#include "host/values/ErrObject.h"
#include "tests/support/ExpectError.h"

namespace host {
namespace {

TEST(RuntimeError, StandardDescriptions) {
  // The table mixes numbers that have a text of their own with numbers that fall back to the
  // general one, among them 1234 and a negative value.
  const std::pair<int32_t, const char*> rows[] = {
      {5, "Invalid procedure call or argument"},
      {6, "Overflow"},
      {9, "Subscript out of range"},
      {13, "Type mismatch"},
      {75, "Path/File access error"},
      {321, "Invalid file format"},
      {91, "Object variable or With block variable not set"},
      {380, "Invalid property value"},
      {438, "Object doesn't support this property or method"},
      {457, "This key is already associated with an element of this collection"},
      {35600, "Index out of bounds"},
      {35602, "Key is not unique in collection"},
      {35603, "Invalid Key"},
      {65535, "Application-defined or object-defined error"},
      {1234, "Application-defined or object-defined error"},  // numbers the host does not define
      {-1, "Application-defined or object-defined error"},
  };
  for (const auto& [number, text] : rows) {
    const RuntimeError e(number);
    EXPECT_EQ(e.Description(), text) << number;
    // Code that catches a plain std::exception must see the same text as code that reads the
    // description.
    EXPECT_STREQ(e.what(), text);
  }
  // A text given by the caller wins over the standard one, which for 380 would be "Invalid
  // property value".
  const RuntimeError own(380, "ZarvelCtl.Zarvel", "Custom text", "help.chm", 17, 42);
  EXPECT_EQ(own.Description(), "Custom text");
  EXPECT_EQ(own.Source(), "ZarvelCtl.Zarvel");
  EXPECT_EQ(own.HelpContext(), 17);
  EXPECT_EQ(own.Line(), 42);
  EXPECT_TRUE(err::IsStandard(13));
  // 65535 has a description, but it is the general fallback, so the number does not count as
  // standard.
  EXPECT_FALSE(err::IsStandard(65535));
}

TEST(ErrObject, RaiseCaptureAndClear) {
  ErrObject& e = Err();
  // The object is shared by everything on this thread, so the test clears it first and again at
  // the end.
  e.Clear();
  // Raise both throws and fills in the object, so the description can be read afterwards.
  EXPECT_RUNTIME_ERROR(e.Raise(9), 9);
  EXPECT_EQ(e.Description(), "Subscript out of range");
  // What was not given comes from the error not yet cleared, except a
  // description that belonged to another number.
  e.SetSource("Src");
  try {
    // The object still holds error 9 with the source "Src". The new error takes over the source,
    // but not the text of 9, and so gets the standard text of 13.
    e.Raise(13);
  } catch (const RuntimeError& r) {
    EXPECT_EQ(r.Source(), "Src");
    EXPECT_EQ(r.Description(), "Type mismatch");
  }
  EXPECT_RUNTIME_ERROR(e.Raise(50000, "Mine", "My own"), 50000);
  EXPECT_EQ(e.Description(), "My own");
  e.Clear();
  EXPECT_EQ(e.Number(), 0);
  EXPECT_EQ(e.Description(), "");

  RuntimeError thrown(11, "Calc");
  thrown.SetLine(120);
  e.Capture(thrown);
  EXPECT_EQ(e.Number(), 11);
  EXPECT_EQ(e.Line(), 120);
  // No description was given for 11, so the standard text is filled in.
  EXPECT_EQ(e.ToError().Description(), "Division by zero");

  try {
    throw std::runtime_error("boom");
  } catch (...) {
    // This has to be called inside the handler, since there is a current exception only while one
    // is being handled. An exception that is no RuntimeError becomes number 51 and keeps its own
    // message.
    e.CaptureCurrentException();
  }
  EXPECT_EQ(e.Number(), 51);
  EXPECT_EQ(e.Description(), "boom");
  e.Clear();
}

TEST(ErrObject, AnErrorPassesThroughTheObjectWithEveryFieldOfItsRecord) {
  ErrObject& e = Err();
  const RuntimeError thrown(ErrorRecord{50001, "Zarvel", "Own text", "Zarvel1.chm", 4321, 77});
  e.Capture(thrown);
  const RuntimeError again = e.ToError();
  // The same checks run on the record the object holds and on the one in the error made from it,
  // so a field lost in either direction shows up.
  for (const ErrorRecord* r : {&e.Record(), &again.Record()}) {
    EXPECT_EQ(r->number, 50001);
    EXPECT_EQ(r->source, "Zarvel");
    EXPECT_EQ(r->description, "Own text");
    EXPECT_EQ(r->helpFile, "Zarvel1.chm");
    EXPECT_EQ(r->helpContext, 4321);
    EXPECT_EQ(r->line, 77);
  }
  ErrorRecord bare;
  bare.number = 9;
  EXPECT_EQ(RuntimeError(bare).Description(), "Subscript out of range");  // an empty text is the standard one
  e.Clear();
}

TEST(ErrObject, OnePerThread) {
  Err().Clear();
  Err().SetNumber(5);
  // Starting from -1 tells a thread that read a fresh 0 from one that never stored anything. The
  // join comes before the check, so the value is settled.
  int32_t seen = -1;
  std::thread([&] { seen = Err().Number(); }).join();
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(Err().Number(), 5);
  Err().Clear();
}

}  // namespace
}  // namespace host
