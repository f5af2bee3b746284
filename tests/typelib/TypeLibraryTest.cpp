// The interface description: the library record, the coclasses and
// identifiers, the flags of the special members, slot order, and that the
// listing is made from the tables.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "control/ZarvelEnums.h"
#include "host/values/TextFold.h"
#include "typelib/Interfaces.h"
#include "typelib/TypeLibrary.h"

namespace zarvel::test {
namespace {

namespace tl = typelib;

TEST(TypeLibrary, LibraryAndCoClasses) {
  const tl::LibraryInfo& lib = tl::Library();
  EXPECT_EQ(lib.name, "ZarvelCtl");
  EXPECT_EQ(lib.majorVersion, 1);
  EXPECT_EQ(lib.minorVersion, 2);
  EXPECT_EQ(lib.helpFile, "Zarvel1.chm");
  // Braces and upper-case digits are required, so an identifier typed in lower case fails.
  const std::regex guid(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})");
  std::set<std::string_view> ids = {lib.libid};
  for (const tl::CoClassInfo& c : lib.coclasses) {
    EXPECT_TRUE(std::regex_match(std::string(c.clsid), guid)) << c.name;
    ids.insert(c.clsid);
  }
  for (const tl::InterfaceInfo* i : tl::AllInterfaces()) {
    EXPECT_TRUE(std::regex_match(std::string(i->iid), guid)) << i->name;
    ids.insert(i->iid);
  }
  // A set drops repeats, so one identifier used twice makes the size fall short. The 1 stands for
  // the library's own identifier.
  EXPECT_EQ(ids.size(), 1 + lib.coclasses.size() + tl::AllInterfaces().size()) << "identifiers are unique";

  // The lookup takes the full program name in any case as well as the bare class name used below.
  const tl::CoClassInfo& zarvel = *tl::FindCoClass("zarvelctl.zarvel");
  EXPECT_EQ(zarvel.name, "Zarvel");
  EXPECT_EQ(zarvel.defaultInterface().name, "_Zarvel");
  EXPECT_EQ(zarvel.sourceInterface().name, "__Zarvel");
  EXPECT_EQ(tl::FindCoClass("DropDownItems")->sourceInterface().name, "__DropDownItems");
  EXPECT_EQ(tl::FindCoClass("DropDownItem")->defaultInterface().name, "_DropDownItem");
  // Here the member is compared without being called: it is null for a class that raises no
  // events, so test it before calling it.
  EXPECT_EQ(tl::FindCoClass("ZarvelEnums")->sourceInterface, nullptr);
  EXPECT_EQ(tl::FindCoClass("Nothing"), nullptr);
}

TEST(TypeLibrary, IdentifiersAndNamesAreUniquePerInterface) {
  for (const tl::InterfaceInfo* i : tl::AllInterfaces()) {
    std::set<tl::DISPID> ids;
    std::set<std::string> names;
    for (const tl::MemberInfo& m : i->members) {
      EXPECT_TRUE(ids.insert(m.dispId).second) << i->name << "." << m.name;
      // Names are folded before comparison because late-bound lookup ignores case: two members
      // differing only in case could not both be reached.
      EXPECT_TRUE(names.insert(host::FoldCase(m.name)).second) << i->name << "." << m.name;
      // What objects implement reaches the object; events have no binding.
      const bool bound = i->kind == tl::InterfaceKind::Dispatch;
      // On a dispatch interface every member has get, methods included, while put is present only
      // on writable properties. Event members have neither, since the sink implements them.
      EXPECT_EQ(m.get != nullptr, bound) << m.name;
      EXPECT_EQ(m.put != nullptr, bound && m.kind == tl::MemberKind::Property) << m.name;
    }
  }
}

// Slots follow the order of the member table, so inserting or moving a member shifts those after
// it and fails here. The 41 expected for Caption is the number that opens its line in the listing.
TEST(TypeLibrary, SpecialMembersAndSlots) {
  const tl::InterfaceInfo& z = tl::ZarvelInterface();
  EXPECT_TRUE(z.Find("Value")->flags & tl::kHidden);
  EXPECT_TRUE(z.Find("Caption")->flags & tl::kDefaultBind);
  EXPECT_EQ(z.FirstSlot(*z.Find("BackStyle")), 1);
  EXPECT_EQ(z.FirstSlot(*z.Find("ShowDropdown")), 3);
  EXPECT_EQ(z.FirstSlot(*z.Find("Refresh")), 38);
  EXPECT_EQ(z.FirstSlot(*z.Find("Caption")), 41);
  EXPECT_EQ(z.FirstSlot(*z.Find("Pressed")), 68);
  EXPECT_EQ(z.Find(-518)->name, "Caption");
  // Compared as a whole, so Click may carry no other flag, whereas the tests with & above allow
  // further flags.
  EXPECT_EQ(tl::ZarvelEventInterface().Find("Click")->flags, tl::kDefaultEvent);
  EXPECT_EQ(tl::ZarvelEventInterface().Find("MouseDown")->dispId, 2);

  const tl::InterfaceInfo& items = tl::DropDownItemsInterface();
  EXPECT_EQ(items.Find(tl::DISPID_VALUE)->name, "Item");
  EXPECT_EQ(items.Find(tl::DISPID_NEWENUM)->name, "NewEnum");
  EXPECT_TRUE(items.Find("NewEnum")->flags & tl::kHidden);
  const tl::MemberInfo& add = *items.Find("Add");
  // With no required parameter, Add can be called without arguments and the defaults fill in.
  // Parameters count from 0, so Enabled is the third and Checked the fifth.
  EXPECT_EQ(add.RequiredParams(), 0u);
  EXPECT_TRUE(host::CBool(add.params[2].defaultValue));   // Enabled
  EXPECT_FALSE(host::CBool(add.params[4].defaultValue));  // Checked
  // The second parameter of this event is by reference, which is what lets a sink's change travel
  // back to the collection.
  EXPECT_TRUE(items.Find("Clone")->params[1].byRef);
}

TEST(TypeLibrary, TheListingComesFromTheTables) {
  const std::string listing = tl::Describe();
  // The samples keep their indentation and line ends, so each must match up to the end of its
  // line. The Item sample starts after the slot number and so does not depend on it.
  for (const char* line : {
           "library ZarvelCtl {6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1FFF} version 1.2 helpfile \"Zarvel1.chm\"\n",
           "  41 Caption id(-518) property String defaultbind\n",
           "  66 Value id(1745027099) property Boolean hidden\n",
           " Item id(0) property, read-only DropDownItem default\n      Index As Variant\n",
           "      Optional Enabled As Boolean = True\n",
           "      ByRef CancelDefault As Boolean\n",
           "  zvMousePointerCustom = 99\n",
           "coclass DropDownItem {6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1F20} noncreatable\n",
           "  [default, source] __Zarvel\n",
       }) {
    EXPECT_NE(listing.find(line), std::string::npos) << line;
  }
  // Every enumeration member is listed.
  for (const EnumerationMember& m : kZarvelEnumMembers) {
    // The closing line break keeps a value from matching the start of a longer one, such as 1
    // within 10.
    EXPECT_NE(listing.find("  " + std::string(m.name) + " = " + std::to_string(m.value) + "\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace zarvel::test
