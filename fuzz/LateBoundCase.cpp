#include "fuzz/LateBoundCase.h"

#include <memory>
#include <string>
#include <vector>

#include "control/Zarvel.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzFault.h"
#include "fuzz/FuzzVariants.h"
#include "fuzz/HeadlessSession.h"
#include "host/container/DataObject.h"
#include "host/forms/Form.h"
#include "host/forms/FormRenderer.h"
#include "host/pictures/StdPicture.h"
#include "host/values/RuntimeError.h"
#include "host/values/StdFont.h"
#include "items/DropDownItem.h"
#include "platform/gdi/Gdi.h"
#include "typelib/Interfaces.h"
#include "typelib/LateBound.h"

namespace zarvel::fuzz {
namespace {

using host::Variant;
using typelib::LateBound;

constexpr int kMaxCalls = 48;
constexpr int kMaxArguments = 11;  // two past the longest parameter list
constexpr std::size_t kMaxObjects = 12;
constexpr int kCallsPerPaint = 4;

// Every member name of the interfaces the objects implement, a few in
// other letters, and names that none of them has.
std::vector<std::string> MemberNames() {
  std::vector<std::string> names = {"", "NoSuchMember", "Caption ", "_NewEnum", "Item(1)", "\xC3\x84rger"};
  for (const auto* iface : {&typelib::ZarvelInterface(), &typelib::DropDownItemsInterface(),
                            &typelib::DropDownItemInterface()}) {
    for (const auto& member : iface->members) {
      names.emplace_back(member.name);
      std::string upper(member.name);
      for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
      names.push_back(upper);
    }
  }
  return names;
}

std::vector<typelib::DISPID> MemberIds() {
  std::vector<typelib::DISPID> ids = {typelib::DISPID_UNKNOWN, typelib::DISPID_VALUE, typelib::DISPID_NEWENUM,
                                      0x7FFFFFFF, -600};
  for (const auto* iface : {&typelib::ZarvelInterface(), &typelib::DropDownItemsInterface(),
                            &typelib::DropDownItemInterface()}) {
    for (const auto& member : iface->members) ids.push_back(member.dispId);
  }
  return ids;
}

class Caller {
 public:
  Caller(FuzzBytes& bytes, std::vector<host::ObjectRef>& objects) : bytes_(bytes), objects_(objects) {}

  void CallOne() {
    const host::ObjectRef target = objects_[bytes_.Pick(static_cast<int>(objects_.size()))];
    FuzzVariants values(bytes_, objects_);
    const int kind = bytes_.Pick(7);
    std::vector<Variant> args(bytes_.Pick(kMaxArguments + 1));
    for (auto& a : args) a = values.Any();
    const std::string name = Names()[bytes_.Pick(static_cast<int>(Names().size()))];
    const Variant value = args.empty() ? Variant() : args.back();
    Variant result;
    switch (kind) {
      case 0: result = LateBound::Get(target, name, args); break;
      case 1: LateBound::Let(target, name, value); break;
      case 2: LateBound::Set(target, name, value); break;
      case 3: result = LateBound::Call(target, name, args); break;
      case 4: {
        const typelib::DISPID id = bytes_.Flag() ? Ids()[bytes_.Pick(static_cast<int>(Ids().size()))]
                                                 : bytes_.Raw<typelib::DISPID>();
        result = LateBound::Invoke(target, id, bytes_.Byte() & 0x1F, args);
        break;
      }
      case 5:
        for (const Variant& element : LateBound::ForEach(target)) Keep(element);
        break;
      default: LateBound::IdOf(target, name); break;
    }
    Keep(result);
  }

  static const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = MemberNames();
    return names;
  }
  static const std::vector<typelib::DISPID>& Ids() {
    static const std::vector<typelib::DISPID> ids = MemberIds();
    return ids;
  }
  // A program that made an item its own tag (or another item's, or the
  // collection's) made a cycle of references that it must break itself,
  // as it must with any counted references; the run does so at its end.
  void BreakTagCycles() {
    for (const auto& weak : items_) {
      if (const auto item = weak.lock()) item->SetTag(Variant());
    }
  }

 private:
  // An object a call handed back becomes something later calls may use.
  void Keep(const Variant& v) {
    if (!v.IsObject() || !v.Object()) return;
    if (auto item = std::dynamic_pointer_cast<DropDownItem>(v.Object())) items_.push_back(item);
    if (objects_.size() < kMaxObjects) {
      objects_.push_back(v.Object());
    } else {
      objects_[1 + bytes_.Pick(static_cast<int>(objects_.size() - 1))] = v.Object();
    }
  }

  FuzzBytes& bytes_;
  std::vector<host::ObjectRef>& objects_;
  std::vector<std::weak_ptr<DropDownItem>> items_;  // every item a call handed back
};

void RunCalls(FuzzBytes& bytes, host::Form& form, const std::shared_ptr<host::UserControl>& button) {
  std::vector<host::ObjectRef> objects = {button, host::StdFont::Create(), std::make_shared<host::DataObject>(),
                                          host::StdPicture::FromBitmap(win::CreateBitmap(6, 6, 1, 32, nullptr))};
  Caller caller(bytes, objects);
  for (int call = 1; call <= kMaxCalls && !bytes.Empty(); ++call) {
    try {
      caller.CallOne();
    } catch (const host::RuntimeError& e) {
      FuzzFault::CheckError(e, "call " + std::to_string(call));
    }
    if (call % kCallsPerPaint == 0) host::FormRenderer::Render(form);
  }
  host::FormRenderer::Render(form);
  caller.BreakTagCycles();
}

}  // namespace

void LateBoundCase::Run(std::span<const std::uint8_t> bytes) {
  HeadlessSession::Run([&] {
    FuzzBytes input(bytes);
    const auto form = host::Form::Create("frmFuzz", true, 200, 120);
    const auto button = form->Add(Zarvel::kTypeName, "btnFuzz", 8, 8, 120, 40);
    form->Show();
    RunCalls(input, *form, button);
    form->Unload();
  });
}

}  // namespace zarvel::fuzz
