// zarvel-render from the outside: a form file with Zarvel controls on it
// rendered in each state, the open menu beside its button, a form that
// fails to load, and a command line it refuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "control/Zarvel.h"
#include "host/forms/Form.h"
#include "tests/support/TestFiles.h"

namespace zarvel {
namespace {

namespace fs = std::filesystem;

fs::path Program() { return fs::path(ZARVEL_TEST_OUTPUT_DIR).parent_path() / "apps" / "zarvel-render"; }

// The exit status of the program run with the arguments; its output is kept in `log`.
int RunRenderer(const std::string& arguments, const fs::path& log) {
  const std::string command = "'" + Program().string() + "' " + arguments + " > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ZarvelRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = test::FreshFolder("zarvel-render");
    Zarvel::Register();
    auto form = host::Form::Create("frmButtons", true, 300, 120);
    auto plain = std::make_shared<Zarvel>();
    form->Add(plain, "cmdPlain", 10, 10, 90, 26);
    auto split = std::make_shared<Zarvel>();
    form->Add(split, "cmdSplit", 110, 10, 110, 26);
    split->SetStyle(zvStyleSplitDropdown);
    split->SetCaption("&Save");
    form->Save((folder / "buttons.json").string());
  }
  fs::path folder;
};

TEST_F(ZarvelRenderTest, WritesEachControlInEachStateAsked) {
  const fs::path out = folder / "out";
  ASSERT_EQ(RunRenderer("'" + (folder / "buttons.json").string() + "' --out '" + out.string() +
                    "' --state normal --state pressed --state menu-open --state focus",
                folder / "log.txt"),
            0)
      << test::ReadFile(folder / "log.txt");
  for (const char* name : {"cmdPlain-normal", "cmdPlain-pressed", "cmdPlain-focus", "cmdSplit-normal",
                           "cmdSplit-pressed", "cmdSplit-focus", "cmdSplit-menu-open", "cmdSplit-menu-open.menu"}) {
    EXPECT_TRUE(fs::exists(out / (std::string(name) + ".png"))) << name;
  }
  // A standard button has no menu: said so, the others still rendered.
  EXPECT_FALSE(fs::exists(out / "cmdPlain-menu-open.png"));
  EXPECT_NE(test::ReadFile(folder / "log.txt").find("cmdPlain: the control's style opens no menu"), std::string::npos);
  // Different states are different pictures.
  EXPECT_NE(test::ReadFile(out / "cmdPlain-normal.png"), test::ReadFile(out / "cmdPlain-pressed.png"));
}

TEST_F(ZarvelRenderTest, AFormThatFailsToLoadIsExitOneWithTheHostsError) {
  test::WriteFile(folder / "broken.json", "{\"version\": 1, \"form\": ");
  EXPECT_EQ(RunRenderer("'" + (folder / "broken.json").string() + "' --out '" + folder.string() + "'", folder / "log.txt"), 1);
  EXPECT_NE(test::ReadFile(folder / "log.txt").find("broken.json"), std::string::npos);
}

TEST_F(ZarvelRenderTest, ABadCommandLineIsExitTwoWithTheUsage) {
  for (const char* arguments : {"", "--bogus", "form.json", "form.json --out", "form.json --out x --state sideways",
                                "a.json b.json --out x"}) {
    EXPECT_EQ(RunRenderer(arguments, folder / "log.txt"), 2) << arguments;
    EXPECT_NE(test::ReadFile(folder / "log.txt").find("usage: zarvel-render"), std::string::npos) << arguments;
  }
}

TEST_F(ZarvelRenderTest, WritesTheGallery) {
  ASSERT_EQ(RunRenderer("--gallery '" + folder.string() + "'", folder / "log.txt"), 0);
  EXPECT_TRUE(fs::exists(folder / "gallery.png"));
}

}  // namespace
}  // namespace zarvel
