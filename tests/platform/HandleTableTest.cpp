// The handle table and object kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/Text.h"
#include "platform/user/Icons.h"
#include "platform/user/Menus.h"
#include "tests/support/HandleLimit.h"

namespace win {
namespace {

// Exercises handle life from two sides: private tables with shrunken limits, where slot reuse and
// generations can be forced, and the shared table behind the platform calls, where a selection
// decides whether a deletion succeeds. The fixture near the end keeps its own maps of contexts and
// objects, applies random operations to both the platform and the maps, and compares the two.
// Objects made through the platform have to be let go by their contexts before they can be
// deleted, which sets the order of the clean-up code.
TEST(HandleTable, KindsStockAndDeletion) {
  const HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  const HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  const HRGN rgn = CreateRectRgn(0, 0, 4, 4);
  const HDC dc = CreateCompatibleDC(0);
  EXPECT_EQ(GetObjectType(pen), OBJ_PEN);
  EXPECT_EQ(GetObjectType(brush), OBJ_BRUSH);
  EXPECT_EQ(GetObjectType(rgn), OBJ_REGION);
  EXPECT_EQ(GetObjectType(dc), OBJ_MEMDC);
  EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_PALETTE)), OBJ_PAL);
  EXPECT_EQ(GetObjectType(GetStockObject(SYSTEM_FONT)), OBJ_FONT);
  EXPECT_EQ(GetStockObject(99), 0u);

  // A selected pen cannot be deleted until it is taken out again.
  const HGDIOBJ old = SelectObject(dc, pen);
  EXPECT_EQ(old, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(DeleteObject(pen));
  // Selecting the old pen returns the one it displaces, and that exchange is what makes the
  // deletion below possible.
  EXPECT_EQ(SelectObject(dc, old), pen);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_EQ(GetObjectType(pen), 0u);
  EXPECT_FALSE(DeleteObject(pen));

  // Deleting a stock object reports success but leaves it usable, as the next line shows.
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(GetObjectType(GetStockObject(WHITE_BRUSH)), OBJ_BRUSH);
  EXPECT_FALSE(DeleteObject(dc));  // a context is not a drawing object
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(rgn));
}

TEST(HandleTable, SelectingARegionCopiesIt) {
  const HDC dc = CreateCompatibleDC(0);
  const HRGN rgn = CreateRectRgn(1, 1, 3, 3);
  // For a region the result is its complexity, not the previous handle, hence the cast; one
  // rectangle gives SIMPLEREGION.
  EXPECT_EQ(SelectObject(dc, rgn), static_cast<HGDIOBJ>(SIMPLEREGION));
  // Unlike a selected pen, the region can go at once, and the clip set from it stays in force.
  EXPECT_TRUE(DeleteObject(rgn));
  RECT box{};
  EXPECT_EQ(GetClipBox(dc, &box), NULLREGION);  // the 1x1 initial bitmap lies outside the clip
  DeleteDC(dc);
}

// The low 16 bits of a handle are its slot, the bits above its generation: 0x10000 is slot 0 in
// generation 1.
constexpr HANDLE kSlotMask = 0xFFFF;

std::shared_ptr<Pen> NewPen() { return std::make_shared<Pen>(LOGPEN{}); }

TEST(HandleTable, AStaleHandleIsRefusedOnceItsSlotHoldsANewerObject) {
  HandleTable table;
  const HANDLE kept = table.Add(NewPen());
  const HANDLE stale = table.Add(NewPen());
  ASSERT_TRUE(table.Remove(stale));
  // A freed slot waits for others before it is used again...
  const HANDLE next = table.Add(NewPen());
  EXPECT_NE(next & kSlotMask, stale & kSlotMask);
  ASSERT_TRUE(table.Remove(next));

  // ...unless the table is short of slots.
  table.SetLimitsForTesting(3, 0);
  // Two slots are free here, those of stale and next, and the one freed first is taken.
  const HANDLE reused = table.Add(std::make_shared<Region>());
  ASSERT_EQ(reused & kSlotMask, stale & kSlotMask);
  EXPECT_NE(reused, stale);
  // Refusal rests on the generation, not the kind: even Get<Region> fails, although the slot now
  // does hold a region.
  EXPECT_EQ(table.LookupAny(stale), nullptr);
  EXPECT_EQ(table.Lookup<Pen>(stale), nullptr);
  EXPECT_EQ(table.Get<Region>(stale), nullptr);
  EXPECT_FALSE(table.Remove(stale));
  EXPECT_NE(table.Lookup<Region>(reused), nullptr) << "the newer object is untouched";
  EXPECT_EQ(table.Lookup<Pen>(reused), nullptr) << "nor is it a pen";
  EXPECT_NE(table.Lookup<Pen>(kept), nullptr);

  // Full: nothing more until a slot is freed.
  EXPECT_NE(table.Add(NewPen()), 0u);
  // The kept pen, the region and the pen just added fill the three slots, so Add gives 0 and the
  // count stays at 3.
  EXPECT_EQ(table.Add(NewPen()), 0u);
  EXPECT_EQ(table.Count(), 3u);
  table.Remove(kept);
  EXPECT_NE(table.Add(NewPen()), 0u);
}

TEST(HandleTable, NoHandleBelowTheGenerationsReachesAFreeSlot) {
  HandleTable table;
  const HANDLE first = table.Add(NewPen());
  ASSERT_EQ(first & kSlotMask, 0u);
  ASSERT_TRUE(table.Remove(first));
  // Slot 0 is free: neither 0 nor any other value of its slot bits names it.
  for (const HANDLE h : {HANDLE{0}, HANDLE{0xFFFF}, first, first + 0x10000, HANDLE{0xFFFF0000}}) {
    // The list covers generation 0, another slot's bits, the removed handle itself, a generation
    // one higher and the highest one.
    EXPECT_EQ(table.LookupAny(h), nullptr) << h;
    EXPECT_EQ(table.KindOf(h), ObjectKind{}) << h;
    EXPECT_FALSE(table.Remove(h)) << h;
  }
}

TEST(HandleTable, GenerationsGoRoundWithoutMakingZeroOrALowHandle) {
  HandleTable table;
  // With a single slot each Add must reuse it, so the loop walks through its generations.
  table.SetLimitsForTesting(1, 0);
  std::set<HANDLE> seen;
  // 0xFFFF rounds, not 0x10000: generation 0 is left out, since with slot 0 it would make the
  // handle 0.
  for (int i = 0; i < 0xFFFF; ++i) {
    const HANDLE h = table.Add(NewPen());
    ASSERT_GE(h, 0x10000u) << "cycle " << i;
    ASSERT_EQ(h & kSlotMask, 0u);
    seen.insert(h);
    // Without this the table would be full and the next Add would return 0, failing the range
    // check above.
    table.Remove(h);
  }
  EXPECT_EQ(seen.size(), 0xFFFFu) << "every generation names the slot once";
  // The set is ordered, so begin() is the lowest handle, 0x10000, which shows that the generation
  // after the last is 1 and not 0.
  EXPECT_EQ(table.Add(NewPen()), *seen.begin()) << "and then they start again";
}

TEST(HandleTable, AStaleHandleReachesNothingThroughThePlatform) {
  const HDC dc = CreateCompatibleDC(0);
  const HPEN stale = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  ASSERT_TRUE(DeleteObject(stale));
  EXPECT_EQ(GetObjectType(stale), 0u);
  EXPECT_EQ(SelectObject(dc, stale), 0u);
  EXPECT_FALSE(DeleteObject(stale));
  LOGPEN lp{};
  EXPECT_EQ(GetObject(stale, sizeof lp, &lp), 0);

  // A handle of another kind is no better.
  const HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  const RECT r{0, 0, 1, 1};
  // The context's handle is live but stands where a brush belongs; the lines below swap the two
  // roles.
  EXPECT_EQ(FillRect(dc, &r, dc), 0);
  EXPECT_EQ(SelectObject(brush, dc), 0u);
  // Failure needs a value of its own here, because 0 is also the colour black.
  EXPECT_EQ(GetTextColor(brush), CLR_INVALID);
  DeleteObject(brush);
  DeleteDC(dc);
}

// Everything that makes a handle: 0 when none is left, and again a handle
// once one is freed.
TEST(HandleTable, EveryCreatorFailsWhenNoHandleIsLeft) {
  // The context, bitmap and icon that some creators need are made before the limit applies;
  // afterwards there would be no handles for them.
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP bits = CreateBitmap(2, 2, 1, 1, nullptr);
  ICONINFO info;
  info.hbmMask = bits;
  const HICON icon = CreateIconIndirect(&info);
  LOGFONTA lf{};
  lf.lfHeight = 12;
  // Wrapping each call to return a plain HANDLE lets one loop run them all. Several capture locals
  // by reference, so those must stay alive until both loops are done.
  const std::vector<std::pair<std::string, std::function<HANDLE()>>> creators = {
      {"CreatePen", [] { return CreatePen(PS_DOT, 1, 0); }},
      {"CreateSolidBrush", [] { return CreateSolidBrush(0); }},
      {"CreateHatchBrush", [] { return CreateHatchBrush(HS_CROSS, 0); }},
      {"CreatePatternBrush", [&] { return CreatePatternBrush(bits); }},
      {"CreateRectRgn", [] { return CreateRectRgn(0, 0, 2, 2); }},
      {"CreateEllipticRgn", [] { return CreateEllipticRgn(0, 0, 4, 4); }},
      {"CreateBitmap", [] { return CreateBitmap(2, 2, 1, 32, nullptr); }},
      {"CreateCompatibleBitmap", [&] { return CreateCompatibleBitmap(dc, 2, 2); }},
      {"CreateCompatibleDC", [] { return CreateCompatibleDC(0); }},
      {"CreateFontIndirect", [&] { return CreateFontIndirectA(&lf); }},
      {"CreateHalftonePalette", [&] { return CreateHalftonePalette(dc); }},
      {"CreatePopupMenu", [] { return CreatePopupMenu(); }},
      {"CreateIconIndirect", [&] { return CreateIconIndirect(&info); }},
      {"CopyIcon", [&] { return CopyIcon(icon); }},
  };
  // Leaves room for one more handle; the pen below takes it, and each creator must then fail.
  zarvel::test::HandleLimit limit(1);
  const HPEN last = CreatePen(PS_SOLID, 1, 0);
  ASSERT_NE(last, 0u);
  for (const auto& [name, create] : creators) EXPECT_EQ(create(), 0u) << name;
  DeleteObject(last);
  for (const auto& [name, create] : creators) {
    // There is one free slot for the whole loop, so each handle has to be released before the next
    // creator runs.
    const HANDLE h = create();
    EXPECT_NE(h, 0u) << name << " with a slot free again";
    // Each kind has its own release call. Icons and menus both report type 0, so DestroyIcon is
    // tried first and its failure means a menu.
    if (GetObjectType(h) == OBJ_MEMDC) {
      DeleteDC(h);
    } else if (GetObjectType(h) != 0) {
      DeleteObject(h);
    } else if (!DestroyIcon(h)) {
      DestroyMenu(h);
    }
  }
  DestroyIcon(icon);
  DeleteObject(bits);
  DeleteDC(dc);
}

TEST(HandleTable, ASelectionHoldsItsObjectHoweverItEnds) {
  const HDC dc = CreateCompatibleDC(0);
  const HDC other = CreateCompatibleDC(0);
  const HPEN a = CreatePen(PS_SOLID, 1, RGB(1, 0, 0));
  const HPEN b = CreatePen(PS_SOLID, 1, RGB(2, 0, 0));
  const HBITMAP bits = CreateBitmap(4, 4, 1, 32, nullptr);
  const HPALETTE palette = CreateHalftonePalette(dc);

  // Each kind stays while selected.
  SelectObject(dc, bits);
  SelectPalette(dc, palette, FALSE);
  EXPECT_FALSE(DeleteObject(bits));
  EXPECT_FALSE(DeleteObject(palette));
  EXPECT_EQ(SelectObject(other, bits), 0u) << "a bitmap is in one context at a time";

  // RestoreDC selects the saved objects again, and lets go of the current ones.
  SelectObject(dc, a);
  const int saved = SaveDC(dc);
  SelectObject(dc, b);
  EXPECT_FALSE(DeleteObject(b));
  // Pen a becomes current again and b is displaced, so the two swap places as to which can be
  // deleted.
  ASSERT_TRUE(RestoreDC(dc, saved));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), a);
  EXPECT_FALSE(DeleteObject(a));
  EXPECT_TRUE(DeleteObject(b));

  // A saved object deleted before the restore leaves the current one in place.
  SaveDC(dc);
  SelectObject(dc, GetStockObject(WHITE_PEN));
  // A saved state does not hold its objects: a is named by the save above, yet it can be deleted
  // because white is current.
  EXPECT_TRUE(DeleteObject(a));
  // -1 means the most recent save.
  ASSERT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(WHITE_PEN));
  EXPECT_TRUE(MoveToEx(dc, 0, 0, nullptr));
  EXPECT_TRUE(LineTo(dc, 3, 0));
  // The 32-bpp bitmap started black, so a white pixel shows that the context still draws with the
  // white pen after the restore.
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 255));

  // Deleting the context lets go of everything in it.
  EXPECT_TRUE(DeleteDC(dc));
  // The same selection was refused above while the first context held the bitmap.
  EXPECT_NE(SelectObject(other, bits), 0u);
  EXPECT_TRUE(DeleteDC(other));
  EXPECT_TRUE(DeleteObject(bits));
  EXPECT_TRUE(DeleteObject(palette));
}

// Random selections, deletions and contexts against a model of who holds
// what: an object can be deleted exactly when no live context holds it,
// and a context always reports the objects the model says it holds.
class SelectionModel : public ::testing::TestWithParam<int> {
 protected:
  // What the model expects to be selected in one context; the other kinds of object are not
  // modelled.
  struct Context {
    HGDIOBJ pen, brush, bitmap;
  };

  bool HeldAnywhere(HGDIOBJ h) const {
    return std::any_of(dcs.begin(), dcs.end(), [h](const auto& dc) {
      return dc.second.pen == h || dc.second.brush == h || dc.second.bitmap == h;
    });
  }
  // Needs at least one context, as a remainder by zero is undefined. The step loop sees to that by
  // its order of branches; AnyObject has the same need.
  HDC AnyContext() { return std::next(dcs.begin(), static_cast<long>(rng() % dcs.size()))->first; }
  HGDIOBJ AnyObject() { return std::next(objects.begin(), static_cast<long>(rng() % objects.size()))->first; }

  void MakeContext() {
    const HDC dc = CreateCompatibleDC(0);
    ASSERT_NE(dc, 0u);
    // A new context starts with these stock objects. Its initial bitmap is asked for instead, and
    // later compared like the others.
    dcs[dc] = Context{GetStockObject(BLACK_PEN), GetStockObject(WHITE_BRUSH), GetCurrentObject(dc, OBJ_BITMAP)};
  }
  void MakeObject() {
    switch (rng() % 3) {
      case 0: objects[CreatePen(PS_SOLID, 1, rng() & 0xFFFFFF)] = OBJ_PEN; break;
      case 1: objects[CreateSolidBrush(rng() & 0xFFFFFF)] = OBJ_BRUSH; break;
      // 32 bpp, a depth that a memory context accepts.
      default: objects[CreateBitmap(2, 2, 1, 32, nullptr)] = OBJ_BITMAP; break;
    }
  }
  void SelectSomething() {
    const HDC dc = AnyContext();
    Context& held = dcs[dc];
    // One time in four, which also frees pens and brushes for deletion. A bitmap leaves a context
    // when another replaces it or the context is deleted.
    if (rng() % 4 == 0) {  // a stock object back in
      const HGDIOBJ stock = GetStockObject(rng() % 2 ? BLACK_PEN : WHITE_BRUSH);
      // A reference into the model, so the same field supplies the expected old handle and then
      // takes the new one.
      HGDIOBJ& slot = GetObjectType(stock) == OBJ_PEN ? held.pen : held.brush;
      EXPECT_EQ(SelectObject(dc, stock), slot);
      slot = stock;
      return;
    }
    const HGDIOBJ object = AnyObject();
    const DWORD type = objects[object];
    HGDIOBJ& slot = type == OBJ_PEN ? held.pen : type == OBJ_BRUSH ? held.brush : held.bitmap;
    // Selecting a bitmap again into the context that holds it is allowed, hence the test against
    // slot; held by another context, it is refused and the model stays unchanged.
    const bool elsewhere = type == OBJ_BITMAP && slot != object && HeldAnywhere(object);
    const HGDIOBJ old = SelectObject(dc, object);
    if (elsewhere) {
      EXPECT_EQ(old, 0u) << "a bitmap is in one context at a time";
    } else {
      EXPECT_EQ(old, slot);
      slot = object;
    }
  }
  void DeleteSomething() {
    const HGDIOBJ object = AnyObject();
    const bool held = HeldAnywhere(object);
    // The model is asked before the call, and a refused deletion leaves both sides as they were.
    EXPECT_EQ(DeleteObject(object), held ? FALSE : TRUE);
    if (held) return;
    objects.erase(object);
    stale.push_back(object);
  }
  void CheckContexts() {
    for (const auto& [dc, held] : dcs) {
      EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), held.pen);
      EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), held.brush);
      EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), held.bitmap);
    }
    // Holds deleted contexts as well as objects. Their slots may have been reused since, so this
    // also checks that new handles differ from old ones.
    for (const HGDIOBJ h : stale) {
      EXPECT_EQ(GetObjectType(h), 0u);
      if (!dcs.empty()) {
        EXPECT_EQ(SelectObject(AnyContext(), h), 0u);
      }
    }
  }

  // Seeded from the test parameter, so each instance has its own repeatable sequence of numbers.
  std::mt19937 rng{static_cast<std::mt19937::result_type>(GetParam())};
  std::map<HDC, Context> dcs;
  std::map<HGDIOBJ, DWORD> objects;
  std::vector<HGDIOBJ> stale;
};

TEST_P(SelectionModel, EveryObjectIsDeletableExactlyWhenNoContextHoldsIt) {
  const std::size_t before = HandleTable::Instance().Count();
  for (int step = 0; step < 400; ++step) {
    // Of eight values, 0 makes a context, 1 an object, 2 deletes a context, 3 to 5 select and 6
    // and 7 delete an object. At the caps of three contexts or eight objects, 0 and 1 fall through
    // to a selection.
    const unsigned op = rng() % 8;
    if (dcs.empty() || (op == 0 && dcs.size() < 3)) {
      MakeContext();
    } else if (objects.empty() || (op == 1 && objects.size() < 8)) {
      MakeObject();
    } else if (op == 2) {
      const HDC dc = AnyContext();
      ASSERT_TRUE(DeleteDC(dc));
      dcs.erase(dc);
      stale.push_back(dc);
    } else if (op < 6) {
      SelectSomething();
    } else {
      DeleteSomething();
    }
    if (step % 16 == 0) CheckContexts();
  }
  // The last check inside the loop is at step 384, so this one covers the steps up to 399.
  CheckContexts();
  // Contexts go first, since an object still selected in one would refuse deletion.
  for (const auto& entry : dcs) EXPECT_TRUE(DeleteDC(entry.first));
  for (const auto& entry : objects) EXPECT_TRUE(DeleteObject(entry.first)) << "no context holds it any more";
  EXPECT_EQ(HandleTable::Instance().Count(), before);
}

// The range is half open: seeds 0 to 7.
INSTANTIATE_TEST_SUITE_P(Seeds, SelectionModel, ::testing::Range(0, 8));

}  // namespace
}  // namespace win
