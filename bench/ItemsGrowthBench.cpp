// How the dropdown item collection grows with its item count, 10 to
// 100 000 items: filling it from empty, finding an item by key and by
// position, taking the middle item out (and one added at the end, so the
// count stays), and opening the button's menu, which is rebuilt from the
// items each time. The references do the same with the standard
// containers: a std::vector of captions beside a std::unordered_map from
// key to position.
//
// Names read "<operation>/<DropDownItems|reference|control>/<items>".
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/ButtonOnForm.h"
#include "bench/KeyedListReference.h"
#include "control/Zarvel.h"
#include "items/DropDownItems.h"

namespace {

using host::Variant;
using zarvel::DropDownItems;

constexpr int kCounts[] = {10, 100, 1000, 10000, 100000};

std::vector<std::string> Keys(int count, int first = 0) {
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(count));
  for (int i = first; i < first + count; ++i) keys.push_back("key" + std::to_string(i));
  return keys;
}

void Fill(DropDownItems& items, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) items.Add(key, "Item");
}

using Reference = zarvel::bench::KeyedListReference;

void FillItems(benchmark::State& state, int count) {
  const auto keys = Keys(count);
  for (auto _ : state) {
    auto items = DropDownItems::Create();
    Fill(*items, keys);
    benchmark::DoNotOptimize(items->Count());
  }
}

void FillReference(benchmark::State& state, int count) {
  const auto keys = Keys(count);
  for (auto _ : state) {
    Reference reference(keys);
    benchmark::DoNotOptimize(reference.Count());
  }
}

void ByKeyItems(benchmark::State& state, int count) {
  auto items = DropDownItems::Create();
  Fill(*items, Keys(count));
  const Variant key("key" + std::to_string(count / 2));
  for (auto _ : state) benchmark::DoNotOptimize(items->Item(key));
}

void ByKeyReference(benchmark::State& state, int count) {
  const Reference reference(Keys(count));
  const std::string key = "key" + std::to_string(count / 2);
  for (auto _ : state) benchmark::DoNotOptimize(reference.Find(key));
}

void ByPositionItems(benchmark::State& state, int count) {
  auto items = DropDownItems::Create();
  Fill(*items, Keys(count));
  const Variant position(static_cast<std::int32_t>(count / 2));
  for (auto _ : state) benchmark::DoNotOptimize(items->Item(position));
}

void ByPositionReference(benchmark::State& state, int count) {
  const Reference reference(Keys(count));
  const std::size_t position = static_cast<std::size_t>(count / 2);
  for (auto _ : state) {
    const std::string* caption = &reference.At(position);
    benchmark::DoNotOptimize(caption);
  }
}

// The middle item out, a new one at the end: everything behind the middle
// moves up one place.
void RemoveMiddleItems(benchmark::State& state, int count) {
  auto items = DropDownItems::Create();
  Fill(*items, Keys(count));
  const Variant middle(static_cast<std::int32_t>(count / 2));
  int serial = count;
  for (auto _ : state) {
    items->Remove(middle);
    items->Add("key" + std::to_string(serial++), "Item");
  }
}

void RemoveMiddleReference(benchmark::State& state, int count) {
  Reference reference(Keys(count));
  const std::size_t middle = static_cast<std::size_t>(count / 2);
  int serial = count;
  for (auto _ : state) {
    reference.RemoveAt(middle);
    reference.Add("key" + std::to_string(serial++));
  }
}

// The button's menu opened and, headless with nothing to read, closed
// again at once: the figure is rebuilding the menu from the items.
void OpenMenuControl(benchmark::State& state, int count) {
  zarvel::bench::ButtonOnForm on(75, 23);
  on.button->SetStyle(zarvel::zvStyleDropdown);
  on.button->SetCaption("Open");
  Fill(*on.button->DropDownItems(), Keys(count));
  for (auto _ : state) on.button->ShowDropdown();
}

// The reference for a menu: the captions copied out into a list of entries.
void OpenMenuReference(benchmark::State& state, int count) {
  const Reference reference(Keys(count));
  for (auto _ : state) {
    std::vector<std::string> entries(reference.Captions());
    benchmark::DoNotOptimize(entries.data());
  }
}

struct Operation {
  const char* name;
  void (*items)(benchmark::State&, int);
  void (*reference)(benchmark::State&, int);
  const char* itemsSeries;
};

const int kRegistered = [] {
  const Operation operations[] = {
      {"Fill", FillItems, FillReference, "DropDownItems"},
      {"ItemByKey", ByKeyItems, ByKeyReference, "DropDownItems"},
      {"ItemByPosition", ByPositionItems, ByPositionReference, "DropDownItems"},
      {"RemoveMiddle", RemoveMiddleItems, RemoveMiddleReference, "DropDownItems"},
      {"OpenMenu", OpenMenuControl, OpenMenuReference, "control"},
  };
  for (const Operation& op : operations) {
    for (int count : kCounts) {
      const std::string suffix = "/" + std::to_string(count);
      benchmark::RegisterBenchmark((std::string(op.name) + "/reference" + suffix).c_str(), op.reference, count);
      benchmark::RegisterBenchmark((std::string(op.name) + "/" + op.itemsSeries + suffix).c_str(), op.items, count)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return 0;
}();

}  // namespace
