// The host's standard run-time error numbers and their descriptions, as one
// list: the named constants and the description lookup come from it.
#pragma once

#include <cstdint>
#include <string_view>

// X(Name, Number, Description)
#define HOST_ERROR_LIST(X)                                                                   \
  X(ReturnWithoutGoSub, 3, "Return without GoSub")                                           \
  X(InvalidProcedureCall, 5, "Invalid procedure call or argument")                           \
  X(Overflow, 6, "Overflow")                                                                 \
  X(OutOfMemory, 7, "Out of memory")                                                         \
  X(SubscriptOutOfRange, 9, "Subscript out of range")                                        \
  X(ArrayLocked, 10, "This array is fixed or temporarily locked")                            \
  X(DivisionByZero, 11, "Division by zero")                                                  \
  X(TypeMismatch, 13, "Type mismatch")                                                       \
  X(OutOfStringSpace, 14, "Out of string space")                                             \
  X(OutOfStackSpace, 28, "Out of stack space")                                               \
  X(InternalError, 51, "Internal error")                                                     \
  X(FileNotFound, 53, "File not found")                                                      \
  X(PathFileAccessError, 75, "Path/File access error")                                       \
  X(ObjectNotSet, 91, "Object variable or With block variable not set")                      \
  X(InvalidUseOfNull, 94, "Invalid use of Null")                                             \
  X(InvalidFileFormat, 321, "Invalid file format")                                           \
  X(InvalidPropertyValue, 380, "Invalid property value")                                     \
  X(InvalidPropertyArrayIndex, 381, "Invalid property array index")                          \
  X(SetNotSupportedAtRuntime, 382, "Set not supported at runtime")                          \
  X(SetNotSupportedReadOnly, 383, "Set not supported (read-only property)")                  \
  X(SetNotPermitted, 387, "Set not permitted")                                               \
  X(GetNotSupportedAtRuntime, 393, "Get not supported at runtime")                           \
  X(GetNotSupportedWriteOnly, 394, "Get not supported (write-only property)")                \
  X(PropertyNotFound, 422, "Property not found")                                             \
  X(PropertyOrMethodNotFound, 423, "Property or method not found")                           \
  X(ObjectRequired, 424, "Object required")                                                  \
  X(ObjectDoesNotSupportMember, 438, "Object doesn't support this property or method")       \
  X(AutomationError, 440, "Automation error")                                                \
  X(ObjectDoesNotSupportAction, 445, "Object doesn't support this action")                   \
  X(NamedArgumentsNotSupported, 446, "Object doesn't support named arguments")               \
  X(NamedArgumentNotFound, 448, "Named argument not found")                                  \
  X(ArgumentNotOptional, 449, "Argument not optional")                                       \
  X(WrongNumberOfArguments, 450, "Wrong number of arguments or invalid property assignment") \
  X(KeyAlreadyAssociated, 457, "This key is already associated with an element of this collection") \
  X(InvalidPicture, 481, "Invalid picture")                                                  \
  X(IndexOutOfBounds, 35600, "Index out of bounds")                                          \
  X(ElementNotFound, 35601, "Element not found")                                             \
  X(KeyNotUnique, 35602, "Key is not unique in collection")                                  \
  X(InvalidKey, 35603, "Invalid Key")                                                        \
  X(ApplicationDefined, 65535, "Application-defined or object-defined error")

namespace host::err {

// Turns the list of errors into compile-time constants and declares the two lookups that work on
// the same rows. The list is a macro taking another macro, X, which it applies to each row, so
// whoever expands it decides what a row becomes. Here a row becomes a constant in host::err and
// its text is dropped; the lookup's source file expands the list again into a table of numbers and
// texts. HOST_ERROR_LIST therefore has to stay defined after this header, while the helper macro
// is needed for one expansion and is undefined straight after it.
#define HOST_ERROR_CONSTANT(name, number, text) inline constexpr int32_t name = number;
// The row for Overflow expands to an inline constexpr int32_t named Overflow with the value 6,
// which callers write as err::Overflow. Being inline, it can be defined in each source file that
// includes this header without clashing at link time. A new row must go in at its place in number
// order, or the static_assert beside the lookup table stops the build, and every row but the last
// needs its trailing backslash to keep the macro going. A repeated name fails to compile here, but
// a repeated number passes that check, and the lookup then finds the first of the two rows.
HOST_ERROR_LIST(HOST_ERROR_CONSTANT)
#undef HOST_ERROR_CONSTANT

// The text the host gives an error number; numbers it does not define get
// "Application-defined or object-defined error", as the host reports them.
std::string_view StandardDescription(int32_t number);

// Whether the number is one the host defines (the others are the program's own).
bool IsStandard(int32_t number);

}  // namespace host::err
