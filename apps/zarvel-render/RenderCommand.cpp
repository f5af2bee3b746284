// The command line of zarvel-render.
#include "apps/zarvel-render/RenderCommand.h"

#include <algorithm>

namespace zarvel::render {

// The one list behind both the usage text and the check of --state, in the order shown to the
// user. The static is built on the first call, so the reference stays valid afterwards.
const std::vector<std::string>& KnownStates() {
  static const std::vector<std::string> states = {"normal", "focus",   "default",      "disabled",
                                                  "hot",    "pressed", "outside", "drop-pressed", "menu-open"};
  return states;
}

std::string Usage() {
  std::string states;
  for (const auto& s : KnownStates()) states += (states.empty() ? "" : ", ") + s;
  return "usage: zarvel-render FORM.json --out DIR [--state S]... [--gallery DIR]\n"
         "       zarvel-render --gallery DIR\n"
         "Writes DIR/NAME-S.png for every Zarvel control NAME on the form and every state S\n"
         "(" + states + "; normal when none is given).\n"
         "menu-open also writes DIR/NAME-menu-open.menu.png, the open menu itself.\n"
         "--gallery DIR writes DIR/gallery.png: looks x styles x states.\n";
}

// Reads the arguments in one pass, then checks which of them go together. The first problem sets
// `error` and gives nothing.
std::optional<RenderRequest> Parse(const std::vector<std::string>& args, std::string& error) {
  RenderRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves `i` onto it, so the loop does not read it
    // again as a form file. A missing or empty one is an error. One that starts with '-' is taken
    // as the value all the same.
    auto value = [&](const char* option) -> std::optional<std::string> {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = std::string(option) + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--out" || a == "--gallery") {
      auto v = value(a.c_str());
      if (!v) return std::nullopt;
      (a == "--out" ? request.outDir : request.galleryDir) = *v;
    } else if (a == "--state") {
      auto v = value("--state");
      if (!v) return std::nullopt;
      const auto& known = KnownStates();
      if (std::find(known.begin(), known.end(), *v) == known.end()) {
        error = "unknown state '" + *v + "'";
        return std::nullopt;
      }
      // A repeated state is dropped and the first order kept: hot, focus, hot gives hot, focus. By
      // contrast, a repeated --out or --gallery replaces the earlier value.
      if (std::find(request.states.begin(), request.states.end(), *v) == request.states.end()) {
        request.states.push_back(*v);
      }
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" is too short to count as an option and is taken as the form path.
      error = "unknown option '" + a + "'";
      return std::nullopt;
    } else if (request.formPath.empty()) {
      request.formPath = a;
    } else {
      error = "more than one form file";
      return std::nullopt;
    }
  }
  // --gallery alone is a complete request; otherwise a form file is needed.
  if (request.formPath.empty() && request.galleryDir.empty()) {
    error = "no form file";
    return std::nullopt;
  }
  if (!request.formPath.empty() && request.outDir.empty()) {
    error = "--out DIR is needed with a form file";
    return std::nullopt;
  }
  // Reached without a form only when --gallery was given, where these two options would have no
  // effect.
  if (request.formPath.empty() && (!request.outDir.empty() || !request.states.empty())) {
    error = "--out and --state need a form file";
    return std::nullopt;
  }
  // The default comes after the checks. Set earlier, it would make a plain --gallery request fail
  // the one above, as if --state had been given.
  if (request.states.empty()) request.states.push_back("normal");
  return request;
}

}  // namespace zarvel::render
