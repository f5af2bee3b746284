// The standard font: change notification, Bold and Weight, clone, bad values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "host/values/StdFont.h"
#include "tests/support/ExpectError.h"

namespace host {
namespace {

// The name is noted before the callback runs, so a change counts as heard even when the callback
// removes listeners or releases the font.
struct Recorder : FontListener {
  std::vector<std::string> heard;
  std::function<void()> onChange;
  void FontChanged(StdFont&, const std::string& propertyName) override {
    heard.push_back(propertyName);
    if (onChange) onChange();
  }
};

TEST(StdFont, EveryListenerHearsEachChangeByName) {
  auto font = StdFont::Create();
  auto a = std::make_shared<Recorder>();
  auto b = std::make_shared<Recorder>();
  font->AddListener(a);
  font->AddListener(b);
  font->AddListener(a);  // once is enough
  font->SetSize(12);
  // This also moves the weight from 400 to 700, yet only "Bold" is reported: listeners hear the
  // property that was set, not those that follow from it.
  font->SetBold(true);
  font->SetName("Arial Narrow");
  font->SetItalic(true);
  font->SetUnderline(true);
  font->SetStrikethrough(true);
  font->SetWeight(900);
  font->SetCharset(2);
  font->SetSize(12.0);   // unchanged: nobody is told
  font->SetBold(true);
  const std::vector<std::string> expected = {"Size", "Bold", "Name", "Italic", "Underline",
                                             "Strikethrough", "Weight", "Charset"};
  EXPECT_EQ(a->heard, expected);
  EXPECT_EQ(b->heard, expected);

  // Removal goes by address, so a plain pointer is enough. After it, a has heard 9 changes and b
  // still 8.
  font->RemoveListener(b.get());
  font->SetItalic(false);
  EXPECT_EQ(a->heard.size(), 9u);
  EXPECT_EQ(b->heard.size(), 8u);
}

TEST(StdFont, AListenerThatWentAwayIsDropped) {
  auto font = StdFont::Create();
  auto kept = std::make_shared<Recorder>();
  auto gone = std::make_shared<Recorder>();
  font->AddListener(gone);
  font->AddListener(kept);
  gone.reset();
  font->SetSize(10);
  EXPECT_EQ(kept->heard, std::vector<std::string>{"Size"});

  // A listener that removes another, or lets go of the font, while being
  // told: the removed one is not called, and the font outlives the call.
  auto victim = std::make_shared<Recorder>();
  // The callback empties the shared pointer, so the calls below go through this plain one. It must
  // not be used once SetSize(11) has returned.
  StdFont* raw = font.get();
  // The kept listener was added first and is told first, so its callback runs while the victim is
  // still waiting for its turn.
  kept->onChange = [&] {
    raw->RemoveListener(victim.get());
    font.reset();
  };
  raw->AddListener(victim);
  raw->SetSize(11);
  EXPECT_TRUE(victim->heard.empty());
  EXPECT_EQ(kept->heard.size(), 2u);
}

TEST(StdFont, BoldAndWeightStayConsistent) {
  StdFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  // Sizes are held in ten-thousandths of a point, so 82500 is 8.25 points.
  EXPECT_EQ(font.Size().scaled, 82500);
  EXPECT_EQ(font.Weight(), 400);
  EXPECT_FALSE(font.Bold());
  font.SetBold(true);
  EXPECT_EQ(font.Weight(), 700);
  font.SetBold(false);
  EXPECT_EQ(font.Weight(), 400);
  // Bold means a weight above 550, halfway from normal to bold.
  const std::pair<int16_t, bool> rows[] = {{550, false}, {551, true}, {0, false}, {1000, true}};
  for (const auto& [weight, bold] : rows) {
    font.SetWeight(weight);
    EXPECT_EQ(font.Bold(), bold) << weight;
  }
  // Setting bold again must not reset this to 700, because 600 already counts as bold.
  font.SetWeight(600);
  font.SetBold(true);  // already bold: the weight stays
  EXPECT_EQ(font.Weight(), 600);
}

TEST(StdFont, SizeKeepsFourDecimalsAndRejectsBadValues) {
  StdFont font;
  font.SetSize(8.123456);
  // 8.123456 * 10000 is 81234.56, which rounds to 81235.
  EXPECT_EQ(font.Size().scaled, 81235);
  font.SetSize(Currency::FromScaled(120000));
  EXPECT_EQ(font.SizePoints(), 12.0);
  // Zero, negative, not a number, infinite and too large for the scaled type all raise the same
  // error, and the 12 points set before must survive every one of them.
  for (double bad : {0.0, -1.0, std::nan(""), double(INFINITY), 1e300})
    EXPECT_RUNTIME_ERROR(font.SetSize(bad), 380);
  EXPECT_RUNTIME_ERROR(font.SetWeight(-1), 380);
  EXPECT_RUNTIME_ERROR(font.SetWeight(1001), 380);
  EXPECT_EQ(font.SizePoints(), 12.0);
}

TEST(StdFont, CloneIsIndependentAndHasNoListeners) {
  auto font = StdFont::Create();
  auto listener = std::make_shared<Recorder>();
  font->AddListener(listener);
  font->SetName("Courier");
  font->SetItalic(true);
  auto copy = font->Clone();
  EXPECT_TRUE(copy->SameAttributes(*font));
  copy->SetSize(30);
  copy->SetName("COURIER");
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Name", "Italic"}));
  EXPECT_EQ(font->SizePoints(), 8.25);
  // The size, 30 against 8.25, makes the difference here, not the spelling of the name. Once the
  // size is put back the two are equal again.
  EXPECT_FALSE(copy->SameAttributes(*font));
  copy->SetSize(8.25);
  EXPECT_TRUE(copy->SameAttributes(*font));  // names compare without regard to case
}

}  // namespace
}  // namespace host
