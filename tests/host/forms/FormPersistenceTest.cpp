// Forms saved to and loaded from form files through real controls: the
// round trip keeps every byte, and a file the form cannot be built from, or
// a save that fails, leaves nothing half made and loses nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "host/container/ControlFactory.h"
#include "host/persistence/FormFileError.h"
#include "host/pictures/PictureCodec.h"
#include "host/controls/CommandButton.h"
#include "host/controls/Image.h"
#include "host/controls/Label.h"
#include "platform/user/WindowInspection.h"
#include "platform/user/Windows.h"
#include "tests/support/ExpectError.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using host::controls::CommandButton;
using host::controls::Image;
using host::controls::Label;
using zarvel::test::ReadFile;
using zarvel::test::WriteFile;

fs::path FreshFolder() { return zarvel::test::FreshFolder("forms"); }

const std::vector<uint32_t> kLogoPixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000, 0xFF808080, 0xFFFFFFFF};

std::shared_ptr<host::StdPicture> Logo() {
  host::DecodedImage image;
  image.width = 3;
  image.height = 2;
  image.pixels = kLogoPixels;
  return host::PictureFromImage(image).picture;
}

// The error a load raises, or a failure when it raises none.
host::FormFileError LoadError(const fs::path& path) {
  try {
    host::Form::Load(path.string());
  } catch (const host::FormFileError& e) {
    return e;
  }
  ADD_FAILURE() << path << " loaded";
  return host::FormFileError(0, "", "", "");
}

class FormPersistenceTest : public zarvel::test::FormFixture {
 protected:
  // The about form: a label, a default button and an image with a picture.
  void BuildAboutForm() {
    form_->SetCaption("About Zarvel");
    auto label = std::dynamic_pointer_cast<Label>(form_->Add("Label", "lblTitle", 8, 8, 200, 17));
    auto font = host::StdFont::Create();
    font->SetName("Tahoma");
    font->SetBold(true);
    label->SetFont(font);
    label->SetCaption("Zarvel 1.1 \xE2\x80\x94 an owner-drawn button");
    label->SetForeColor(0x800000);
    label->SetWordWrap(true);
    label->SetToolTipText("Version");
    auto ok = std::dynamic_pointer_cast<CommandButton>(form_->Add("CommandButton", "cmdOK", 200, 150, 80, 25));
    ok->SetCaption("&OK");
    form_->SetDefaultButton(ok);
    auto image = std::dynamic_pointer_cast<Image>(form_->Add("Image", "imgLogo", 8, 40, 32, 32));
    image->SetPicture(Logo());
    image->SetTag("logo");
    form_->SetTabIndex(*image, 0);
  }
};

TEST_F(FormPersistenceTest, AFormOfThreeControlsSavesLoadsAndSavesAgainToTheSameBytes) {
  BuildAboutForm();
  const fs::path folder = FreshFolder();
  form_->Save((folder / "first.json").string());

  auto loaded = host::Form::Load((folder / "first.json").string());
  EXPECT_FALSE(loaded->Changed());
  ASSERT_EQ(loaded->Controls().size(), 3u);
  auto label = std::dynamic_pointer_cast<Label>(loaded->Control("lblTitle"));
  auto ok = std::dynamic_pointer_cast<CommandButton>(loaded->Control("cmdOK"));
  auto image = std::dynamic_pointer_cast<Image>(loaded->Control("imgLogo"));
  ASSERT_TRUE(label && ok && image);
  EXPECT_EQ(loaded->Caption(), "About Zarvel");
  EXPECT_EQ(label->Caption(), "Zarvel 1.1 \xE2\x80\x94 an owner-drawn button");
  EXPECT_EQ(label->Font()->Name(), "Tahoma");
  EXPECT_TRUE(label->Font()->Bold());
  EXPECT_EQ(label->ForeColor(), 0x800000u);
  EXPECT_TRUE(label->WordWrap());
  EXPECT_EQ(label->ToolTipText(), "Version");
  EXPECT_FALSE(label->PropertyNeedsSaving("ToolTipText"));  // read, not changed
  EXPECT_EQ(ok->Caption(), "&OK");
  EXPECT_EQ(ok->AccessKeys(), "O");
  EXPECT_EQ(loaded->DefaultButton(), ok);
  EXPECT_EQ(image->Tag(), "logo");
  ASSERT_TRUE(image->Picture());
  host::DecodedImage pixels;
  ASSERT_TRUE(host::ImageFromPicture(*image->Picture(), pixels));
  EXPECT_EQ(pixels.pixels, kLogoPixels);
  EXPECT_EQ(image->Width(), 3);  // the image took its picture's size
  EXPECT_EQ(image->TabIndex(), 0);
  EXPECT_EQ(label->TabIndex(), 1);

  loaded->Save((folder / "second.json").string());
  EXPECT_EQ(ReadFile(folder / "second.json"), ReadFile(folder / "first.json"));
  // The designer opens the same file into the same form.
  auto designed = host::Form::Load((folder / "first.json").string(), false);
  EXPECT_FALSE(designed->Control("cmdOK")->Ambient().UserMode());
  designed->Save((folder / "third.json").string());
  EXPECT_EQ(ReadFile(folder / "third.json"), ReadFile(folder / "first.json"));
}

TEST_F(FormPersistenceTest, SavingClearsTheChangesAndAFailedSaveKeepsThemAndTheOldFile) {
  BuildAboutForm();
  const fs::path folder = FreshFolder();
  const fs::path path = folder / "about.json";
  form_->Save(path.string());
  EXPECT_FALSE(form_->Changed());
  auto label = form_->Control("lblTitle");
  EXPECT_FALSE(label->PropertyNeedsSaving("Caption"));
  // Editing the form's own settings is a change too.
  const std::function<void()> edits[] = {[&] { form_->SetCaption("Other"); },
                                         [&] { form_->SetBackColor(0xFF); },
                                         [&] { form_->Font()->SetItalic(true); },
                                         [&] { form_->Resize(400, 300); }};
  for (const auto& edit : edits) {
    form_->SetChanged(false);
    edit();
    EXPECT_TRUE(form_->Changed());
  }
  form_->Save(path.string());
  const std::string saved = ReadFile(path);

  std::dynamic_pointer_cast<Label>(label)->SetCaption("Changed");
  ASSERT_TRUE(form_->Changed());
  // As the superuser permissions stop nothing; a file size limit still fails the write.
  const bool superuser = ::geteuid() == 0;
  if (!superuser) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  std::string problem;
  try {
    std::optional<zarvel::test::FileSizeLimit> limit;
    if (superuser) limit.emplace(64);
    form_->Save(path.string());
  } catch (const host::FormFileError& e) {
    EXPECT_EQ(e.File(), path.string());
    EXPECT_EQ(e.Number(), host::FormFileError::kPathFileAccess);
    problem = e.Problem();
  }
  if (!superuser) fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(problem, superuser ? "the new file cannot be written: File too large"
                               : "a new file cannot be made in its folder: Permission denied");
  EXPECT_EQ(ReadFile(path), saved);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  EXPECT_TRUE(form_->Changed());
  EXPECT_TRUE(label->PropertyNeedsSaving("Caption"));
}

TEST_F(FormPersistenceTest, AControlIsInitialisedWhenAddedReadWhenLoadedAndTerminatedOnceWhenItGoes) {
  host::ControlFactory& factory = host::ControlFactory::Instance();
  factory.Register("Recorder", [log = log_] { return std::make_shared<zarvel::test::RecordingControl>(log, false); });
  struct Unregister {
    ~Unregister() { host::ControlFactory::Instance().Unregister("Recorder"); }
  } unregister;
  form_->Add("Recorder", "ctlOne", 10, 10, 40, 20);
  const fs::path folder = FreshFolder();
  form_->Save((folder / "one.json").string());
  EXPECT_EQ(*log_, (std::vector<std::string>{"ctlOne: InitProperties", "ctlOne: WriteProperties"}));
  log_->clear();
  auto loaded = host::Form::Load((folder / "one.json").string());
  loaded->Unload();
  loaded->Unload();
  EXPECT_EQ(*log_, (std::vector<std::string>{"ctlOne: ReadProperties", "ctlOne: Terminate"}));

  // A load that fails later on ends the controls it had already read.
  host::FormDocument document = form_->ToDocument();
  host::FormControl broken{"Label", "lblBroken", {0, 50, 40, 20}, 1, {}};
  broken.properties.WriteProperty("Alignment", 9);
  document.controls.push_back(broken);
  log_->clear();
  EXPECT_THROW(host::Form::FromDocument(document), host::FormFileError);
  EXPECT_EQ(*log_, (std::vector<std::string>{"ctlOne: ReadProperties", "ctlOne: Terminate"}));
}

TEST_F(FormPersistenceTest, OnlyControlsAFormFileCanHoldAreAddedAndARemovedDefaultButtonIsNoLongerSaved) {
  EXPECT_RUNTIME_ERROR(form_->Add("Slider", "sldVolume", 0, 0, 10, 10), 5);
  form_->Add("Label", "lblOne", 0, 0, 10, 10);
  for (const char* name : {"", "LBLONE", "2nd", "has space", "a2345678901234567890123456789012345678901"})
    EXPECT_RUNTIME_ERROR(form_->Add("Label", name, 0, 0, 10, 10), 380);
  EXPECT_EQ(form_->Controls().size(), 1u);
  int windows = 0;  // none left behind
  for (win::HWND h = win::GetWindow(form_->hWnd(), win::GW_CHILD); h != 0; h = win::GetWindow(h, win::GW_HWNDNEXT))
    ++windows;
  EXPECT_EQ(windows, 1);
  EXPECT_FALSE(host::ControlFactory::Instance().Register("Bad Type", [] { return nullptr; }));

  auto ok = form_->Add("CommandButton", "cmdOK", 0, 20, 80, 25);
  form_->SetDefaultButton(ok);
  form_->Remove("cmdOK");
  EXPECT_EQ(form_->DefaultButton(), nullptr);
  const fs::path path = FreshFolder() / "form.json";
  form_->Save(path.string());
  EXPECT_EQ(host::Form::Load(path.string())->Controls().size(), 1u);
}

// A saved file with one part replaced, and what the error must say.
struct BrokenCase {
  const char* what;
  const char* find;     // text of the good file
  const char* replace;  // what it becomes
  const char* place;
  const char* problem;  // a part of the problem's text
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class BrokenFormTest : public FormPersistenceTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFormTest, IsRefusedNamingThePlaceAndLeavesNoWindowBehind) {
  const BrokenCase& c = GetParam();
  BuildAboutForm();
  const fs::path folder = FreshFolder();
  const fs::path path = folder / "about.json";
  form_->Save(path.string());
  std::string text = ReadFile(path);
  const auto at = text.find(c.find);
  ASSERT_NE(at, std::string::npos) << c.find << " in\n" << text;
  text.replace(at, std::string(c.find).size(), c.replace);
  WriteFile(path, text);
  const auto windowsBefore = win::TopLevelWindows().size();

  const host::FormFileError e = LoadError(path);
  EXPECT_EQ(e.File(), path.string());
  EXPECT_EQ(e.Place(), c.place);
  EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.Problem();
  EXPECT_EQ(win::TopLevelWindows().size(), windowsBefore);
  EXPECT_EQ(ReadFile(path), text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFormTest,
    ::testing::Values(
        // a type no maker is registered for
        BrokenCase{"unknownType", "\"type\": \"Image\"", "\"type\": \"Slider\"", "controls[2].type", "Slider"},
        // a whole number out of the property's range
        BrokenCase{"badPointer", "\"Tag\": \"logo\"", "\"Tag\": \"logo\", \"MousePointer\": 42",
                   "controls[2].properties.MousePointer", "Invalid property value"},
        BrokenCase{"badAlignment", "\"WordWrap\": true", "\"WordWrap\": true, \"Alignment\": 7",
                   "controls[0].properties.Alignment", "Invalid property value"},
        // a value of the wrong kind for the property
        BrokenCase{"textForBoolean", "\"WordWrap\": true", "\"WordWrap\": \"often\"",
                   "controls[0].properties.WordWrap", "Type mismatch"},
        BrokenCase{"textForFont", "\"Font\": {", "\"Font\": \"Tahoma\", \"Old\": {",
                   "controls[0].properties.Font", "Type mismatch"},
        BrokenCase{"textForPicture", "\"Picture\": {", "\"Picture\": \"logo.png\", \"Old\": {",
                   "controls[2].properties.Picture", "Type mismatch"},
        // the form's own settings
        BrokenCase{"textForBackColor", "\"Caption\": \"About Zarvel\"",
                   "\"Caption\": \"About Zarvel\", \"BackColor\": \"red\"", "form.properties.BackColor",
                   "Type mismatch"},
        BrokenCase{"missingDefault", "\"DefaultButton\": \"cmdOK\"", "\"DefaultButton\": \"cmdNone\"",
                   "form.properties.DefaultButton", "cmdNone"}),
    [](const auto& info) { return info.param.what; });

}  // namespace
