// zarvel-demo on bad input: a clear message on standard error and a
// non-zero exit, never a crash; and a good script replayed headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace {

using namespace std::chrono_literals;
using zarvel::test::ChildProcess;

const std::filesystem::path kOutput = std::filesystem::path(ZARVEL_TEST_OUTPUT_DIR) / "demo-cli";

std::string WriteFile(const std::string& name, const std::string& text) {
  std::filesystem::create_directories(kOutput);
  const auto path = kOutput / name;
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

struct Outcome {
  int code;
  std::string out, err;
};

Outcome Demo(std::vector<std::string> args) {
  args.insert(args.begin(), ZARVEL_DEMO_BINARY);
  ChildProcess child;
  EXPECT_TRUE(child.Start(args, {"ZARVEL_DISPLAY=headless", "DISPLAY="}));
  const int code = child.Wait(60s);
  return {code, child.Output(), child.Errors()};
}

struct BadScript {
  const char* text;
  const char* message;
};

// Each row: a script with one fault and what the message must say.
const BadScript kBadScripts[] = {
    {"click 10 10\njump 3 4\n", "line 2: unknown command 'jump'"},
    {"click 10\n", "line 1: 'click' takes 2 arguments, not 1"},
    {"move -1 5\n", "line 1: coordinates are whole numbers"},
    {"move 5 5px\n", "line 1: coordinates are whole numbers"},
    {"# fine\n\nwait 10 20\n", "line 3: 'wait' takes 1 argument, not 2"},
    {"wait 9999999\n", "line 1: a wait is a whole number"},
    {"key Hyper+A\n", "line 1: unknown modifier 'Hyper'"},
    {"key Alt+\n", "line 1: unknown key 'Alt+'"},
    {"key F13\n", "line 1: unknown key 'F13'"},
    {"screenshot   \n", "line 1: 'screenshot' needs a file name"},
    {"down\nup extra\n", "line 2: 'up' takes 0 arguments, not 1"},
    {"click 1 1\x01\n", "line 1: a control character"},
};

TEST(DemoCommandLine, BadScriptsAreRefusedWithTheirLineBeforeAnythingRuns) {
  for (const BadScript& bad : kBadScripts) {
    const Outcome run = Demo({"--script", WriteFile("bad.txt", bad.text)});
    EXPECT_EQ(run.code, 2) << bad.text;
    EXPECT_NE(run.err.find(bad.message), std::string::npos) << bad.text << " gave: " << run.err;
    EXPECT_EQ(run.out, "") << "no form should have run for " << bad.text;
  }
}

TEST(DemoCommandLine, MissingFilesAndBadArgumentsFailClearly) {
  const struct {
    std::vector<std::string> args;
    int code;
    const char* message;
  } cases[] = {
      {{"--script", (kOutput / "no-such-script.txt").string()}, 2, "no such file"},
      {{"--script", kOutput.string()}, 2, "a folder, not a script file"},
      {{"--form", (kOutput / "no-such-form.json").string()}, 1, "no-such-form.json"},
      {{"--form", WriteFile("broken.json", "{ \"version\": 1,")}, 1, "broken.json"},
      {{"--frobnicate"}, 2, "unknown argument '--frobnicate'"},
      {{"--screenshot"}, 2, "a file name must follow '--screenshot'"},
      {{"--screenshot", (kOutput / "no-such-dir" / "x.png").string()}, 1, "cannot write"},
  };
  std::filesystem::create_directories(kOutput);
  for (const auto& c : cases) {
    const Outcome run = Demo(c.args);
    EXPECT_EQ(run.code, c.code) << c.args[0];
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args[0] << " gave: " << run.err;
  }
}

TEST(DemoCommandLine, AScriptReplaysHeadlessAndWritesItsScreenshots) {
  const std::string step = (kOutput / "step one.png").string(), last = (kOutput / "last.png").string();
  std::filesystem::remove(step);
  std::filesystem::remove(last);
  // A click on the standard button, the split button's menu and its second
  // entry, an access key, then a screenshot whose name has a space in it.
  const std::string script = WriteFile("good.txt",
                                       "click 80 35\nclick 590 35\nclick 500 92\nkey Alt+T\nscreenshot " + step +
                                           "\n");
  const Outcome run = Demo({"--script", script, "--screenshot", last});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string expected[] = {"cmdStandard: Click", "cmdSplit: Dropdown", "cmdSplit: DropdownItemClick autosave",
                                  "thStandard: Click"};
  std::size_t at = 0;
  for (const std::string& line : expected) {
    at = run.out.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << " missing, or out of order, in:\n" << run.out;
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(step));
  EXPECT_TRUE(std::filesystem::is_regular_file(last));
}

}  // namespace
