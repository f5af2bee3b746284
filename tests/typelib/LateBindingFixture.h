// A Zarvel on a shown form, reached late-bound, and a late-bound sink that
// logs the events it receives and can change their by-reference arguments.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/Zarvel.h"
#include "host/forms/Form.h"
#include "tests/support/FormFixture.h"
#include "typelib/DispatchSink.h"

namespace zarvel::test {

// Each event as "dispid: arg, arg" (text forms); `answer` may rewrite the
// arguments of the event it is given.
class LogSink : public typelib::DispatchSink {
 public:
  typelib::HRESULT Invoke(typelib::DISPID id, std::span<host::Variant> args) override;

  std::vector<std::string> lines;
  std::vector<std::vector<host::Variant>> received;
  std::function<void(typelib::DISPID, std::span<host::Variant>)> answer;
};

class LateBindingFixture : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    Zarvel::Register();
    z_ = std::make_shared<Zarvel>();
    form_->Add(z_, "Zarvel1", 10, 10, 75, 23);
    obj_ = z_;
  }

  std::shared_ptr<Zarvel> z_;
  host::ObjectRef obj_;
};

}  // namespace zarvel::test
