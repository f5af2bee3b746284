// Saving and opening form files on disk: a failed save leaves the old file
// as it was and no stray file beside it; a document a form file cannot
// hold is refused before anything is written; faults of the file itself
// (missing, a folder, too large) are named.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <chrono>
#include <csignal>
#include <thread>

#include "host/values/Collection.h"
#include "host/persistence/FormFile.h"
#include "host/persistence/FormFileReplace.h"
#include "host/values/StdFont.h"
#include "host/values/VariantArray.h"
#include "tests/host/persistence/FormFileFixtures.h"
#include "tests/support/TestFiles.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using formtest::FreshFolder;
using formtest::ReadFile;
using formtest::ThreeControlForm;
using formtest::WriteFile;

// Saves and loads real files in a fresh folder, then looks at the error, the bytes of the target
// and the names left beside it. FilesIn sorts those names, because a directory is listed in no
// fixed order, and SaveError turns an expected exception into a value whose parts can be checked.
// One parameterised test spoils a new ThreeControlForm per row and expects the save to be refused.
// Tests that fork a child wait for its end before they go on, and tests of text and limits alone
// use ParseFormFile and need no file.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The error a save throws, or a failure when it throws none.
FormFileError SaveError(const FormDocument& document, const std::string& path) {
  // Only a FormFileError is turned into a result. Any other exception passes through and fails the
  // test that called.
  try {
    SaveFormFile(document, path);
  } catch (const FormFileError& e) {
    return e;
  }
  ADD_FAILURE() << "the save succeeded";
  // Something must be returned after the failure is recorded. Number 0 and the problem "none" are
  // no error the callers expect, so their own checks fail too.
  return FormFileError(0, path, {}, "none");
}

TEST(FormFileSave, ReplacesTheOldFileAndKeepsItsPermissions) {
  const auto folder = FreshFolder();
  const auto path = folder / "form.json";
  WriteFile(path, "old contents");
  // Mode 0640 is set outright, so the result does not depend on the umask the tests run under.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  SaveFormFile(ThreeControlForm(), path.string());
  EXPECT_EQ(ReadFile(path), FormFileText(ThreeControlForm()));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The single name also shows that no temporary file was left behind.
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"form.json"});
}

TEST(FormFileSave, AFolderThatIsAFileFailsClearly) {
  const auto folder = FreshFolder();
  WriteFile(folder / "plain.txt", "not a folder");
  // A regular file stands where the path needs a folder, so the system answers with "Not a
  // directory".
  const std::string path = (folder / "plain.txt" / "form.json").string();
  const FormFileError e = SaveError(ThreeControlForm(), path);
  EXPECT_EQ(e.Number(), FormFileError::kPathFileAccess);
  EXPECT_EQ(e.File(), path);
  EXPECT_EQ(e.Problem(), "a new file cannot be made in its folder: Not a directory");
  EXPECT_EQ(ReadFile(folder / "plain.txt"), "not a folder");
}

// Runs `work` on a thread that has given up its capabilities, so that file
// permissions stop it as they stop anyone, the superuser included.
// Capabilities belong to a thread: the rest of the test program keeps its own.
template <class Work>
void OnThreadWithoutCapabilities(Work work) {
  // The work is captured by reference, which is right only because join waits for the thread
  // before this function returns.
  std::thread([&] {
    // Process number 0 means the calling thread. This version of the interface spreads the
    // capabilities over more than one data element, so the array takes its length from the
    // matching constant.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    // Neither call reports a failure: the work then runs with whatever capabilities the thread
    // still has. A caller that depends on losing them must check for itself, as the read-only
    // folder test does with its probe file.
    if (::syscall(SYS_capget, &header, data) == 0) {
      // The kernel checks the effective set when a file is opened, so clearing that one is enough.
      for (auto& d : data) d.effective = 0;
      ::syscall(SYS_capset, &header, data);
    }
    work();
  }).join();
}

TEST(FormFileSave, AReadOnlyFolderFailsAndKeepsTheOldFile) {
  const auto folder = FreshFolder();
  const auto path = folder / "form.json";
  WriteFile(path, "the old form");
  // Read and execute still allow listing and entering the folder, but no new name can be made in
  // it.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  bool permissionsHold = false;
  std::optional<FormFileError> error;
  OnThreadWithoutCapabilities([&] {
    // The probe asks the system directly whether a new file can be made here, from the same thread
    // that will save. With O_EXCL the open succeeds only by creating the file.
    const int probe = ::open((folder / "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    permissionsHold = probe < 0;
    if (probe >= 0) ::close(probe);
    // Where the probe got through, a save would succeed as well and prove nothing, so it is not
    // tried and the test is skipped below.
    if (permissionsHold) error = SaveError(ThreeControlForm(), path.string());
  });
  // Write permission comes back before the skip or an assertion can leave the test, or the folder
  // would stay read-only.
  fs::permissions(folder, fs::perms::owner_all);
  if (!permissionsHold) GTEST_SKIP() << "this thread may write into a read-only folder";
  // This must end the test when no error was stored, because the lines below read through the
  // optional.
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Number(), FormFileError::kPathFileAccess);
  EXPECT_EQ(error->File(), path.string());
  EXPECT_EQ(error->Problem(), "a new file cannot be made in its folder: Permission denied");
  EXPECT_EQ(ReadFile(path), "the old form");
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"form.json"});
}

TEST(FormFileSave, AWriteThatFailsHalfWayKeepsTheOldFileAndLeavesNothingBehind) {
  // The file size limit stops the write after 64 bytes, for the superuser too.
  const auto folder = FreshFolder();
  const auto path = folder / "form.json";
  WriteFile(path, "the old form");
  // Stays empty when the save does not throw, so the comparison below fails without a separate
  // branch.
  std::string problem;
  try {
    // The limit object lives only inside the try block. The old file is written before it and read
    // back after it, so the save alone runs under the limit.
    zarvel::test::FileSizeLimit limit(64);
    SaveFormFile(ThreeControlForm(), path.string());
  } catch (const FormFileError& e) {
    problem = e.Problem();
  }
  EXPECT_EQ(problem, "the new file cannot be written: File too large");
  EXPECT_EQ(ReadFile(path), "the old form");
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"form.json"});
}

// Saving through a symbolic link writes the file it names and keeps the
// link, as editors do: a relative link, an absolute one into another
// folder, and one whose target does not exist yet.
TEST(FormFileSave, ThroughASymbolicLinkWritesItsTarget) {
  const auto folder = FreshFolder();
  fs::create_directory(folder / "elsewhere");
  WriteFile(folder / "real.json", "old");
  WriteFile(folder / "elsewhere" / "far.json", "old");
  // A relative target is resolved from the folder that holds the link and not from the working
  // directory, so this one names real.json beside it.
  fs::create_symlink("real.json", folder / "relative.json");
  fs::create_symlink(folder / "elsewhere" / "far.json", folder / "absolute.json");
  fs::create_symlink("elsewhere/new.json", folder / "dangling.json");
  fs::create_symlink("relative.json", folder / "chain.json");  // a link to a link
  const std::string text = FormFileText(ThreeControlForm());
  const struct {
    const char* link;
    fs::path target;
  } cases[] = {{"relative.json", folder / "real.json"},
               {"absolute.json", folder / "elsewhere" / "far.json"},
               {"dangling.json", folder / "elsewhere" / "new.json"},
               {"chain.json", folder / "real.json"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // Two cases end at real.json. Without the old text put back, the second would find the new
    // text from the first and pass even if its own save wrote nothing there.
    if (c.target.filename() == "real.json") WriteFile(c.target, "old");
    SaveFormFile(ThreeControlForm(), (folder / c.link).string());
    // A save that renamed its new file over the link would turn the link into a regular file, and
    // this would fail.
    EXPECT_TRUE(fs::is_symlink(folder / c.link));
    EXPECT_EQ(ReadFile(c.target), text);
  }
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"absolute.json", "chain.json", "dangling.json", "elsewhere",
                                                       "real.json", "relative.json"}));
  // The new file of the dangling link was made in the folder the link points to, and no temporary
  // file remains there.
  EXPECT_EQ(FilesIn(folder / "elsewhere"), (std::vector<std::string>{"far.json", "new.json"}));
}

// A save killed at any moment leaves the old file or the new one, whole,
// and nothing beside it that lasts: the new contents have no name until
// they are complete, and the moment between naming and renaming is swept
// up by the next save.
TEST(FormFileSave, ASaveKilledPartWayLeavesNothingBehind) {
  const auto folder = FreshFolder();
  const auto path = folder / "form.json";
  WriteFile(path, "the old form");
  // 24 MiB make a single save long enough to give the kills below a chance to land in the middle
  // of one.
  const std::string contents(std::size_t{24} << 20, 'x');
  for (int kill = 0; kill < 10; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves over and over until it is killed. It swallows every exception, because one
      // that escaped would carry the child on into the rest of the test program as a second copy.
      for (;;) {
        try {
          ReplaceFileContents(path.string(), contents);
        } catch (...) {
        }
      }
    }
    // The waits run from 3 to 66 milliseconds in steps of 7, so the ten kills meet the save loop
    // at different moments.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * kill));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for, so nothing is writing while the file is read.
    const std::string now = ReadFile(path);
    EXPECT_TRUE(now == "the old form" || now == contents) << now.size() << " bytes";
    // The file itself and at most one leftover. A third name would mean that leftovers pile up
    // from one kill to the next instead of being swept by the saves that follow.
    EXPECT_LE(FilesIn(folder).size(), 2u) << "after kill " << kill;
  }
  SaveFormFile(ThreeControlForm(), path.string());
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"form.json"});
}

// What a killed save of the same file left is removed by the next save;
// a temporary of another file, or of a writer that still runs, is not.
TEST(FormFileSave, LeftoversOfKilledSavesGoWithTheNextSave) {
  const auto folder = FreshFolder();
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  // Leaving through _exit skips the exit handlers and output buffers the child inherited from the
  // test program.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  // The child has ended and been waited for, so this number no longer belongs to a running
  // process.
  const std::string dead = std::to_string(gone);
  // The parent of the test program serves as a writer that still runs.
  const std::string running = std::to_string(::getppid());
  // The number after the target's name is the writer's process. The first two names belong to
  // form.json and the ended child, one of them in a longer form, and must go. The third has a
  // running writer and the fourth another target, so both stay.
  for (const std::string& name : {".form.json." + dead + ".0.tmp", ".form.json." + dead + ".7.1a2b.0.tmp",
                                  ".form.json." + running + ".0.tmp", ".other.json." + dead + ".0.tmp"})
    WriteFile(folder / name, "left");
  SaveFormFile(ThreeControlForm(), (folder / "form.json").string());
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{".form.json." + running + ".0.tmp",
                                                       ".other.json." + dead + ".0.tmp", "form.json"}));
}

TEST(FormFileSave, APathThatIsAFolderFails) {
  const auto folder = FreshFolder();
  fs::create_directory(folder / "form.json");
  // The folder is not empty, and the file inside shows afterwards that the failed save neither
  // replaced nor cleared it.
  WriteFile(folder / "form.json" / "inside", "kept");
  const FormFileError e = SaveError(ThreeControlForm(), (folder / "form.json").string());
  EXPECT_EQ(e.Number(), FormFileError::kPathFileAccess);
  EXPECT_EQ(e.Problem(), "the path is a folder: Is a directory");
  EXPECT_EQ(ReadFile(folder / "form.json" / "inside"), "kept");
}

// One row: a change that makes a good document unsaveable, the exact place of the error and a part
// of its problem.
struct Unsaveable {
  const char* what;
  std::function<void(FormDocument&)> spoil;
  std::string place;
  std::string problem;
};

// Gives that many arrays, each the single element of the one around it. DeepArray(1) holds just
// the number 1, and the loop adds the other levels from the inside out.
VariantArray DeepArray(int levels) {
  VariantArray array = VariantArray::Of({Variant(1)});
  for (int i = 1; i < levels; ++i) array = VariantArray::Of({Variant(std::move(array))});
  return array;
}

std::shared_ptr<StdFont> FontNamed(const std::string& name) {
  auto font = StdFont::Create();
  font->SetName(name);
  return font;
}

// Nothing here holds the size to what a form file takes, so the tests can ask for a size on either
// side of the limit.
std::shared_ptr<StdFont> FontSized(double points) {
  auto font = StdFont::Create();
  font->SetSize(points);
  return font;
}

std::vector<Unsaveable> UnsaveableDocuments() {
  // Makes a change that writes one property to control 1, the button, so the places of these rows
  // begin with controls[1]. Name and value are captured by copy, because the returned function
  // outlives the call that made it.
  auto set = [](std::string name, Variant value) {
    return [name, value](FormDocument& d) { d.controls[1].properties.WriteProperty(name, value); };
  };
  // The last rows change the document's own members instead of a property. Control 2 gets "CMDOK",
  // which clashes with "cmdOK" because names are compared without regard to case, or tab index 0,
  // which the label already has. The error is placed at the later control each time.
  return {
      {"OtherObject", set("Items", Variant(std::make_shared<Collection>())), "controls[1].properties.Items",
       "a Collection object cannot be saved"},
      {"NotANumber", set("Ratio", Variant(std::nan(""))), "controls[1].properties.Ratio.Double", "not a finite number"},
      {"InfiniteSingle", set("Ratio", Variant(std::numeric_limits<float>::infinity())),
       "controls[1].properties.Ratio.Single", "not a finite number"},
      {"TextNotUtf8", set("Caption", Variant("caf\xE9")), "controls[1].properties.Caption", "not valid UTF-8"},
      {"DateOutOfRange", set("When", Variant(Date{1e9})), "controls[1].properties.When.Date", "outside 1/1/100"},
      {"TooDeep", set("Deep", Variant(DeepArray(20))), "controls[1].properties.Deep.Array" + [] {
         std::string s;
         for (int i = 0; i < 14; ++i) s += ".Elements[0].Array";
         return s;
       }(), "nests deeper than the 48 levels"},
      // The font object takes any name and size; the file only what loading takes back.
      {"FontNameTooLong", set("Font", Variant(FontNamed(std::string(256, 'n')))), "controls[1].properties.Font.Font.Name",
       "at most 255 bytes"},
      {"FontNameNotUtf8", set("Font", Variant(FontNamed("Caf\xE9"))), "controls[1].properties.Font.Font.Name",
       "not valid UTF-8"},
      {"FontTooLarge", set("Font", Variant(FontSized(4096.0001))), "controls[1].properties.Font.Font.Size",
       "a font of 4096.0001 points is larger than the 4096"},
      {"MetafilePicture", set("Picture", Variant(StdPicture::FromMetafile(0, false))),
       "controls[1].properties.Picture.Picture", "a metafile picture cannot be saved"},
      {"BadName", [](FormDocument& d) { d.controls[2].name = "img Logo"; }, "controls[2].name", "not a valid name"},
      {"DuplicateName", [](FormDocument& d) { d.controls[2].name = "CMDOK"; }, "controls[2].name",
       "controls[1] is already named \"cmdOK\""},
      {"DuplicateTabIndex", [](FormDocument& d) { d.controls[2].tabIndex = 0; }, "controls[2].tabIndex",
       "already has tab index 0"},
      {"EmptyType", [](FormDocument& d) { d.controls[0].type.clear(); }, "controls[0].type", "not a valid control type"},
      {"HugeWidth", [](FormDocument& d) { d.bounds.width = 70000; }, "form.width", "70000 is outside 0 to 32767"},
  };
}

class FormFileUnsaveable : public ::testing::TestWithParam<Unsaveable> {};

TEST_P(FormFileUnsaveable, IsRefusedNamingThePlaceAndTheOldFileStays) {
  const Unsaveable& c = GetParam();
  const auto folder = FreshFolder();
  const auto path = folder / "form.json";
  WriteFile(path, "the old form");
  // Built anew for each row, so exactly one thing is wrong with it.
  FormDocument document = ThreeControlForm();
  c.spoil(document);
  const FormFileError e = SaveError(document, path.string());
  // Refusing a document on saving has a number of its own, while a bad file on loading gives
  // kInvalidFormat.
  EXPECT_EQ(e.Number(), FormFileError::kInvalidValue);
  EXPECT_EQ(e.Place(), c.place);
  EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.Problem();
  EXPECT_EQ(ReadFile(path), "the old form");
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"form.json"});
}

INSTANTIATE_TEST_SUITE_P(Table, FormFileUnsaveable, ::testing::ValuesIn(UnsaveableDocuments()),
                         [](const auto& info) { return std::string(info.param.what); });

// In the file an array takes three levels: the object naming its kind, the object with its members
// and the list of elements. Four levels lie above the property's value, so 14 arrays reach level 4
// + 3 * 14 = 46 and 15 reach 49, past the limit of 48.
TEST(FormFileSave, TheDeepestValueThatSavesAlsoLoads) {
  FormDocument document = ThreeControlForm();
  document.controls[1].properties.WriteProperty("Deep", Variant(DeepArray(14)));
  const FormDocument loaded = ParseFormFile(FormFileText(document), "deep.json");
  EXPECT_TRUE(SameValue(loaded.controls[1].properties.ReadProperty("Deep"), Variant(DeepArray(14))));
  document.controls[1].properties.WriteProperty("Deep", Variant(DeepArray(15)));
  // Making the text is enough to be refused, so no path is needed here.
  EXPECT_THROW(FormFileText(document), FormFileError);
}

// The other side of the limits in the table: 255 bytes and 4096 points are accepted, where 256
// bytes and 4096.0001 points are refused.
TEST(FormFileSave, TheLongestFontNameAndLargestFontThatSaveAlsoLoad) {
  FormDocument document = ThreeControlForm();
  auto font = FontSized(4096);
  font->SetName(std::string(255, 'n'));
  document.controls[1].properties.WriteProperty("Font", Variant(font));
  const FormDocument loaded = ParseFormFile(FormFileText(document), "font.json");
  EXPECT_TRUE(SameValue(loaded.controls[1].properties.ReadProperty("Font"), Variant(font)));
}

TEST(FormFileOpen, FileFaultsAreNamed) {
  const auto folder = FreshFolder();
  const std::string missing = (folder / "missing.json").string();
  try {
    LoadFormFile(missing);
    ADD_FAILURE();
  } catch (const FormFileError& e) {
    EXPECT_EQ(e.Number(), FormFileError::kFileNotFound);
    // The file as a whole is at fault, so the message has no place between the path and the
    // problem.
    EXPECT_EQ(std::string(e.what()), missing + ": the file does not exist");
  }
  // A pipe is refused at once rather than waited on.
  const auto pipe = folder / "pipe";
  // No writer ever opens this pipe, so a plain blocking open for reading would hang the test here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* kind;
  } notFiles[] = {{folder.string(), "a folder"}, {pipe.string(), "a pipe"}, {"/dev/null", "a device"}};
  for (const auto& c : notFiles) {
    try {
      LoadFormFile(c.path);
      ADD_FAILURE() << c.path;
    } catch (const FormFileError& e) {
      EXPECT_EQ(e.Number(), FormFileError::kPathFileAccess);
      EXPECT_EQ(e.Problem(), std::string("this is ") + c.kind + ", not a file");
    }
  }
}

// A file beyond the limit is refused by its real size, before it is read.
TEST(FormFileOpen, AnOversizedFileIsNamedByItsSize) {
  const auto path = FreshFolder() / "huge.json";
  WriteFile(path, "{}");
  // 40 MiB, which has to stay above the default limit for this test to mean anything.
  const std::uintmax_t size = std::uintmax_t{40} << 20;
  fs::resize_file(path, size);  // a hole: no disk used
  try {
    LoadFormFile(path.string());
    ADD_FAILURE() << "loaded";
  } catch (const FormFileError& e) {
    EXPECT_EQ(e.Number(), FormFileError::kInvalidFormat);
    // The limit is read from the defaults and not repeated as a number, so the expected text
    // follows when the default changes.
    EXPECT_EQ(e.Problem(), "the file is " + std::to_string(size) + " bytes, more than the " +
                               std::to_string(FormFileLimits{}.maxFileBytes) + " a form file may have");
  }
}

TEST(FormFileOpen, LimitsAreTheCallersToSet) {
  const std::string text = FormFileText(ThreeControlForm());
  FormFileOptions options;
  // One byte less than the text has, the largest limit that must still refuse it.
  options.limits.maxFileBytes = text.size() - 1;
  // Returns the problem, or "loaded" when nothing was thrown, so an accepted file shows up as a
  // plain mismatch in the comparison.
  const auto refused = [&](const FormFileOptions& o) {
    try {
      ParseFormFile(text, "limits.json", o);
    } catch (const FormFileError& e) {
      return e.Problem();
    }
    return std::string("loaded");
  };
  EXPECT_EQ(refused(options), "the file is " + std::to_string(text.size()) + " bytes, more than the " +
                                  std::to_string(text.size() - 1) + " a form file may have");
  // Back to the defaults before each new limit, or the one set before would refuse the text first
  // and hide the one under test.
  options = {};
  options.limits.maxValues = 20;
  EXPECT_EQ(refused(options), "the file holds more than the 20 values a form file may have");
  options = {};
  options.limits.maxControls = 2;
  EXPECT_EQ(refused(options), "the form has 3 controls, more than the 2 allowed");
  options = {};
  // The picture is 4 x 3 pixels, so its width breaks this limit while its height just fits.
  options.limits.imageLimits.maxSide = 3;
  EXPECT_EQ(refused(options), "4 is outside 1 to 3");
  // A form that knows its control types refuses the others.
  options = {};
  options.isKnownType = [](std::string_view type) { return type != "Image"; };
  EXPECT_EQ(refused(options), "there is no control type \"Image\"");
}

TEST(FormFileOpen, ThePicturesOfOneFileShareOnePixelLimit) {
  // Two pictures of 4 x 3 pixels: the second is one pixel too many.
  FormDocument document = ThreeControlForm();
  // The label now holds the image's picture too, and each place it appears counts. The label comes
  // first and uses 12 of the 23 pixels, which leaves 11 for the image's 12, so the error is placed
  // at control 2.
  document.controls[0].properties.WriteProperty("Picture", document.controls[2].properties.ReadProperty("Picture"));
  const std::string text = FormFileText(document);
  FormFileOptions options;
  options.limits.maxPicturePixels = 23;
  const std::string problem =
      "with this picture the file's pictures would hold more than the 23 pixels a form file may have";
  try {
    ParseFormFile(text, "pictures.json", options);
    ADD_FAILURE() << "loaded";
  } catch (const FormFileError& e) {
    EXPECT_EQ(e.Number(), FormFileError::kInvalidFormat);
    EXPECT_EQ(e.Place(), "controls[2].properties.Picture.Picture");
    EXPECT_EQ(e.Problem(), problem);
  }
  try {
    // Saving under the same limits finds the same place and problem, and only the error's number
    // differs.
    FormFileText(document, "pictures.json", options.limits);
    ADD_FAILURE() << "saved";
  } catch (const FormFileError& e) {
    EXPECT_EQ(e.Number(), FormFileError::kInvalidValue);
    EXPECT_EQ(e.Place(), "controls[2].properties.Picture.Picture");
    EXPECT_EQ(e.Problem(), problem);
  }
  // Exactly 12 + 12, so the limit itself is still allowed, and the text must survive loading and
  // saving unchanged.
  options.limits.maxPicturePixels = 24;
  EXPECT_EQ(FormFileText(ParseFormFile(text, "pictures.json", options), "", options.limits), text);
}

TEST(FormFileOpen, AFailedLoadLeavesTheDocumentInHandAsItWas) {
  const auto folder = FreshFolder();
  const auto good = folder / "good.json";
  const auto bad = folder / "bad.json";
  SaveFormFile(ThreeControlForm(), good.string());
  std::string text = ReadFile(good);
  // The searched text is 16 characters long and is replaced whole, which leaves the value as "nul"
  // and the JSON malformed. Searching from the end finds its last occurrence.
  WriteFile(bad, text.replace(text.rfind("\"Stretch\": false"), 16, "\"Stretch\": nul"));
  FormDocument document = LoadFormFile(good.string());
  // The load throws before the assignment can happen, so the document keeps what the good file
  // gave it.
  EXPECT_THROW(document = LoadFormFile(bad.string()), FormFileError);
  EXPECT_EQ(FormFileText(document), ReadFile(good));
}

}  // namespace
}  // namespace host
