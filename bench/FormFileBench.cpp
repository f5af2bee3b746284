// Form files: loading and saving a form of 100 controls, each with a
// typical bag (caption, font, colours, flags; a small picture on every
// fifth), beside a plain JSON parse and dump of the same bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/persistence/FormFile.h"
#include "host/pictures/PictureCodec.h"
#include "host/persistence/PropertyBagJson.h"
#include "host/values/StdFont.h"

namespace {

// A 16 x 16 picture worked out from `seed` alone, so the same seed gives the same pixels in every
// run and different seeds give pictures that differ.
std::shared_ptr<host::StdPicture> SmallIcon(int seed) {
  host::DecodedImage image;
  image.width = 16;
  image.height = 16;
  image.hasAlpha = true;
  for (int i = 0; i < 256; ++i) {
    // The index splits into column i % 16 and row i / 16, and a pixel is clear where their sum
    // divides by 7, which draws diagonal stripes: i = 22 is column 6, row 1, sum 7, so clear.
    const bool clear = (i % 16 + i / 16) % 7 == 0;
    // The conditional binds more loosely than the |, so a clear pixel is 0 throughout, alpha
    // included, while the others get alpha 0xFF over 24 scrambled colour bits. The product is
    // unsigned and wraps without harm.
    image.pixels.push_back(clear ? 0 : 0xFF000000u | static_cast<std::uint32_t>((i * 2654435761u + seed) & 0xFFFFFF));
  }
  return host::PictureFromImage(image).picture;
}

host::FormDocument HundredControls() {
  host::FormDocument form;
  form.name = "frmBench";
  form.bounds = {0, 0, 800, 600};
  form.properties.WriteProperty("Caption", "A form of 100 controls");
  form.properties.WriteProperty("BackColor", static_cast<int32_t>(0x8000000F));
  for (int i = 0; i < 100; ++i) {
    host::FormControl c;
    c.type = i % 3 == 0 ? "Label" : "CommandButton";
    c.name = "ctl" + std::to_string(i);
    // Ten to a row, 78 across and 58 down: control 37 sits in column 7, row 3, at 554, 182. The
    // last, at 710, 530, still ends inside the 800 x 600 form.
    c.bounds = {8 + (i % 10) * 78, 8 + (i / 10) * 58, 72, 24};
    c.tabIndex = i;
    host::PropertyBag& bag = c.properties;
    bag.WriteProperty("Caption", "Caption of control " + std::to_string(i));
    auto font = host::StdFont::Create();
    font->SetName(i % 2 ? "Tahoma" : "Segoe UI");
    // Sizes run from 8.25 to 11.25; with the name and the bold flag this gives 20 different fonts
    // over the 100 controls.
    font->SetSize(8.25 + (i % 4));
    font->SetBold(i % 5 == 0);
    bag.WriteProperty("Font", font);
    bag.WriteProperty("BackColor", static_cast<int32_t>(0x8000000F));
    bag.WriteProperty("ForeColor", static_cast<int32_t>(0x00102030 + i));
    bag.WriteProperty("HighlightColor", static_cast<int32_t>(0x80000014));
    bag.WriteProperty("MousePointer", int16_t{0});
    bag.WriteProperty("Enabled", i % 7 != 0);
    bag.WriteProperty("WordWrap", true);
    bag.WriteProperty("Alignment", 2);
    if (i % 5 == 0) bag.WriteProperty("Picture", SmallIcon(i));
    // `bag` refers into `c`, so every property must be written before this move.
    form.controls.push_back(std::move(c));
  }
  return form;
}

const host::FormDocument& Form() {
  static const host::FormDocument form = HundredControls();
  return form;
}

// Made once from the shared form, so the parsing benchmarks read identical bytes and divide by the
// same size.
const std::string& Text() {
  static const std::string text = host::FormFileText(Form());
  return text;
}

void BM_FormFileLoad(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(host::ParseFormFile(Text(), "bench.json"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_FormFileLoad)->Unit(benchmark::kMicrosecond);

void BM_JsonParseReference(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(host::FormJson::parse(Text()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_JsonParseReference)->Unit(benchmark::kMicrosecond);

void BM_FormFileSaveText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(host::FormFileText(Form()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_FormFileSaveText)->Unit(benchmark::kMicrosecond);

void BM_JsonDumpReference(benchmark::State& state) {
  // Parsed ahead of the loop, so only the dump is timed.
  const host::FormJson json = host::FormJson::parse(Text());
  for (auto _ : state) benchmark::DoNotOptimize(json.dump(2));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_JsonDumpReference)->Unit(benchmark::kMicrosecond);

// The process id keeps two runs at the same time from writing to each other's file.
std::string BenchPath() {
  return (std::filesystem::temp_directory_path() / ("formfile-bench-" + std::to_string(::getpid()) + ".json")).string();
}

// On disk: the save includes writing the new file, flushing it and the rename.
void BM_FormFileSaveToDisk(benchmark::State& state) {
  const std::string path = BenchPath();
  // From the second pass on, the save replaces the file left by the pass before.
  for (auto _ : state) host::SaveFormFile(Form(), path);
  std::filesystem::remove(path);
}
BENCHMARK(BM_FormFileSaveToDisk)->Unit(benchmark::kMicrosecond);

void BM_FormFileLoadFromDisk(benchmark::State& state) {
  const std::string path = BenchPath();
  // The file has to exist before the first load, and writing it here keeps the save out of the
  // timing.
  host::SaveFormFile(Form(), path);
  for (auto _ : state) benchmark::DoNotOptimize(host::LoadFormFile(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_FormFileLoadFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
