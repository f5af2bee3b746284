// A collection with an event log, and the order of its items' captions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/values/RuntimeError.h"
#include "items/DropDownItem.h"
#include "items/DropDownItems.h"

namespace zarvel::test {

// Logs each event as a line ("BeforeAdd Open", "OnRemove 2", ...); can
// cancel additions and removals.
class ItemsLog : public DropDownItemsEvents {
 public:
  void BeforeAdd(const std::shared_ptr<DropDownItem>& item, bool& cancel) override {
    lines.push_back("BeforeAdd " + item->Caption());
    cancel = cancelAdd;
  }
  void BeforeRemove(const std::shared_ptr<DropDownItem>& item, bool& cancel) override {
    lines.push_back("BeforeRemove " + item->Caption());
    cancel = cancelRemove;
  }
  void OnAdd(const std::shared_ptr<DropDownItem>& item) override { lines.push_back("OnAdd " + item->Caption()); }
  void OnRemove(std::int32_t index) override { lines.push_back("OnRemove " + std::to_string(index)); }
  void OnClear() override { lines.push_back("OnClear"); }
  void PropertyChanged(const std::shared_ptr<DropDownItem>& child, const std::string& name,
                       const host::Variant& value) override {
    lines.push_back("PropertyChanged " + child->Caption() + " " + name + "=" + host::CStr(value));
  }
  void OnMove() override { lines.push_back("OnMove"); }

  std::vector<std::string> lines;
  bool cancelAdd = false;
  bool cancelRemove = false;
};

class ItemsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    items = DropDownItems::Create();
    items->SetEvents(log);
  }
  // Adds items captioned and keyed by each letter ("a" keyed "a").
  void AddLetters(const std::string& letters) {
    for (char c : letters) items->Add(std::string(1, c), std::string(1, static_cast<char>(c - 'a' + 'A')));
    log->lines.clear();
  }
  // The captions in position order, each checked to know its own position.
  std::string Order() const {
    std::string order;
    for (std::int32_t i = 1; i <= items->Count(); ++i) {
      const auto item = items->Item(host::Variant(i));
      EXPECT_EQ(item->Index(), i) << item->Caption();
      order += item->Caption();
    }
    return order;
  }
  static std::int32_t ErrorOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const host::RuntimeError& e) {
      return e.Number();
    }
    return 0;
  }

  std::shared_ptr<DropDownItems> items;
  std::shared_ptr<ItemsLog> log = std::make_shared<ItemsLog>();
};

}  // namespace zarvel::test
