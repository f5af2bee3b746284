// Late-bound calls beside the same call made directly, in one run: a
// property read (Caption), a property write (BackStyle, which stores and
// neither signals nor repaints, so the figure is the call itself) and a
// method call (the collection's ItemIndex by key, over 100 items). Each
// late-bound call is measured by dispatch identifier (the name looked up
// once, as a compiled caller does) and by name (looked up at every call,
// as a script does).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "control/Zarvel.h"
#include "host/forms/Form.h"
#include "items/DropDownItems.h"
#include "typelib/Dispatch.h"
#include "typelib/LateBound.h"

namespace {

using host::Variant;
using zarvel::Zarvel;
namespace tl = zarvel::typelib;

struct Control {
  Control() {
    form = host::Form::Create("Form1", true, 120, 60);
    z = std::make_shared<Zarvel>();
    form->Add(z, "cmdBench", 10, 10, 75, 23);
    z->SetCaption("Late");
    for (int i = 0; i < 100; ++i) z->DropDownItems()->Add("key" + std::to_string(i), "Item");
  }
  std::shared_ptr<host::Form> form;
  std::shared_ptr<Zarvel> z;
};

// Made afresh by each benchmark: the platform's per-thread state ends
// before function statics would, so nothing of it may outlive main.

enum class Path { Direct, ById, ByName };

void ReadCaption(benchmark::State& state, Path path) {
  Control control;
  const auto& z = control.z;
  const host::ObjectRef obj = z;
  for (auto _ : state) {
    if (path == Path::Direct) {
      benchmark::DoNotOptimize(std::string(z->Caption()));
    } else if (path == Path::ById) {
      Variant result;
      tl::Invoke(obj, -518, tl::DISPATCH_PROPERTYGET, {}, &result);
      benchmark::DoNotOptimize(result);
    } else {
      benchmark::DoNotOptimize(tl::LateBound::Get(obj, "Caption"));
    }
  }
}

void WriteBackStyle(benchmark::State& state, Path path) {
  Control control;
  const auto& z = control.z;
  const host::ObjectRef obj = z;
  std::int32_t value = 0;
  for (auto _ : state) {
    value ^= 1;
    if (path == Path::Direct) {
      z->SetBackStyle(value);
    } else if (path == Path::ById) {
      Variant v(value);
      tl::Invoke(obj, -502, tl::DISPATCH_PROPERTYPUT, std::span(&v, 1), nullptr);
    } else {
      tl::LateBound::Let(obj, "BackStyle", Variant(value));
    }
  }
}

void CallItemIndex(benchmark::State& state, Path path) {
  Control control;
  const auto& items = control.z->DropDownItems();
  const host::ObjectRef obj = items;
  const Variant key("key50");
  for (auto _ : state) {
    if (path == Path::Direct) {
      benchmark::DoNotOptimize(items->ItemIndex(key));
    } else {
      std::vector<Variant> args = {key};
      Variant result;
      if (path == Path::ById) {
        tl::Invoke(obj, 0x60030004, tl::DISPATCH_METHOD, args, &result);
      } else {
        result = tl::LateBound::Call(obj, "ItemIndex", args);
      }
      benchmark::DoNotOptimize(result);
    }
  }
}

BENCHMARK_CAPTURE(ReadCaption, Direct, Path::Direct);
BENCHMARK_CAPTURE(ReadCaption, ById, Path::ById);
BENCHMARK_CAPTURE(ReadCaption, ByName, Path::ByName);
BENCHMARK_CAPTURE(WriteBackStyle, Direct, Path::Direct);
BENCHMARK_CAPTURE(WriteBackStyle, ById, Path::ById);
BENCHMARK_CAPTURE(WriteBackStyle, ByName, Path::ByName);
BENCHMARK_CAPTURE(CallItemIndex, Direct, Path::Direct);
BENCHMARK_CAPTURE(CallItemIndex, ById, Path::ById);
BENCHMARK_CAPTURE(CallItemIndex, ByName, Path::ByName);

}  // namespace
