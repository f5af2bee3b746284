// Shared helpers of the form file tests.
#include "tests/host/persistence/FormFileFixtures.h"

#include "host/pictures/PictureCodec.h"
#include "host/values/StdFont.h"

namespace host::formtest {

namespace fs = std::filesystem;

// Builds the documents and pictures the form file tests start from, and takes pictures apart
// again. MakePicture and PicturePixels use the picture codec in opposite directions, and both
// report a codec failure without stopping the test. ThreeControlForm assembles a new document at
// each call, so one test can spoil its form without touching another's.
fs::path FreshFolder() { return zarvel::test::FreshFolder("formfile"); }

std::shared_ptr<StdPicture> MakePicture(int width, int height, const std::vector<std::uint32_t>& pixels, bool alpha) {
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.pixels = pixels;
  image.hasAlpha = alpha;
  PictureResult result = PictureFromImage(image);
  EXPECT_TRUE(result.Ok()) << result.error;
  return result.picture;
}

std::vector<std::uint32_t> PicturePixels(const StdPicture& picture) {
  DecodedImage image;
  EXPECT_TRUE(ImageFromPicture(picture, image));
  return image.pixels;
}

FormDocument ThreeControlForm() {
  FormDocument form;
  form.name = "frmAbout";
  form.bounds = {100, 80, 360, 240};
  form.properties.WriteProperty("Caption", "About Zarvel");
  // The value is above what int32_t can hold, so the cast stores it as the negative number
  // -2147483633.
  form.properties.WriteProperty("BackColor", static_cast<int32_t>(0x8000000F));
  auto font = StdFont::Create();
  font->SetName("Tahoma");
  form.properties.WriteProperty("Font", font);

  // The tab indexes 0, 1 and 2 are distinct, so a test makes a clash by giving one control the
  // index of another.
  FormControl label{"Label", "lblTitle", {8, 8, 200, 17}, 0, {}};
  label.properties.WriteProperty("Caption", "Zarvel 1.1 \xE2\x80\x94 owner-drawn button");
  auto bold = StdFont::Create();
  bold->SetBold(true);
  bold->SetSize(9.75);
  label.properties.WriteProperty("Font", bold);
  label.properties.WriteProperty("ForeColor", int32_t{0x800000});
  label.properties.WriteProperty("WordWrap", true);

  FormControl button{"CommandButton", "cmdOK", {264, 200, 80, 25}, 1, {}};
  button.properties.WriteProperty("Caption", "OK");
  button.properties.WriteProperty("Default", true);

  // The bounds are 4 by 3, the same as the picture's size in pixels: 12 pixels, which the tests of
  // the pixel limit count on.
  FormControl image{"Image", "imgLogo", {8, 40, 4, 3}, 2, {}};
  image.properties.WriteProperty(
      "Picture", MakePicture(4, 3,
                             {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF,  //
                              0xFF000000, 0xFF123456, 0xFF654321, 0xFF808080,  //
                              0xFFFF00FF, 0xFF00FFFF, 0xFFFFFF00, 0xFF010203},
                             false));
  image.properties.WriteProperty("Stretch", false);

  // The order is part of the contract: tests reach the label, the button and the image as controls
  // 0, 1 and 2, and expect those numbers in error places.
  form.controls = {std::move(label), std::move(button), std::move(image)};
  return form;
}

}  // namespace host::formtest
