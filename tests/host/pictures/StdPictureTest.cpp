// The standard picture object: kinds, sizes in hundredths of a millimetre,
// handle ownership, independent copies through a property bag and through
// PNG bytes, drawing, and the picture-from-description call.
#include <gtest/gtest.h>

#include "host/pictures/OlePicture.h"
#include "host/pictures/PictureCodec.h"
#include "host/persistence/PropertyBag.h"
#include "host/pictures/StdPicture.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icon.h"
#include "platform/user/Icons.h"
#include "tests/support/ExpectError.h"
#include "tests/support/HandleLimit.h"
#include "tests/support/PixelGrid.h"

namespace host {
namespace {

// Handles in this file live in one process-wide table, so a handle that a test creates stays valid
// until a picture that owns it dies or the test deletes it.
win::HandleTable& Table() { return win::HandleTable::Instance(); }

// Pixels are written as 0xRRGGBB, so the default fill is pure green. The table is given the shared
// pointer, which keeps the bitmap alive after this function returns; callers work with the handle
// alone.
win::HBITMAP NewBitmap(int w, int h, win::Pixel fill = 0x00FF00) {
  auto bm = std::make_shared<win::Bitmap>(w, h, 32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) bm->Set(x, y, fill);
  }
  return Table().Add(bm);
}

// A 2 x 2 icon: red, green, blue at alpha 255, 128, 255 and a clear pixel.
win::HICON NewAlphaIcon() {
  auto colour = std::make_shared<win::Bitmap>(2, 2, 32);
  colour->Set(0, 0, 0xFF0000);
  colour->Set(1, 0, 0x00FF00);
  colour->Set(0, 1, 0x0000FF);
  auto mask = std::make_shared<win::Bitmap>(2, 2, 1);
  mask->Set(1, 1, win::kWhitePixel);
  // The alpha values run row by row: (0, 0) is 255, (1, 0) is 128, (0, 1) is 255 and (1, 1) is 0.
  // The white mask bit at (1, 1) agrees with that last 0, so both ways of describing transparency
  // name the same clear pixel.
  return Table().Add(win::Icon::Make(true, win::POINT{1, 1}, mask, colour, {255, 128, 255, 0}));
}

// The figures follow from 96 pixels to the inch and 2540 hundredths of a millimetre to the inch,
// rounded to nearest. For example, 15 * 2540 / 96 = 396.875 gives 397, and 16 pixels give 423.33,
// so 423. Negative sizes round by the same distance from zero: -32 gives -847.
TEST(StdPicture, HimetricSizes) {
  const struct {
    int pixels;
    int32_t himetric;
  } cases[] = {
      {0, 0}, {1, 26}, {15, 397}, {16, 423}, {32, 847}, {96, 2540}, {-32, -847},
  };
  for (const auto& c : cases) EXPECT_EQ(StdPicture::PixelsToHimetric(c.pixels), c.himetric) << c.pixels;

  auto bitmap = StdPicture::FromBitmap(NewBitmap(32, 16));
  EXPECT_EQ(bitmap->Type(), StdPicture::kBitmap);
  EXPECT_EQ(bitmap->Width(), 847);
  EXPECT_EQ(bitmap->Height(), 423);
  auto icon = StdPicture::FromIcon(NewAlphaIcon());
  EXPECT_EQ(icon->Type(), StdPicture::kIcon);
  // Two pixels are 52.92 units, which rounds to 53. Doubling the rounded size of one pixel would
  // give 52, so the conversion has to work on the whole width.
  EXPECT_EQ(icon->Width(), 53);
  // The value is not a handle from the table. The picture must store it as given and report a size
  // of 0 by 0 rather than fail.
  auto metafile = StdPicture::FromMetafile(0x1234);
  EXPECT_EQ(metafile->Type(), StdPicture::kMetafile);
  EXPECT_EQ(metafile->Handle(), 0x1234u);
  EXPECT_EQ(metafile->Width(), 0);
  EXPECT_EQ(metafile->Height(), 0);
  EXPECT_EQ(StdPicture::None()->Type(), StdPicture::kNone);
  EXPECT_EQ(StdPicture::None()->TypeName(), "StdPicture");
}

TEST(StdPicture, OwnsItsHandleOnlyWhenToldTo) {
  const win::HBITMAP owned = NewBitmap(2, 2);
  const win::HBITMAP borrowed = NewBitmap(2, 2);
  const win::HICON ownedIcon = NewAlphaIcon();
  {
    auto a = StdPicture::FromBitmap(owned, 0, true);
    auto b = StdPicture::FromBitmap(borrowed, 0, false);
    auto c = StdPicture::FromIcon(ownedIcon, true);
  }
  EXPECT_EQ(win::GetObjectType(owned), 0u);
  EXPECT_EQ(win::GetObjectType(borrowed), win::OBJ_BITMAP);
  // Destroying the icon a second time has to fail, which shows that the picture already destroyed
  // it.
  EXPECT_FALSE(win::DestroyIcon(ownedIcon));
  win::DeleteObject(borrowed);

  // A picture whose handle was deleted elsewhere measures 0 and draws nothing.
  auto stale = StdPicture::FromBitmap(NewBitmap(3, 3), 0, false);
  // The picture keeps the handle's number but not the bitmap itself, so deleting the bitmap behind
  // its back shows up at the next call: the width drops from that of 3 pixels to 0.
  win::DeleteObject(stale->Handle());
  EXPECT_EQ(stale->Width(), 0);
  zarvel::test::PixelGrid grid(2, 2);
  EXPECT_FALSE(stale->Render(grid.dc(), 0, 0));
}

TEST(StdPicture, PropertyBagKeepsAnIndependentCopy) {
  const win::HBITMAP handle = NewBitmap(2, 1, 0x112233);
  // Ownership stays with the test, so the handle must outlive this picture and is deleted by hand
  // at the end.
  auto original = StdPicture::FromBitmap(handle, 0, false);
  PropertyBag bag;
  bag.WriteProperty("Picture", Variant(original));
  // The write to the bag has already happened, so a bag that stored only a reference to the
  // picture would hand back white here instead of 0x112233.
  Table().Get<win::Bitmap>(handle)->Set(0, 0, 0xFFFFFF);  // changing the original afterwards...

  const Variant first = bag.ReadProperty("Picture");
  auto copy = std::dynamic_pointer_cast<StdPicture>(first.Object());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Type(), StdPicture::kBitmap);
  EXPECT_NE(copy->Handle(), handle);
  // Nobody else knows the copied handle, so the copy has to own it or the bitmap would never be
  // freed.
  EXPECT_TRUE(copy->OwnsHandle());
  EXPECT_EQ(Table().Get<win::Bitmap>(copy->Handle())->At(0, 0), 0x112233u);  // ...leaves the copy alone
  auto second = std::dynamic_pointer_cast<StdPicture>(bag.ReadProperty("Picture").Object());
  EXPECT_NE(second->Handle(), copy->Handle());  // every read is a copy of its own

  // Icons copy with their alpha.
  bag.WriteProperty("Icon", Variant(StdPicture::FromIcon(NewAlphaIcon())));
  auto icon = std::dynamic_pointer_cast<StdPicture>(bag.ReadProperty("Icon").Object());
  EXPECT_EQ(icon->Type(), StdPicture::kIcon);
  // Pixel (1, 0) is the half transparent one. A copy that kept only colour and mask could not give
  // back 128.
  EXPECT_EQ(Table().Get<win::Icon>(icon->Handle())->AlphaAt(1, 0), 128);
  win::DeleteObject(handle);
}

TEST(StdPicture, PngBytesRoundTrip) {
  auto bitmap = StdPicture::FromBitmap(NewBitmap(3, 2, 0x123456));
  // One odd pixel in the last column of the last row makes the image asymmetrical, so a flipped,
  // shifted or mirrored result cannot pass as equal.
  Table().Get<win::Bitmap>(bitmap->Handle())->Set(2, 1, 0xABCDEF);
  const auto bytes = EncodePicturePng(*bitmap);
  ASSERT_FALSE(bytes.empty());
  PictureResult back = DecodePicturePng(bytes);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.picture->Type(), StdPicture::kBitmap);
  EXPECT_NE(back.picture->Handle(), bitmap->Handle());
  EXPECT_EQ(back.picture->Width(), bitmap->Width());
  auto pixels = Table().Get<win::Bitmap>(back.picture->Handle());
  EXPECT_EQ(pixels->At(0, 0), 0x123456u);
  EXPECT_EQ(pixels->At(2, 1), 0xABCDEFu);

  // An icon comes back an icon, its alpha and mask kept.
  auto icon = StdPicture::FromIcon(NewAlphaIcon());
  // The bytes alone have to say that this was an icon, since nothing else is passed to the
  // decoder.
  back = DecodePicturePng(EncodePicturePng(*icon));
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.picture->Type(), StdPicture::kIcon);
  auto restored = Table().Get<win::Icon>(back.picture->Handle());
  EXPECT_EQ(restored->AlphaAt(1, 0), 128);
  EXPECT_EQ(restored->Image(0, 1), 0x0000FFu);
  EXPECT_TRUE(restored->MaskBit(1, 1));
  EXPECT_FALSE(restored->MaskBit(0, 0));

  // A metafile picture has no pixels to encode and gives an empty result, while bytes that are no
  // PNG give a failed result. Neither case throws.
  EXPECT_TRUE(EncodePicturePng(*StdPicture::FromMetafile(0)).empty());
  EXPECT_FALSE(DecodePicturePng({1, 2, 3}).Ok());
}

// Every way a picture gets a new handle fails clearly when none is left,
// never with a picture of handle 0 or an empty one in place of a copy.
TEST(StdPicture, WithNoHandleLeftNoPictureIsMade) {
  // Pictures and PNG bytes are made before the limit is set, because from then on every new handle
  // is refused. Only the calls under test meet the shortage.
  auto bitmap = StdPicture::FromBitmap(NewBitmap(2, 1));
  auto icon = StdPicture::FromIcon(NewAlphaIcon());
  const auto bitmapPng = EncodePicturePng(*bitmap);
  const auto iconPng = EncodePicturePng(*icon);
  zarvel::test::HandleLimit none(0);
  for (const auto* png : {&bitmapPng, &iconPng}) {
    const PictureResult r = DecodePicturePng(*png);
    EXPECT_FALSE(r.Ok());
    // The flag sets this failure apart from damaged data, which also makes Ok() false.
    EXPECT_TRUE(r.noHandleLeft);
    EXPECT_NE(r.error.find("no handle"), std::string::npos) << r.error;
  }
  // Copy has no result object to carry a reason, so it raises run-time error 7, out of memory.
  EXPECT_RUNTIME_ERROR(bitmap->Copy(), 7);
  EXPECT_RUNTIME_ERROR(icon->Copy(), 7);
  PropertyBag bag;
  // The bag copies a picture when it is written, not when it is first read, so the shortage
  // surfaces at this call.
  EXPECT_RUNTIME_ERROR(bag.WriteProperty("Picture", Variant(bitmap)), 7);
}

TEST(StdPicture, RenderDrawsBitmapsStretchedAndIconsThroughAlpha) {
  const zarvel::test::Legend legend = {{'G', win::RGB(0, 255, 0)}, {'R', win::RGB(255, 0, 0)},
                                       {'B', win::RGB(0, 0, 255)}, {'h', win::RGB(0x09, 0x9A, 0x2B)}};
  zarvel::test::PixelGrid grid(5, 3);
  auto bitmap = StdPicture::FromBitmap(NewBitmap(1, 1));
  // The last two arguments are the target size: one green pixel is stretched over 2 columns and 3
  // rows. The icon below gives no size and is drawn at its own 2 by 2.
  EXPECT_TRUE(bitmap->Render(grid.dc(), 0, 0, 2, 3));
  auto icon = StdPicture::FromIcon(NewAlphaIcon());
  EXPECT_TRUE(icon->Render(grid.dc(), 3, 0));
  // 'h': half green over the sentinel ground (0x12, 0x34, 0x56).
  EXPECT_TRUE(grid.Matches({"GG.Rh", "GG.B.", "GG..."}, legend));
  EXPECT_FALSE(StdPicture::FromMetafile(0)->Render(grid.dc(), 0, 0));
}

TEST(OleCreatePictureIndirect, MakesPicturesFromDescriptions) {
  std::shared_ptr<StdPicture> picture;
  win::PICTDESC desc;
  desc.picType = win::PICTYPE_BITMAP;
  desc.bmp.hbitmap = NewBitmap(4, 4);
  ASSERT_EQ(win::OleCreatePictureIndirect(&desc, win::IID_IDispatch, win::FALSE, &picture), win::S_OK);
  EXPECT_EQ(picture->Type(), StdPicture::kBitmap);
  // The picture takes the very handle from the description instead of copying the bitmap, which is
  // why the ownership argument matters.
  EXPECT_EQ(picture->Handle(), desc.bmp.hbitmap);
  picture.reset();
  EXPECT_EQ(win::GetObjectType(desc.bmp.hbitmap), win::OBJ_BITMAP);  // not owned: still there
  // The same handle can be used again only because the first picture left it alone.
  ASSERT_EQ(win::OleCreatePictureIndirect(&desc, win::IID_IPictureDisp, win::TRUE, &picture), win::S_OK);
  picture.reset();
  EXPECT_EQ(win::GetObjectType(desc.bmp.hbitmap), 0u);  // owned: deleted with the picture

  win::PICTDESC iconDesc;
  iconDesc.picType = win::PICTYPE_ICON;
  iconDesc.icon.hicon = NewAlphaIcon();
  ASSERT_EQ(win::OleCreatePictureIndirect(&iconDesc, win::IID_IPicture, win::TRUE, &picture), win::S_OK);
  EXPECT_EQ(picture->Type(), StdPicture::kIcon);
  // A null description is not an error: it gives an empty picture. Storing it also releases the
  // icon picture made just before, and with it the icon.
  EXPECT_EQ(win::OleCreatePictureIndirect(nullptr, win::IID_IUnknown, win::FALSE, &picture), win::S_OK);
  EXPECT_EQ(picture->Type(), StdPicture::kNone);

  // Failures leave no picture behind.
  desc.bmp.hbitmap = 0xBAD;
  EXPECT_EQ(win::OleCreatePictureIndirect(&desc, win::IID_IDispatch, win::FALSE, &picture), win::E_INVALIDARG);
  EXPECT_EQ(picture, nullptr);
  win::PICTDESC shortDesc;
  // The other descriptions leave this field alone, so PICTDESC supplies an acceptable size itself.
  // Here the caller states too small a one.
  shortDesc.cbSizeofstruct = 12;
  EXPECT_EQ(win::OleCreatePictureIndirect(&shortDesc, win::IID_IDispatch, win::FALSE, &picture), win::E_INVALIDARG);
  win::PICTDESC odd;
  odd.picType = 9;
  EXPECT_EQ(win::OleCreatePictureIndirect(&odd, win::IID_IDispatch, win::FALSE, &picture), win::E_INVALIDARG);
  const win::IID other{1, 2, 3, {}};
  // The description's icon is already gone, yet the answer concerns the unknown interface id.
  EXPECT_EQ(win::OleCreatePictureIndirect(&iconDesc, other, win::FALSE, &picture), win::E_NOINTERFACE);
  EXPECT_EQ(win::OleCreatePictureIndirect(&iconDesc, win::IID_IDispatch, win::FALSE, nullptr), win::E_POINTER);
}

}  // namespace
}  // namespace host
