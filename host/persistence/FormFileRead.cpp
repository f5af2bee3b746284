// Loading form files. The text is parsed under the form file's limits,
// then read into a new document that is handed out only when every part of
// it has been checked.
#include <array>
#include <cstring>

#include "host/persistence/FormFile.h"
#include "host/persistence/FormFileCheck.h"
#include "host/persistence/FormFileParse.h"
#include "host/persistence/PropertyBagJson.h"
#include "platform/Files.h"

namespace host {
namespace {

// The members of an object by name; an unknown member is refused, and so
// is a missing one unless its name is in `optional`.
template <std::size_t N>
std::array<const FormJson*, N> Members(const BagJsonReader& reader, const FormJson& json, const JsonPath& at, int depth,
                                       const std::array<std::string_view, N>& names, std::string_view optional,
                                       std::string_view what) {
  // This has to come before the loop, since items() also walks an array, handing out its indexes
  // as keys.
  reader.ExpectObject(json, at, depth);
  // Results stand in the order of `names`, not of the file, so callers pick members by position. A
  // null pointer means the member has not been seen.
  std::array<const FormJson*, N> found{};
  for (const auto& [key, value] : json.items()) {
    std::size_t i = 0;
    while (i < N && names[i] != key) ++i;
    // The search ran through all names without a match. Fail must not return here: with i equal to
    // N, the store after this block would land past the end of the array.
    if (i == N) {
      std::string list;
      for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
      reader.Fail(at.Key(key), std::string(what) + " has no member " + JsonPath::Quote(key) + "; its members are " + list);
    }
    found[i] = &value;
  }
  // Only the optional member can still be null on return, so it is the only pointer a caller has
  // to test.
  for (std::size_t i = 0; i < N; ++i)
    if (!found[i] && names[i] != optional) reader.Fail(at, std::string(what) + " has no \"" + std::string(names[i]) + "\"");
  return found;
}

// `members` points at four neighbouring entries in the order left, top, width, height, so the name
// lists of the form and of a control must both keep these four together in that order. Any 32-bit
// value is taken here; CheckFormDocument applies the real ranges later.
FormBounds ReadBounds(const BagJsonReader& reader, const JsonPath& at, const FormJson* const* members) {
  FormBounds b;
  b.left = reader.ReadInt(*members[0], at.Key("left"), INT32_MIN, INT32_MAX);
  b.top = reader.ReadInt(*members[1], at.Key("top"), INT32_MIN, INT32_MAX);
  b.width = reader.ReadInt(*members[2], at.Key("width"), INT32_MIN, INT32_MAX);
  b.height = reader.ReadInt(*members[3], at.Key("height"), INT32_MIN, INT32_MAX);
  return b;
}

// Looks at the version by itself, before the other members are matched, so a file of a newer
// version that also has new members is reported as newer rather than as having an unknown member.
void ReadVersion(const BagJsonReader& reader, const FormJson& root) {
  const JsonPath top;
  reader.ExpectObject(root, top, 1);
  const auto version = root.find("version");
  if (version == root.end()) reader.Fail(top, "the file has no \"version\"; is it a form file?");
  const int32_t number = reader.ReadInt(*version, top.Key("version"), INT32_MIN, INT32_MAX);
  if (number > FormDocument::kFormatVersion)
    reader.Fail(top.Key("version"), "version " + std::to_string(number) + " is newer than the " +
                                        std::to_string(FormDocument::kFormatVersion) + " this program reads");
  if (number < 1) reader.Fail(top.Key("version"), "there is no form file version " + std::to_string(number));
}

// The 3 and 4 passed below are nesting depths: the top level is 1, the controls array 2, a control
// 3 and its property bag 4. The form has no array around it, so it is at 2 and its bag at 3.
FormControl ReadControl(const BagJsonReader& reader, const FormJson& json, const JsonPath& at) {
  static constexpr std::array<std::string_view, 8> kNames{"type",   "name",     "left",      "top",
                                                          "width", "height", "tabIndex", "properties"};
  const auto m = Members(reader, json, at, 3, kNames, "properties", "a control");
  FormControl control;
  control.type = reader.ReadText(*m[0], at.Key("type"), 256);
  control.name = reader.ReadText(*m[1], at.Key("name"), 256);
  control.bounds = ReadBounds(reader, at, &m[2]);
  control.tabIndex = reader.ReadInt(*m[6], at.Key("tabIndex"), INT32_MIN, INT32_MAX);
  // Without a "properties" member the bag stays as the new control was made with it.
  if (m[7]) reader.ReadBag(*m[7], at.Key("properties"), 4, control.properties);
  return control;
}

FormDocument ReadDocument(const BagJsonReader& reader, const FormJson& root) {
  ReadVersion(reader, root);
  const JsonPath top;
  static constexpr std::array<std::string_view, 3> kRootNames{"version", "form", "controls"};
  // No name is optional at this level, so all three pointers are set and can be followed without a
  // test.
  const auto parts = Members(reader, root, top, 1, kRootNames, {}, "a form file");

  FormDocument document;
  const JsonPath formAt = top.Key("form");
  static constexpr std::array<std::string_view, 6> kFormNames{"name", "left", "top", "width", "height", "properties"};
  const auto form = Members(reader, *parts[1], formAt, 2, kFormNames, "properties", "the form");
  document.name = reader.ReadText(*form[0], formAt.Key("name"), 256);
  document.bounds = ReadBounds(reader, formAt, &form[1]);
  if (form[5]) reader.ReadBag(*form[5], formAt.Key("properties"), 3, document.properties);

  const JsonPath controlsAt = top.Key("controls");
  const FormJson& controls = *parts[2];
  // A JSON null has size 0, so without this test "controls": null would pass as a form with no
  // controls.
  if (!controls.is_array()) reader.Fail(controlsAt, "expected an array of controls");
  // CheckFormDocument has the same limit, but it runs on the finished document; testing here
  // refuses an oversized array before room is reserved and controls are built.
  if (controls.size() > reader.Limits().maxControls)
    reader.Fail(controlsAt, "the form has " + std::to_string(controls.size()) + " controls, more than the " +
                                std::to_string(reader.Limits().maxControls) + " allowed");
  document.controls.reserve(controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i)
    document.controls.push_back(ReadControl(reader, controls[i], controlsAt.Index(i)));
  return document;
}

}  // namespace

// Works in three stages: text to JSON, JSON to document, then the rules for names, ranges and
// duplicates. A fault of structure anywhere in the file is therefore reported ahead of a bad name
// or an unknown control type, even one that stands earlier in the text.
FormDocument ParseFormFile(std::string_view text, std::string_view fileName, const FormFileOptions& options) {
  const std::string file(fileName);
  const FormJson root = ParseFormJson(text, file, options.limits);
  const BagJsonReader reader(file, options.limits);
  FormDocument document = ReadDocument(reader, root);
  CheckFormDocument(document, options, [&](const JsonPath& at, const std::string& problem) { reader.Fail(at, problem); });
  return document;
}

// Views the same bytes as characters without copying them. An empty span becomes empty text, which
// is refused as malformed JSON.
FormDocument ParseFormFile(std::span<const std::uint8_t> bytes, std::string_view fileName,
                           const FormFileOptions& options) {
  return ParseFormFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), fileName, options);
}

FormDocument LoadFormFile(const std::string& path, const FormFileOptions& options) {
  // Only builds the error; each case below has to throw it. The place is left empty because these
  // faults concern the file as a whole.
  auto fail = [&](int32_t number, std::string problem) -> FormFileError {
    return FormFileError(number, path, {}, std::move(problem));
  };
  const std::size_t most = options.limits.maxFileBytes;
  win::FileRead read = win::ReadWholeFile(path, most);
  switch (read.status) {
    case win::FileRead::Status::Ok: break;
    case win::FileRead::Status::NotFound: throw fail(FormFileError::kFileNotFound, "the file does not exist");
    case win::FileRead::Status::NotAFile:
      throw fail(FormFileError::kPathFileAccess, "this is " + read.kind + ", not a file");
    // A file that grew during reading gets its own wording without a size; otherwise the message
    // gives the size that was found.
    case win::FileRead::Status::TooLarge:
      throw fail(FormFileError::kInvalidFormat,
                 (read.grew ? std::string("the file grew while it was read to more than the ")
                            : "the file is " + std::to_string(read.size) + " bytes, more than the ") +
                     std::to_string(most) + " a form file may have");
    case win::FileRead::Status::Refused:
    case win::FileRead::Status::Failed:
      throw fail(FormFileError::kPathFileAccess, std::string("the file cannot be read: ") + std::strerror(read.error));
  }
  // Reached only with status Ok, as the other cases throw. The path serves as the file name in
  // errors about the content.
  return ParseFormFile(std::string_view(read.bytes), path, options);
}

}  // namespace host
