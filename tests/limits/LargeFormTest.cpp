// Forms at the size limits, through the real file, the real form and real
// painting: a form of a thousand controls, a file of ten megabytes, files
// at and just past the loader's limit, and a caption of a hundred thousand
// characters with and without word wrap.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "host/forms/Form.h"
#include "host/forms/FormRenderer.h"
#include "host/persistence/FormFileError.h"
#include "host/persistence/FormFileLimits.h"
#include "tests/limits/LimitsFixture.h"
#include "tests/limits/LiveObjects.h"
#include "tests/limits/Measurement.h"
#include "tests/support/TestFiles.h"

namespace zarvel::test {
namespace {

using host::Form;
using host::FormRenderer;

class LargeFormTest : public LimitsFixture {
 protected:
  void SetUp() override {
    LimitsFixture::SetUp();
    folder_ = FreshFolder("limits");
  }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  // A form of `count` dressed controls in rows of 40, saved as `name`.
  std::string SaveGrid(const std::string& name, int count, const std::string& caption = {}) {
    auto form = Form::Create("frmGrid", true, 40 * 30, (count + 39) / 40 * 24);
    for (int n = 0; n < count; ++n) {
      auto z = AddZarvel("z" + std::to_string(n), n % 40 * 30, n / 40 * 24, 30, 24, form.get());
      Dress(*z, n);
      if (!caption.empty()) z->SetCaption(caption);
    }
    const std::string path = PathOf(name);
    form->Save(path);
    form->Unload();
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(LargeFormTest, AThousandControlsLoadShowPaintSaveAndClose) {
  const std::string saved = SaveGrid("thousand.json", 1000);
  const LiveObjects before = LiveObjects::Now();
  {
    Measurement measure("form of 1000 controls: load, show, paint, save, close");
    auto form = Form::Load(saved);
    ASSERT_EQ(form->Controls().size(), 1000u);
    const auto image = FormRenderer::Render(*form);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 40 * 30);
    const std::string again = PathOf("again.json");
    form->Save(again);
    EXPECT_EQ(ReadFile(again), ReadFile(saved));  // nothing lost or changed on the way through
    form->Unload();
  }
  EXPECT_EQ(LiveObjects::Now(), before);
  EXPECT_EQ(ErrorBoxes(), "");
}

// As many controls as a form file may hold need more handles than the
// platform's table has (each button keeps its window, its drawing objects
// and the theme data of every part it draws): loading fails with the
// control's error, names the control it stopped at, and gives back all it
// had made.
TEST_F(LargeFormTest, AFormOfAsManyControlsAsAFileMayHoldLoadsOrFailsCleanly) {
  host::FormDocument document = Form::Create("frmMost", true, 40 * 30, 800)->ToDocument();
  host::FormDocument one;
  {
    auto form = Form::Create("frmOne");
    auto z = AddZarvel("z", 0, 0, 30, 8, form.get());
    z->SetUseVisualStyles(true);
    one = form->ToDocument();
    form->Unload();
  }
  const std::size_t most = host::FormFileLimits{}.maxControls;
  for (std::size_t n = 0; n < most; ++n) {
    host::FormControl control = one.controls.at(0);
    control.name = "z" + std::to_string(n);
    control.bounds = {static_cast<int>(n % 40) * 30, static_cast<int>(n / 40) * 8, 30, 8};
    control.tabIndex = static_cast<int>(n);
    document.controls.push_back(std::move(control));
  }
  const LiveObjects before = LiveObjects::Now();
  {
    Measurement measure(std::to_string(most) + " controls from one document");
    try {
      auto form = Form::FromDocument(document);
      EXPECT_EQ(form->Controls().size(), most);
      EXPECT_NE(FormRenderer::Render(*form), nullptr);
      form->Unload();
    } catch (const host::FormFileError& e) {
      std::cout << "[ limits ] " << most << " controls refused: " << e.Description() << std::endl;
      EXPECT_NE(e.Place().find("controls["), std::string::npos) << e.Description();
      EXPECT_NE(e.Problem().find("could not be created"), std::string::npos) << e.Description();
    }
  }
  EXPECT_EQ(LiveObjects::Now(), before);
}

TEST_F(LargeFormTest, ATenMegabyteFormLoadsAndPaints) {
  // Forty controls whose captions hold a quarter of a megabyte each.
  const std::string path = SaveGrid("ten-megabytes.json", 40, std::string(256 * 1024, 'M'));
  EXPECT_GE(std::filesystem::file_size(path), 10u << 20);
  Measurement measure("10 MB form file: load and paint");
  auto form = Form::Load(path);
  ASSERT_EQ(form->Controls().size(), 40u);
  EXPECT_EQ(static_cast<Zarvel&>(*form->Controls()[39]).Caption().size(), 256u * 1024);
  EXPECT_NE(FormRenderer::Render(*form), nullptr);
  form->Unload();
  EXPECT_EQ(ErrorBoxes(), "");
}

// A file padded with spaces to the loader's limit loads; one byte more is
// refused with the limit named, before anything of it is kept.
TEST_F(LargeFormTest, AFileAtTheLoadersLimitLoadsAndOneByteMoreIsRefused) {
  const std::size_t limit = host::FormFileLimits{}.maxFileBytes;
  std::string text = ReadFile(SaveGrid("small.json", 3));
  text.resize(limit, ' ');
  WriteFile(PathOf("at-limit.json"), text);
  {
    Measurement measure("form file at the loader's limit (" + std::to_string(limit) + " bytes): load");
    EXPECT_EQ(Form::Load(PathOf("at-limit.json"))->Controls().size(), 3u);
  }
  text += ' ';
  WriteFile(PathOf("past-limit.json"), text);
  const LiveObjects before = LiveObjects::Now();
  try {
    Measurement measure("form file one byte past the limit: refused");
    Form::Load(PathOf("past-limit.json"));
    FAIL() << "a file past the limit loaded";
  } catch (const host::FormFileError& e) {
    EXPECT_EQ(e.Number(), host::FormFileError::kInvalidFormat);
    EXPECT_EQ(e.Problem(), "the file is " + std::to_string(limit + 1) + " bytes, more than the " +
                               std::to_string(limit) + " a form file may have");
  }
  EXPECT_EQ(LiveObjects::Now(), before);
}

// Captions of a hundred thousand characters: one word that wraps nowhere,
// and words that wrap into far more lines than the button can show.
TEST_F(LargeFormTest, AHundredThousandCharacterCaptionPaintsWithAndWithoutWordWrap) {
  std::string words;
  while (words.size() < 100000) words += "word" + std::to_string(words.size() % 97) + ' ';
  words.resize(100000);
  const struct {
    const char* name;
    std::string caption;
  } captions[] = {{"one word", std::string(100000, 'W')}, {"words", words}};
  for (const auto& [name, caption] : captions) {
    for (bool wrap : {false, true}) {
      SCOPED_TRACE(std::string(name) + (wrap ? ", wrapped" : ""));
      auto z = AddZarvel("cmdLong", 10, 10, 200, 120);
      z->SetWordWrap(wrap);
      z->SetCaption(caption);
      const std::string path = PathOf("long-caption.json");
      form_->Save(path);
      ASSERT_TRUE(form_->Remove("cmdLong"));
      Measurement measure(std::string("100000-character caption (") + name + (wrap ? ", word wrap" : "") +
                          "): load and paint");
      auto loaded = Form::Load(path);
      auto& button = static_cast<Zarvel&>(*loaded->Controls().at(0));
      EXPECT_EQ(button.Caption(), caption);
      EXPECT_EQ(button.WordWrap(), wrap);
      ASSERT_NE(FormRenderer::Render(button), nullptr);
      loaded->Unload();
    }
  }
  EXPECT_EQ(ErrorBoxes(), "");
}

}  // namespace
}  // namespace zarvel::test
