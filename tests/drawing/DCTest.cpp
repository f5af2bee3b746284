// The device-context wrapper: owned and borrowed contexts, the stock and
// selected bookkeeping across select, deselect, delete and Destroy, the
// record of created objects, and the pass-throughs whose defaults matter.
#include "drawing/DC.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>


#include "host/values/RuntimeError.h"
#include "platform/HandleTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/user/DrawText.h"
#include "platform/system/LastError.h"
#include "tests/support/ExpectError.h"
#include "tests/support/PixelGrid.h"

namespace zarvel {
namespace {

using test::PixelGrid;

// A handle naming no object has type 0, so this answers for handles already deleted, and zero
// counts as dead too. The wrapper's delete methods clear the variable they are given, so tests
// must pass a copy of the handle taken before the delete.
bool Alive(win::HGDIOBJ h) { return win::GetObjectType(h) != 0; }

TEST(DC, SelectingTwiceThenDeselectingPutsBackWhatTheContextHeldFirst) {
  PixelGrid grid(2, 2);
  // Read before the wrapper touches the context, because this is the handle the final deselect has
  // to bring back.
  const win::HGDIOBJ original = win::GetCurrentObject(grid.dc(), win::OBJ_PEN);
  DC dc;
  dc.SetUserDC(grid.dc());
  win::HPEN a = dc.CreatePen(win::PS_SOLID, 1, 0xFF);
  win::HPEN b = dc.CreatePen(win::PS_SOLID, 1, 0xFF00);
  dc.SelectPen(a);
  // This select displaces a, not the pen the context started with. The wrapper has to keep the
  // first displaced handle; if it took the latest one, the deselect below would put a back instead
  // of original.
  dc.SelectPen(b);
  EXPECT_EQ(dc.GetCurrentPen(), b);
  dc.DeselectPen();
  EXPECT_EQ(dc.GetCurrentPen(), original);
  dc.DeselectPen();  // nothing selected: no error, nothing changes
  EXPECT_EQ(dc.GetCurrentPen(), original);
  dc.DeletePen(a);
  dc.DeletePen(b);
  EXPECT_EQ(a, 0u);
  EXPECT_EQ(b, 0u);
}

TEST(DC, DeletingTheSelectedBrushPutsTheStockBackFirstAndAnotherLeavesTheContextAlone) {
  PixelGrid grid(2, 2);
  const win::HGDIOBJ original = win::GetCurrentObject(grid.dc(), win::OBJ_BRUSH);
  DC dc;
  dc.SetUserDC(grid.dc());
  win::HBRUSH selected = dc.CreateSolidBrush(0xFF);
  win::HBRUSH other = dc.CreateSolidBrush(0xFF00);
  const win::HBRUSH otherHandle = other;
  dc.SelectBrush(selected);
  // The wrapper has to compare the handle with its selected one. Deselecting on any delete would
  // throw out the brush still in use.
  dc.DeleteBrush(other);
  EXPECT_FALSE(Alive(otherHandle));
  EXPECT_EQ(dc.GetCurrentBrush(), selected);
  const win::HBRUSH selectedHandle = selected;
  // Here the handles match, so the context's first brush goes back in before the delete and the
  // context is not left holding a dead handle.
  dc.DeleteBrush(selected);
  EXPECT_FALSE(Alive(selectedHandle));
  EXPECT_EQ(dc.GetCurrentBrush(), original);
}

TEST(DC, ABorrowedContextSurvivesDestroyAndAnOwnedOneDoesNot) {
  PixelGrid grid(2, 2);
  DC borrowed;
  borrowed.SetUserDC(grid.dc());
  EXPECT_TRUE(borrowed.IsValid());
  // Destroy lets go of a borrowed handle without deleting it, so the grid's context lives on while
  // the wrapper reports zero and invalid.
  borrowed.Destroy();
  EXPECT_TRUE(Alive(grid.dc()));
  EXPECT_EQ(borrowed.Handle(), 0u);
  EXPECT_FALSE(borrowed.IsValid());

  DC owned;
  // The handle is copied because the wrapper's own goes to zero in Destroy. A memory context has a
  // type of its own, so ValidObject must match the exact kind and refuse OBJ_DC.
  const win::HDC memory = owned.CreateCompatibleDC(0);
  ASSERT_NE(memory, 0u);
  EXPECT_TRUE(owned.IsValid());
  EXPECT_TRUE(owned.ValidObject(memory, win::OBJ_MEMDC));
  EXPECT_FALSE(owned.ValidObject(memory, win::OBJ_DC));
  owned.Destroy();
  EXPECT_FALSE(Alive(memory));

  // Each new context first gives up the old one.
  DC replaced;
  const win::HDC first = replaced.CreateFromScreenDC();
  ASSERT_NE(first, 0u);
  // Taking a borrowed context over an owned one has to delete the owned one first, or its handle
  // would be lost.
  replaced.SetUserDC(grid.dc());
  EXPECT_FALSE(Alive(first));
  EXPECT_EQ(replaced.Handle(), grid.dc());
}

TEST(DC, DestroyWithoutAContextDoesNothing) {
  // Comparing the table's count before and after catches a handle leaked as well as one deleted by
  // mistake.
  const std::size_t before = win::HandleTable::Instance().Count();
  DC dc;
  EXPECT_NO_THROW(dc.Destroy());
  EXPECT_NO_THROW(dc.Destroy());
  EXPECT_EQ(win::HandleTable::Instance().Count(), before);
}

TEST(DC, DestroyTakesEveryKindOutOfABorrowedContext) {
  PixelGrid grid(4, 4);
  const win::HDC h = grid.dc();
  const win::HGDIOBJ pen = win::GetCurrentObject(h, win::OBJ_PEN);
  const win::HGDIOBJ brush = win::GetCurrentObject(h, win::OBJ_BRUSH);
  const win::HGDIOBJ font = win::GetCurrentObject(h, win::OBJ_FONT);
  const win::HGDIOBJ bitmap = win::GetCurrentObject(h, win::OBJ_BITMAP);
  DC dc;
  dc.SetUserDC(h);
  win::HPEN p = dc.CreatePen(win::PS_SOLID, 1, 0);
  win::HBRUSH b = dc.CreateSolidBrush(0);
  win::HFONT f = dc.CreateFont(-12, 0, 0, 0, 400, false, false, false, 0, 0, 0, 0, 0, "Sans");
  win::HBITMAP m = dc.CreateBitmap(3, 3, 1, 32);
  dc.SelectPen(p);
  dc.SelectBrush(b);
  dc.SelectFont(f);
  dc.SelectBitmap(m);
  // No deselect was called for the four kinds, so Destroy has to put back each displaced handle
  // itself. Tracking is off here, which is why it leaves the objects alone.
  dc.Destroy();
  EXPECT_EQ(win::GetCurrentObject(h, win::OBJ_PEN), pen);
  EXPECT_EQ(win::GetCurrentObject(h, win::OBJ_BRUSH), brush);
  EXPECT_EQ(win::GetCurrentObject(h, win::OBJ_FONT), font);
  EXPECT_EQ(win::GetCurrentObject(h, win::OBJ_BITMAP), bitmap);
  // Untracked objects are the caller's to delete.
  EXPECT_TRUE(Alive(p) && Alive(b) && Alive(f) && Alive(m));
  for (win::HGDIOBJ o : {p, b, f, m}) win::DeleteObject(o);
}

TEST(DC, TheStockHandleIsKeptAcrossContexts) {
  PixelGrid first(2, 2);
  PixelGrid second(2, 2);
  // A pen of its own in the first context makes the remembered stock tell apart from whatever pen
  // the second context starts with.
  const win::HPEN firstPen = win::CreatePen(win::PS_SOLID, 1, 0x0000FF);
  const win::HGDIOBJ restore = win::SelectObject(first.dc(), firstPen);
  DC dc;
  dc.SetUserDC(first.dc());
  win::HPEN mine = dc.CreatePen(win::PS_SOLID, 1, 0);
  dc.SelectPen(mine);
  dc.SetUserDC(second.dc());  // Destroy puts firstPen back into the first context
  EXPECT_EQ(win::GetCurrentObject(first.dc(), win::OBJ_PEN), firstPen);
  // A stock pen is already remembered from the first context, so this select does not replace it
  // with the second context's own pen.
  dc.SelectPen(mine);
  dc.DeselectPen();  // the stock is still the first context's pen
  EXPECT_EQ(win::GetCurrentObject(second.dc(), win::OBJ_PEN), firstPen);
  dc.Destroy();
  // firstPen now sits in both contexts. Each gets another pen before firstPen is deleted, so
  // neither is left with a dead handle.
  win::SelectObject(second.dc(), win::GetStockObject(win::BLACK_PEN));
  win::SelectObject(first.dc(), restore);
  dc.DeletePen(mine);
  win::DeleteObject(firstPen);
}

TEST(DC, DestroyRaisesWhenAZeroHandleWasSelectedOverAStock) {
  PixelGrid grid(2, 2);
  DC dc;
  dc.SetUserDC(grid.dc());
  win::HBITMAP m = dc.CreateBitmap(2, 2, 1, 32);
  win::HPEN p = dc.CreatePen(win::PS_SOLID, 1, 0);
  dc.SelectBitmap(m);
  dc.SelectPen(p);
  dc.SelectBrush(dc.CreateSolidBrush(0));
  // The brush was created inside the call, so no variable holds its handle. It is read back now so
  // that the end of the test can delete it directly.
  win::HBRUSH leaked = dc.GetCurrentBrush();
  dc.SelectBrush(0);  // the platform refuses; the wrapper now thinks nothing is selected
  try {
    dc.Destroy();
    ADD_FAILURE() << "Destroy raised nothing";
  } catch (const host::RuntimeError& e) {
    EXPECT_EQ(e.Number(), DC::kErrNothingSelected);
    EXPECT_EQ(e.Description(), "Attempt to zDeselectObject when no object is selected");
  }
  // Bitmaps come before brushes, pens after: the error stops Destroy there.
  EXPECT_NE(dc.GetCurrentBitmap(), m);
  // The pen and the context are both still held after the error, so an ordinary deselect and
  // delete can finish the cleanup below.
  EXPECT_EQ(dc.GetCurrentPen(), p);
  EXPECT_EQ(dc.Handle(), grid.dc());
  dc.DeselectPen();
  dc.DeletePen(p);
  dc.DeleteBitmap(m);
  win::DeleteObject(leaked);
}

TEST(DC, TheRecordKeysEachCreatedObjectByItsDecimalHandle) {
  DC dc;
  // The record is null until tracking is first switched on. After that it stays non-null even when
  // tracking is off, as the last line of this test relies on.
  EXPECT_EQ(dc.CreatedObjects(), nullptr);
  dc.SetTrackObjects(true);
  ASSERT_NE(dc.CreatedObjects(), nullptr);
  win::HPEN pen = dc.CreatePen(win::PS_SOLID, 1, 0);
  win::HBRUSH brush = dc.CreateHatchBrush(win::HS_CROSS, 0);
  win::HRGN region = dc.CreateRectangularRegion(0, 0, 4, 4);
  win::HPALETTE palette = dc.CreateHalftonePaletteFromScreen();
  win::HBITMAP none = dc.CreateBitmap(-1, 1, 1, 32);  // fails: still recorded, under 0
  EXPECT_EQ(none, 0u);
  dc.GetStockObject(win::BLACK_PEN);  // not recorded
  auto entry = [](const char* kind, win::HGDIOBJ h) {
    // The key is the handle read as a signed 32-bit number, so one with its top bit set gets a
    // minus sign. A pen with handle 5 is recorded as key "5" with value "Pen:5".
    const std::string key = std::to_string(static_cast<std::int32_t>(h));
    return DC::TrackedObject{key, std::string(kind) + ":" + key};
  };
  // Entries are compared in order of creation, with the failed bitmap last.
  EXPECT_EQ(*dc.CreatedObjects(),
            (std::vector<DC::TrackedObject>{entry("Pen", pen), entry("Brush", brush), entry("Region", region),
                                             entry("Palette", palette), DC::TrackedObject{"0", "Bitmap:0"}}));
  dc.DeleteBrush(brush);
  dc.DeletePalette(palette);
  // The zero handle has an entry under "0", so this delete finds it and removes it instead of
  // raising.
  dc.DeleteBitmap(none);
  EXPECT_EQ(*dc.CreatedObjects(), (std::vector<DC::TrackedObject>{entry("Pen", pen), entry("Region", region)}));
  // Assigning again forgets the entries without deleting their objects.
  dc.SetTrackObjects(true);
  EXPECT_TRUE(dc.CreatedObjects()->empty());
  EXPECT_TRUE(Alive(pen) && Alive(region));
  // With tracking off, deletes skip the record. Left on, the next two would raise, since their
  // entries were just forgotten.
  dc.SetTrackObjects(false);
  dc.DeletePen(pen);
  dc.DeleteRegion(region);
  EXPECT_TRUE(dc.CreatedObjects()->empty());
}

TEST(DC, DeletingUnderTheWrongKindOrAnUnknownHandleRaises) {
  DC dc;
  dc.SetTrackObjects(true);
  win::HPEN pen = dc.CreatePen(win::PS_SOLID, 1, 0);
  // The same handle under another kind: the record says Pen while the call says Brush.
  win::HBRUSH asBrush = pen;
  try {
    dc.DeleteBrush(asBrush);
    ADD_FAILURE() << "no error";
  } catch (const host::RuntimeError& e) {
    EXPECT_EQ(e.Number(), DC::kErrKindMismatch);
    EXPECT_EQ(e.Description(),
              "Object destroyed does not match type in CreatedObjects collection. Created=Pen, Destroyed=Brush");
  }
  EXPECT_EQ(asBrush, pen);  // the caller's variable is kept...
  EXPECT_FALSE(Alive(pen));  // ...but the object is already gone
  EXPECT_EQ(dc.CreatedObjects()->size(), 1u);  // and the entry stays

  // Made by the platform directly, so the wrapper has no entry for it.
  win::HBRUSH stranger = win::CreateSolidBrush(0);
  const std::string key = std::to_string(static_cast<std::int32_t>(stranger));
  try {
    dc.DeleteBrush(stranger);
    ADD_FAILURE() << "no error";
  } catch (const host::RuntimeError& e) {
    EXPECT_EQ(e.Number(), DC::kErrNotRecorded);
    EXPECT_EQ(e.Description(), "Object destroyed not found in CreatedObjects collection (" + key + ")");
  }
  EXPECT_FALSE(Alive(stranger));
}

TEST(DC, DestroyDeletesWhatIsStillRecorded) {
  const std::size_t before = win::HandleTable::Instance().Count();
  DC dc;
  dc.SetTrackObjects(true);
  // Gives the wrapper an owned context, which the compatible bitmap below is made from. The final
  // count returns to its start only if this context is deleted as well.
  dc.CreateFromScreenDC();
  win::HPEN pen = dc.CreatePen(win::PS_DOT, 1, 0xFF);
  win::HBITMAP bitmap = dc.CreateCompatibleBitmapFromMe(4, 4);
  win::HRGN region = dc.CreateRoundedRectangularRegion(0, 0, 8, 8, 3, 3);
  dc.SelectBitmap(bitmap);  // still selected when Destroy runs: taken out first
  ASSERT_TRUE(Alive(pen) && Alive(bitmap) && Alive(region));
  dc.Destroy();
  // Destroy is not given these variables, so they still hold the old handle values and need no
  // copies.
  EXPECT_FALSE(Alive(pen) || Alive(bitmap) || Alive(region));
  EXPECT_TRUE(dc.CreatedObjects()->empty());
  EXPECT_EQ(win::HandleTable::Instance().Count(), before);
}

TEST(DC, ASelectedRegionClipsUntilItIsDeletedOrTheWrapperIsDestroyed) {
  PixelGrid grid(4, 1);
  DC dc;
  dc.SetUserDC(grid.dc());
  // The right edge is exclusive: x from 1 to 3 covers pixels 1 and 2, hence ".##." on a row of
  // four.
  win::HRGN region = dc.CreateRectangularRegion(1, 0, 3, 1);
  win::HBRUSH red = dc.CreateSolidBrush(win::RGB(255, 0, 0));
  dc.SelectRegion(region);
  EXPECT_NE(dc.GetCurrentRegion(), region);  // the context keeps its own copy
  dc.FillRect(win::RECT{0, 0, 4, 1}, red);
  EXPECT_TRUE(grid.Matches({".##."}, {{'#', win::RGB(255, 0, 0)}}));
  // Since the context holds a copy, deleting the region would not lift the clipping by itself. The
  // wrapper must also clear the clip, and the next fill then reaches all four pixels.
  dc.DeleteRegion(region);
  dc.FillRect(win::RECT{0, 0, 4, 1}, red);
  EXPECT_TRUE(grid.Matches({"####"}, {{'#', win::RGB(255, 0, 0)}}));

  win::HRGN again = dc.CreateRectangularRegion(0, 0, 1, 1);
  dc.SelectRegion(again);
  dc.Destroy();
  // GetClipRgn fills a region that already exists, so an empty one is made to receive it. It
  // returns 0 when the context has no clip region and 1 when it has one.
  win::HRGN probe = win::CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(win::GetClipRgn(grid.dc(), probe), 0);  // no clip region left behind
  win::DeleteObject(probe);
  dc.DeleteRegion(again);
  dc.DeleteBrush(red);
}

TEST(DC, PalettesAreSelectedAndPutBackThroughSelectPalette) {
  PixelGrid grid(2, 2);
  DC dc;
  dc.SetUserDC(grid.dc());
  win::HPALETTE palette = dc.CreateHalftonePaletteFromScreen();
  ASSERT_NE(palette, 0u);
  // SelectPalette returns the palette it displaces, so selecting the default one reveals the
  // original, which goes straight back in.
  const win::HPALETTE original = win::SelectPalette(grid.dc(), win::GetStockObject(win::DEFAULT_PALETTE), 0);
  win::SelectPalette(grid.dc(), original, 0);
  dc.SelectPalette(palette, false);
  dc.DeletePalette(palette);
  EXPECT_EQ(palette, 0u);
  // The stock palette is back: selecting it again displaces nothing else.
  EXPECT_EQ(win::SelectPalette(grid.dc(), original, 0), original);
}

TEST(DC, CreateFontPassesTheFlagsAndANarrowFaceName) {
  DC dc;
  // The three flags are italic, underline and strikeout, mixed so that a swapped pair shows. The
  // face name goes in as UTF-8, where the last letter is the bytes C3 A9, and must come out as the
  // single byte E9.
  win::HFONT font = dc.CreateFont(-13, 0, 900, 900, 700, true, false, true, 0, 0, 0, 0, 0, "Caf\xc3\xa9");
  ASSERT_NE(font, 0u);
  win::LOGFONTA lf{};
  ASSERT_NE(win::GetObjectA(font, sizeof lf, &lf), 0);
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfEscapement, 900);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_NE(lf.lfItalic, 0);
  EXPECT_EQ(lf.lfUnderline, 0);
  EXPECT_NE(lf.lfStrikeOut, 0);
  EXPECT_STREQ(lf.lfFaceName, "Caf\xe9");
  dc.DeleteFont(font);
}

TEST(DC, BitBltDefaultsCopyFromTheOriginUnchanged) {
  PixelGrid source(3, 2, win::RGB(0, 0, 255));
  win::SetPixelV(source.dc(), 0, 0, win::RGB(255, 0, 0));
  win::SetPixelV(source.dc(), 1, 1, win::RGB(0, 255, 0));
  PixelGrid dest(4, 3);
  DC dc;
  dc.SetUserDC(source.dc());
  // The wrapper's context is the source and the argument is the destination. With the source point
  // and operation left out, the copy starts at 0,0: rows "rb" and "bg" land at 1,1.
  EXPECT_NE(dc.BitBlt(dest.dc(), 1, 1, 2, 2), 0);
  EXPECT_TRUE(dest.Matches({"....",
                            ".rb.",
                            ".bg."},
                           {{'r', win::RGB(255, 0, 0)}, {'g', win::RGB(0, 255, 0)}, {'b', win::RGB(0, 0, 255)}}));
}

TEST(DC, TextExtentIncludesOneNul) {
  PixelGrid grid(4, 4);
  DC dc;
  dc.SetUserDC(grid.dc());
  EXPECT_EQ(dc.GetTextExtentPoint32(""), (win::SIZE{0, 0}));
  win::SIZE withNul;
  // The length of 2 takes in the literal's terminator, matching the NUL the wrapper adds before
  // measuring. Empty text is the exception and measures 0 by 0.
  ASSERT_TRUE(win::GetTextExtentPoint32W(grid.dc(), u"A", 2, &withNul));
  EXPECT_EQ(dc.GetTextExtentPoint32("A"), withNul);
  EXPECT_EQ(dc.GetTextExtentPoint32(std::string("A\0", 2)), withNul);  // already ends in NUL
}

TEST(DC, TheWideTextTestChoosesTheNarrowCallsWhenTheWideOnesAreMissing) {
  DC wide;
  EXPECT_TRUE(wide.UnicodeSupported());
  // The test reads the last-error code right after its wide call; a
  // platform without that call leaves "not implemented" there.
  win::SetLastError(win::ERROR_CALL_NOT_IMPLEMENTED);
  DC narrow;
  // Clearing the code before asking shows that the answer was settled when narrow was constructed
  // and is not worked out again here.
  win::SetLastError(0);
  EXPECT_FALSE(narrow.UnicodeSupported());

  // Both paths measure and draw the same text, accented letters included.
  PixelGrid a(40, 20, win::RGB(255, 255, 255));
  PixelGrid b(40, 20, win::RGB(255, 255, 255));
  wide.SetUserDC(a.dc());
  narrow.SetUserDC(b.dc());
  // Five bytes but three letters, so a path that measured or drew raw UTF-8 bytes would differ.
  const std::string text = "\xc3\xa9t\xc3\xa9";
  EXPECT_EQ(wide.GetTextExtentPoint32(text), narrow.GetTextExtentPoint32(text));
  EXPECT_NE(wide.TextOut(1, 1, text), 0);
  EXPECT_NE(narrow.TextOut(1, 1, text), 0);
  const test::Legend legend = {{'.', win::RGB(255, 255, 255)}, {'#', win::RGB(0, 0, 0)}};
  EXPECT_EQ(a.Dump(legend), b.Dump(legend));
  // DT_CALCRECT writes its result into the rectangle, so the two calls need separate ones.
  win::RECT r1{0, 0, 40, 20}, r2 = r1;
  EXPECT_EQ(wide.DrawText(text, r1, win::DT_CALCRECT), narrow.DrawText(text, r2, win::DT_CALCRECT));
  EXPECT_EQ(r1, r2);
}

// Text drawn through the wrapper against the same text decoded in full and
// drawn with the wide call: plain ASCII, multi-byte letters, bad bytes and
// NULs, in seeded random mixes.
TEST(DC, WrappedTextDrawsWhatItsFullDecodingDraws) {
  // The first seven pieces are single-byte ASCII, and the order matters because even seeds pick
  // from those alone. The NUL is built by length, as a literal would end at it. Neighbouring
  // pieces can also combine: "\xc3" followed by "\x80" forms one valid letter.
  const std::string kPieces[] = {"a", "Z", " ", "&", "~", "\x7f", std::string(1, '\0'), "\xc3\xa9", "\xe2\x82\xac",
                                 "\xf0\x9f\x98\x80", "\xff", "\xc3", "\x80"};
  for (unsigned seed = 0; seed < 200; ++seed) {
    std::mt19937 rng(seed);
    std::string text;
    const bool ascii = seed % 2 == 0;
    // Zero to seven pieces, so empty text is covered too.
    const int count = static_cast<int>(rng() % 8);
    for (int i = 0; i < count; ++i) {
      text += kPieces[rng() % (ascii ? 7 : std::size(kPieces))];
    }
    const std::u16string decoded = win::text::ToUtf16(win::text::FromUtf8(text));
    PixelGrid viaWrapper(60, 20, win::RGB(255, 255, 255));
    PixelGrid direct(60, 20, win::RGB(255, 255, 255));
    DC dc;
    dc.SetUserDC(viaWrapper.dc());
    // The direct call is given the full decoded length, so text after an embedded NUL counts as
    // well. The length is in UTF-16 units: the four-byte piece adds 2. Return values are compared
    // as success or failure.
    EXPECT_EQ(dc.TextOut(1, 1, text) != 0, win::TextOutW(direct.dc(), 1, 1, decoded.c_str(), static_cast<int>(decoded.size())) != 0);
    ASSERT_EQ(viaWrapper.Pixels(), direct.Pixels()) << "seed " << seed;
    win::RECT wrapped{0, 0, 60, 20}, plain = wrapped;
    // A length of -1 stops at the first NUL, so "a", NUL, "Z" measures as "a" alone. The wrapper
    // has to stop there too, unlike in TextOut above.
    EXPECT_EQ(dc.DrawText(text, wrapped, win::DT_CALCRECT), win::DrawTextW(direct.dc(), decoded.c_str(), -1, &plain, win::DT_CALCRECT));
    EXPECT_EQ(wrapped, plain) << "seed " << seed;
  }
}

}  // namespace
}  // namespace zarvel
