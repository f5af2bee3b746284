// Saving form files: the document is checked, turned into JSON with its
// keys in a fixed order, and written through a new file renamed over the
// old one.
#include "host/persistence/FormFile.h"
#include "host/persistence/FormFileCheck.h"
#include "host/persistence/FormFileReplace.h"
#include "host/persistence/PropertyBagJson.h"

namespace host {
namespace {

void PutBounds(FormJson& json, const FormBounds& b) {
  json["left"] = b.left;
  json["top"] = b.top;
  json["width"] = b.width;
  json["height"] = b.height;
}

// One control as an object, its keys in the order assigned here. Its bag sits at depth 4: the top
// level is 1, the controls array 2, the control 3 and its properties 4.
FormJson ControlJson(const BagJsonWriter& writer, const FormControl& control, const JsonPath& at) {
  FormJson json = FormJson::object();
  json["type"] = control.type;
  json["name"] = control.name;
  PutBounds(json, control.bounds);
  json["tabIndex"] = control.tabIndex;
  json["properties"] = writer.WriteBag(control.properties, at.Key("properties"), 4);
  return json;
}

}  // namespace

std::string FormFileText(const FormDocument& document, std::string_view fileName, const FormFileLimits& limits) {
  // One writer serves the whole document because it counts the pixels of every picture it writes;
  // a writer per control would apply the limit to each alone.
  const BagJsonWriter writer(std::string(fileName), limits);
  FormFileOptions options;
  options.limits = limits;
  // Fail throws, so the first problem the check reports ends the save before any JSON is built.
  CheckFormDocument(document, options, [&](const JsonPath& at, const std::string& problem) { writer.Fail(at, problem); });

  const JsonPath top;
  FormJson root = FormJson::object();
  root["version"] = FormDocument::kFormatVersion;
  FormJson form = FormJson::object();
  form["name"] = document.name;
  PutBounds(form, document.bounds);
  form["properties"] = writer.WriteBag(document.properties, top.Key("form").Key("properties"), 3);
  root["form"] = std::move(form);
  FormJson controls = FormJson::array();
  // Kept in a named variable because the paths made from it hold a pointer to it.
  const JsonPath controlsAt = top.Key("controls");
  for (std::size_t i = 0; i < document.controls.size(); ++i)
    controls.push_back(ControlJson(writer, document.controls[i], controlsAt.Index(i)));
  root["controls"] = std::move(controls);

  // The strict handler throws on text that is not UTF-8. The closing newline counts towards the
  // size limit below.
  std::string text = root.dump(2, ' ', false, FormJson::error_handler_t::strict) + '\n';
  if (text.size() > limits.maxFileBytes)
    writer.Fail(top, "the form file would be " + std::to_string(text.size()) + " bytes, more than the " +
                         std::to_string(limits.maxFileBytes) + " a form file may have");
  return text;
}

void SaveFormFile(const FormDocument& document, const std::string& path, const FormFileLimits& limits) {
  // The text is complete before the replacement starts, so a refused document never touches the
  // old file.
  ReplaceFileContents(path, FormFileText(document, path, limits));
}

}  // namespace host
