// Whole faces against golden images: each look with each style, and the
// classic and themed buttons in each state, every button with a caption
// and a picture. The row name is the file under tests/golden/control/.
#include <string>

#include "tests/control/ZarvelFixture.h"
#include "tests/support/GoldenImage.h"

namespace zarvel {
namespace {

enum class Look { Classic, VisualStyles, Themed };
enum class State { Normal, Hot, Pressed, Outside, DropPressed, MenuOpen, Focus, Default, Disabled };

struct FaceCase {
  Look look;
  std::int32_t style;
  State state;
};

std::string LookName(Look l) {
  switch (l) {
    case Look::Classic:
      return "classic";
    case Look::VisualStyles:
      return "visual";
    case Look::Themed:
      return "themed";
  }
  return "";
}

std::string StyleName(std::int32_t s) {
  switch (s) {
    case zvStyleDropdown:
      return "dropdown";
    case zvStyleDropdownRight:
      return "dropdown-right";
    case zvStyleSplitDropdown:
      return "split";
    default:
      return "standard";
  }
}

std::string StateName(State s) {
  static const char* names[] = {"normal", "hot", "pressed", "outside", "drop-pressed", "menu-open",
                                "focus",  "default", "disabled"};
  return names[static_cast<int>(s)];
}

std::string Name(const FaceCase& c) { return LookName(c.look) + "-" + StyleName(c.style) + "-" + StateName(c.state); }

class ZarvelGoldenTest : public ZarvelFixture, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(ZarvelGoldenTest, MatchesItsGolden) {
  const FaceCase& c = GetParam();
  auto z = AddZarvel("cmdFace", 104, 26);
  z->SetCaption("&Button");
  auto picture = SolidPicture(16, 16, 0xC86428);
  z->SetPicture(picture);
  z->SetPictureAlignment(zvAlignmentExMiddleLeft);
  z->SetUseVisualStyles(c.look == Look::VisualStyles);
  z->SetBorderStyle(c.look == Look::Themed ? zvBorderStyleThemed : zvBorderStyleStandard);
  z->SetStyle(c.style);
  z->SetHotEffects(true);
  // Each state as input leaves it: the pointer over the button makes it hot
  // and, with hot effects, underlines the caption; a press or an open menu
  // gives it the focus.
  auto hot = [&] {
    ZarvelTestAccess::Hot(*z) = true;
    ZarvelTestAccess::CanvasOf(*z).SetFontUnderline(true);
  };
  switch (c.state) {
    case State::Hot:
      hot();
      break;
    case State::Pressed:
      hot();
      ZarvelTestAccess::Held(*z) = ZarvelTestAccess::InFocus(*z) = true;
      break;
    case State::Outside:
      ZarvelTestAccess::Held(*z) = ZarvelTestAccess::Outside(*z) = ZarvelTestAccess::InFocus(*z) = true;
      break;
    case State::DropPressed:
      hot();
      ZarvelTestAccess::DropHeld(*z) = ZarvelTestAccess::InFocus(*z) = true;
      break;
    case State::MenuOpen:
      ZarvelTestAccess::MenuDown(*z) = ZarvelTestAccess::InFocus(*z) = true;
      break;
    case State::Focus:
      ZarvelTestAccess::InFocus(*z) = true;
      break;
    case State::Default:
      ZarvelTestAccess::Default(*z) = true;
      break;
    case State::Disabled:
      z->SetEnabled(false);
      break;
    case State::Normal:
      break;
  }
  z->Refresh();
  Canvas& canvas = ZarvelTestAccess::CanvasOf(*z);
  EXPECT_TRUE(test::GoldenImage("control/" + Name(c)).CheckArea(canvas.hDC(), {0, 0, canvas.Width(), canvas.Height()}));
}

std::vector<FaceCase> Grid() {
  std::vector<FaceCase> cases;
  const std::int32_t styles[] = {zvStyleStandard, zvStyleDropdown, zvStyleDropdownRight, zvStyleSplitDropdown};
  // Every look with every style at rest.
  for (Look look : {Look::Classic, Look::VisualStyles, Look::Themed}) {
    for (std::int32_t style : styles) cases.push_back({look, style, State::Normal});
  }
  // The states on the classic and themed standard and split buttons.
  for (Look look : {Look::Classic, Look::Themed, Look::VisualStyles}) {
    for (std::int32_t style : {zvStyleStandard, zvStyleSplitDropdown}) {
      for (State state : {State::Hot, State::Pressed, State::Outside, State::Focus, State::Default, State::Disabled}) {
        cases.push_back({look, style, state});
      }
    }
    cases.push_back({look, zvStyleSplitDropdown, State::DropPressed});
    cases.push_back({look, zvStyleSplitDropdown, State::MenuOpen});
    cases.push_back({look, zvStyleDropdown, State::MenuOpen});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Faces, ZarvelGoldenTest, ::testing::ValuesIn(Grid()), [](const auto& info) {
  std::string name = Name(info.param);
  for (char& ch : name) {
    if (ch == '-') ch = '_';
  }
  return name;
});

}  // namespace
}  // namespace zarvel
