// The command line of zarvel-render:
//
//   zarvel-render FORM.json --out DIR [--state S]...
//   zarvel-render [FORM.json --out DIR [--state S]...] --gallery DIR
//
// Parse gives the request, or the reason the line is refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zarvel::render {

struct RenderRequest {
  std::string formPath;
  std::string outDir;
  std::vector<std::string> states;  // as asked for, each once; "normal" when none
  std::string galleryDir;           // empty: no gallery
};

// The states a control can be rendered in.
const std::vector<std::string>& KnownStates();

// The request, or nullopt with `error` saying what is wrong.
std::optional<RenderRequest> Parse(const std::vector<std::string>& args, std::string& error);

std::string Usage();

}  // namespace zarvel::render
