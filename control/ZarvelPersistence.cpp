// Zarvel: the defaults of a fresh control, the 30 property-bag entries, the
// one-time wiring zInitialize and its undoing zTerminate, and the answers to
// the host's ambient-change, resize, paint and terminate notifications.
//
// Reading stores each value as read, without validation, change
// notification or repaint. The mouse pointer, mouse icon and drop mode go
// to the host at once. The right-to-left, font and caption entries default
// to the container's values and are read and written with failures
// ignored: a failed read leaves the field as it was.
#include "control/Zarvel.h"

#include "control/IgnoringFailures.h"
#include "control/modZarvel.h"
#include "drawing/Canvas.h"
#include "errors/ErrorReporting.h"
#include "errors/modvbQuarrinSupport.h"
#include "errors/StateDump.h"
#include "host/persistence/PropertyBag.h"
#include "host/pictures/StdPicture.h"
#include "host/values/ErrorNumbers.h"
#include "host/values/RuntimeError.h"
#include "host/values/StdFont.h"
#include "host/values/TextFold.h"
#include "subclass/qvoMouseEvents.h"
#include "theme/ThemedUI.h"
#include "theme/qvoTheme.h"

namespace zarvel {
namespace {

using host::Variant;

// Both are plain colour values; those with the top bit set further down name system colours by
// index, so they follow the user's scheme when drawn.
constexpr std::int32_t kDefaultThemeColor = 0xEA8847;
constexpr std::int32_t kDefaultMaskColor = 0xFF00FF;
// The literal has its top bit set and does not fit a signed 32-bit integer, hence the cast:
// 0x8000000F is held, and handed to the property bag, as -2147483633.
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000F);
constexpr std::int32_t kButtonText = static_cast<std::int32_t>(0x80000012);
constexpr std::int32_t k3DHighlight = static_cast<std::int32_t>(0x80000014);
constexpr std::int32_t k3DLight = static_cast<std::int32_t>(0x80000016);
constexpr std::int32_t kButtonShadow = static_cast<std::int32_t>(0x80000010);
constexpr std::int32_t k3DDarkShadow = static_cast<std::int32_t>(0x80000015);
constexpr std::int32_t kWhite = 0xFFFFFF;

// A stored object of the kind, null for Nothing; another value is a type mismatch.
template <class Kind>
std::shared_ptr<Kind> ObjectOf(const Variant& v) {
  // Nothing counts as an object without a target, so it passes this test and gives null below. A
  // number or text raises a type mismatch, as does an object of another class.
  if (!v.IsObject()) host::Raise(host::err::TypeMismatch);
  if (!v.Object()) return nullptr;
  auto object = std::dynamic_pointer_cast<Kind>(v.Object());
  if (!object) host::Raise(host::err::TypeMismatch);
  return object;
}

Variant ObjectOrNothing(const std::shared_ptr<host::StdPicture>& picture) {
  return picture ? Variant(picture) : Variant::Nothing();
}


// The parameter text of the two procedures that are handed a bag.
std::string BagParameter() { return StateDump().FixedParameter("PropBag").Str(); }

// An error already reported by a procedure called from here is not reported again.
constexpr std::array<std::int32_t, 4> kAlreadyReported{kReportedErrorNumber};

}  // namespace

// Boolean and Number work through a member pointer in the table, so a new plain field needs just a
// row there. Each other kind needs its own case in both zReadBag and zWriteBag.
enum class BagKind { Boolean, Number, Picture, MousePointer, MouseIcon, OLEDropMode, RightToLeft, Font, Caption };

// A Boolean row must set flag and a Number row must set number, because the switches dereference
// them without a test. The remaining kinds leave both null and ignore defaultValue. For a Boolean,
// defaultValue is 0 or 1 and is turned into a bool when used.
struct Zarvel::BagEntry {
  const char* name;
  BagKind kind;
  std::int32_t defaultValue = 0;
  bool Zarvel::*flag = nullptr;
  std::int32_t Zarvel::*number = nullptr;
};

// Reading and writing both walk this table in order and hand the bag the same constant default, so
// the two cannot disagree. The names are the keys in saved forms: renaming one makes an older bag
// read as if the entry were absent. zSetDefaults repeats the constants for a new control, so a
// change here usually belongs there too.
const Zarvel::BagEntry Zarvel::kBagEntries[] = {
    {"Pressed", BagKind::Boolean, 0, &Zarvel::pPressed},
    {"BackStyle", BagKind::Number, zvBackStyleOpaque, nullptr, &Zarvel::pBackStyle},
    {"Style", BagKind::Number, zvStyleStandard, nullptr, &Zarvel::pStyle},
    {"HotEffects", BagKind::Boolean, 0, &Zarvel::pHotEffects},
    {"HotImageEffects", BagKind::Boolean, 0, &Zarvel::pHotImageEffects},
    {"ThemeColor", BagKind::Number, kDefaultThemeColor, nullptr, &Zarvel::pThemeColor},
    {"FocusStyle", BagKind::Number, zvFocusStyleControl, nullptr, &Zarvel::pFocusStyle},
    {"WordWrap", BagKind::Boolean, 1, &Zarvel::pWordWrap},
    {"Picture", BagKind::Picture},
    {"Alignment", BagKind::Number, zvAlignmentCenter, nullptr, &Zarvel::pAlignment},
    {"CaptionAlignment", BagKind::Number, zvAlignmentExMiddleCenter, nullptr, &Zarvel::pCaptionAlignment},
    {"PictureAlignment", BagKind::Number, zvAlignmentExMiddleCenter, nullptr, &Zarvel::pPictureAlignment},
    {"BorderStyle", BagKind::Number, zvBorderStyleStandard, nullptr, &Zarvel::pBorderStyle},
    {"MousePointer", BagKind::MousePointer},
    {"MouseIcon", BagKind::MouseIcon},
    {"OLEDropMode", BagKind::OLEDropMode},
    {"Appearance", BagKind::Number, zvAppearance3D, nullptr, &Zarvel::pAppearance},
    {"UseMaskColor", BagKind::Boolean, 1, &Zarvel::pUseMaskColor},
    {"UseVisualStyles", BagKind::Boolean, 1, &Zarvel::pUseVisualStyles},
    {"MaskColor", BagKind::Number, kDefaultMaskColor, nullptr, &Zarvel::pMaskColor},
    {"BackColor", BagKind::Number, kButtonFace, nullptr, &Zarvel::pBackColor},
    {"ForeColor", BagKind::Number, kButtonText, nullptr, &Zarvel::pForeColor},
    {"HighlightColor", BagKind::Number, k3DHighlight, nullptr, &Zarvel::pHighlightColor},
    {"HighlightDkColor", BagKind::Number, k3DLight, nullptr, &Zarvel::pHighlightDkColor},
    {"ShadowColor", BagKind::Number, kButtonShadow, nullptr, &Zarvel::pShadowColor},
    {"ShadowDkColor", BagKind::Number, k3DDarkShadow, nullptr, &Zarvel::pShadowDkColor},
    {"Enabled", BagKind::Boolean, 1, &Zarvel::pEnabled},
    {"RightToLeft", BagKind::RightToLeft},
    {"Font", BagKind::Font},
    {"Caption", BagKind::Caption},
};

void Zarvel::OnInitProperties() {
  RunWithErrorReport("Zarvel", "UserControl_InitProperties",
                     {.members = [this] { return MemberDump(); }, .passThrough = kAlreadyReported}, [&] {
                       // The defaults must come first, since zInitialize derives the access keys,
                       // the dropdown flag, the theme setting and the canvas font from these
                       // fields.
                       zSetDefaults();
                       zInitialize();
                     });
}

// Assigns the fields directly, before any canvas exists, so nothing is repainted or announced
// here.
void Zarvel::zSetDefaults() {
  pThemeColor = kDefaultThemeColor;
  pFocusStyle = zvFocusStyleControl;
  pWordWrap = true;
  pAlignment = zvAlignmentCenter;
  pPictureAlignment = zvAlignmentExMiddleCenter;
  pCaptionAlignment = zvAlignmentExMiddleCenter;
  pBorderStyle = zvBorderStyleStandard;
  pAppearance = zvAppearance3D;
  pUseMaskColor = pUseVisualStyles = pEnabled = true;
  pMaskColor = kDefaultMaskColor;
  pBackColor = kButtonFace;
  pForeColor = kButtonText;
  pHighlightColor = k3DHighlight;
  pHighlightDkColor = k3DLight;
  pShadowColor = kButtonShadow;
  pShadowDkColor = k3DDarkShadow;
  // Not set, so false, 0 or none: the style, Pressed, the hot effects, the
  // picture, and the back style, which starts transparent although its
  // saved default is opaque.
  IgnoringFailures([&] { pRightToLeft = Ambient().RightToLeft(); });
  IgnoringFailures([&] { zTakeFont(Ambient().Font()); });
  // Each ambient value has its own guard, so a container without one of them still supplies the
  // others.
  IgnoringFailures([&] { pCaption = Ambient().DisplayName(); });
}

void Zarvel::OnReadProperties(host::PropertyBag& bag) {
  RunWithErrorReport("Zarvel", "UserControl_ReadProperties",
                     {.members = [this] { return MemberDump(); },
                      .parameters = BagParameter,
                      .passThrough = kAlreadyReported},
                     [&] {
                       // The bag is read in full before zInitialize uses the fields. If a plain
                       // entry raises, the entries after it stay unread and zInitialize is not
                       // reached, which leaves a newly loaded control without a canvas.
                       zReadBag(bag);
                       zInitialize();
                     });
}

void Zarvel::zReadBag(const host::PropertyBag& bag) {
  for (const BagEntry& e : kBagEntries) {
    switch (e.kind) {
      case BagKind::Boolean:
        // An absent WordWrap has defaultValue 1 and so reads as true; an absent Pressed has 0 and
        // reads as false.
        this->*e.flag = host::CBool(bag.ReadProperty(e.name, Variant(e.defaultValue != 0)));
        break;
      case BagKind::Number:
        this->*e.number = host::CLng(bag.ReadProperty(e.name, Variant(e.defaultValue)));
        break;
      case BagKind::Picture:
        // A stored Nothing clears the picture, unlike the font below, where Nothing keeps the font
        // already held.
        pPicture = ObjectOf<host::StdPicture>(bag.ReadProperty(e.name, Variant::Nothing()));
        break;
      case BagKind::MousePointer:
        // The pointer, icon and drop mode have no row pointer because the base class holds them.
        // The qualified calls go straight to its setters, past anything of the same name in
        // Zarvel.
        UserControl::SetMousePointer(host::CInt(bag.ReadProperty(e.name, Variant(std::int32_t{0}))));
        break;
      case BagKind::MouseIcon:
        UserControl::SetMouseIcon(ObjectOf<host::StdPicture>(bag.ReadProperty(e.name, Variant::Nothing())));
        break;
      case BagKind::OLEDropMode:
        UserControl::SetOLEDropMode(host::CInt(bag.ReadProperty(e.name, Variant(std::int32_t{0}))));
        break;
      case BagKind::RightToLeft:
        // The ambient value is fetched before the bag is asked, so if the container fails to give
        // it, the field stays unchanged even when the entry is stored. The same holds for Font and
        // Caption.
        IgnoringFailures([&] { pRightToLeft = host::CBool(bag.ReadProperty(e.name, Variant(Ambient().RightToLeft()))); });
        break;
      case BagKind::Font:
        IgnoringFailures([&] {
          // Null is not passed on to zTakeFont. An object that is not a font raises inside the
          // guard, so it too leaves the current font in place.
          if (auto font = ObjectOf<host::StdFont>(bag.ReadProperty(e.name, Variant(Ambient().Font())))) {
            zTakeFont(std::move(font));
          }
        });
        break;
      case BagKind::Caption:
        IgnoringFailures([&] { pCaption = host::CStr(bag.ReadProperty(e.name, Variant(Ambient().DisplayName()))); });
        break;
    }
  }
}

// No error number is passed through here, because zWriteBag calls no procedure that reports its
// own errors.
void Zarvel::OnWriteProperties(host::PropertyBag& bag) {
  RunWithErrorReport("Zarvel", "UserControl_WriteProperties",
                     {.members = [this] { return MemberDump(); }, .parameters = BagParameter},
                     [&] { zWriteBag(bag); });
}

void Zarvel::zWriteBag(host::PropertyBag& bag) const {
  for (const BagEntry& e : kBagEntries) {
    switch (e.kind) {
      case BagKind::Boolean:
        // The value is compared as a bool, so the default is converted in the same way as in
        // zReadBag.
        bag.WriteProperty(e.name, Variant(this->*e.flag), Variant(e.defaultValue != 0));
        break;
      case BagKind::Number:
        bag.WriteProperty(e.name, Variant(this->*e.number), Variant(e.defaultValue));
        break;
      case BagKind::Picture:
        bag.WriteProperty(e.name, ObjectOrNothing(pPicture), Variant::Nothing());
        break;
      case BagKind::MousePointer:
        bag.WriteProperty(e.name, Variant(UserControl::MousePointer()), Variant(std::int32_t{0}));
        break;
      case BagKind::MouseIcon:
        bag.WriteProperty(e.name, ObjectOrNothing(UserControl::MouseIcon()), Variant::Nothing());
        break;
      case BagKind::OLEDropMode:
        bag.WriteProperty(e.name, Variant(UserControl::OLEDropMode()), Variant(std::int32_t{0}));
        break;
      case BagKind::RightToLeft:
        // The default is the container's value at the time of saving, while zReadBag uses the
        // container's value at the time of loading; the two can differ.
        IgnoringFailures([&] { bag.WriteProperty(e.name, Variant(pRightToLeft), Variant(Ambient().RightToLeft())); });
        break;
      case BagKind::Font:
        IgnoringFailures([&] {
          // A missing font is written as Nothing, which zReadBag then skips.
          bag.WriteProperty(e.name, pFont ? Variant(pFont) : Variant::Nothing(), Variant(Ambient().Font()));
        });
        break;
      case BagKind::Caption:
        IgnoringFailures([&] { bag.WriteProperty(e.name, Variant(pCaption), Variant(Ambient().DisplayName())); });
        break;
    }
  }
}

// Runs once the fields are filled, from either the defaults or the bag. The helper objects come
// first, then the ambient flags that choose between run time and design time, then the canvas, and
// the first repaint last because it needs all of these.
void Zarvel::zInitialize() {
  RunWithErrorReport("Zarvel", "zInitialize", {.members = [this] { return MemberDump(); }}, [&] {
    ioTheme = std::make_unique<qvoTheme>();
    ioCanvas = std::make_unique<Canvas>();
    ioThemeUI = std::make_unique<ThemedUI>();
    ioeTracking = std::make_shared<qvoMouseEvents>();
    // The tracker is connected before Subclass starts it, so its first notifications already have
    // a receiver.
    zAttachTracker();
    // If the container cannot answer, the flag keeps its earlier value, and the branch below
    // follows that.
    IgnoringFailures([&] { iRuntime = Ambient().UserMode(); });
    IgnoringFailures([&] { iDefault = Ambient().DisplayAsDefault(); });
    zInitializeThemedUI();
    if (iRuntime) {
      // In the designer the host's enabled state is not touched: a control with Enabled set to
      // false keeps that in pEnabled alone.
      UserControl::SetEnabled(pEnabled);
      ioeTracking->Subclass(hWnd());
      SetAccessKeys(modZarvel::GetAccessKeys(pCaption));
    } else {
      // The designer keeps a persistent image of the face.
      SetAutoRedraw(true);
    }
    // Styles 2, 3 and 4 give true, while 0 gives false. A value outside the enumeration, such as
    // 7, is kept in pStyle but counts as no dropdown. For the split style the input code decides
    // by pointer position or overrides this flag.
    iIsDropdown = pStyle >= zvStyleDropdown && pStyle <= zvStyleSplitDropdown;
    ioTheme->SetAllowThemes(pUseVisualStyles);
    // The surface starts white with the caption font selected.
    ioCanvas->Create(ScaleWidth(), ScaleHeight(), kWhite, pFont, nullptr, 0, 0);
    // The canvas now exists, so the paint request this leads to is no longer dropped by OnPaint.
    Refresh();
  });
}

// Can run when zInitialize never did, or twice, since every step accepts a null pointer.
// Afterwards OnResize and OnPaint find no canvas and do nothing.
void Zarvel::zTerminate() {
  // The window hook is removed while the tracker still exists. The tracker is shared, so dropping
  // this reference alone need not destroy it. The guard lets the releases below go on if unhooking
  // fails.
  IgnoringFailures([&] {
    if (ioeTracking) ioeTracking->Unsubclass();
  });
  ioeTracking.reset();
  ioTheme.reset();
  ioCanvas.reset();
}

void Zarvel::OnAmbientChanged(const std::string& propertyName) {
  IgnoringFailures([&] {
    // Other ambient changes are ignored: a new container font or display name does not replace the
    // values taken at the start.
    if (!host::EqualsNoCase(propertyName, "displayasdefault")) return;
    iDefault = Ambient().DisplayAsDefault();
    Refresh();
  });
}

void Zarvel::OnResize() {
  IgnoringFailures([&] {
    // A resize before zInitialize needs no memory of its own, because the canvas is later created
    // at the size current then.
    if (!ioCanvas) return;
    ioCanvas->Resize(ScaleWidth(), ScaleHeight(), false);
    Refresh();
  });
}

void Zarvel::OnPaint() {
  IgnoringFailures([&] {
    // Failures end in the guard, so an error while painting does not reach the host.
    if (ioCanvas) zPaintAnswer();
  });
}

void Zarvel::OnTerminate() { zTerminate(); }

}  // namespace zarvel
