// Zarvel: the member dump of the error report, every field in declaration
// order. Colours, enumerations, the owned objects, the last mouse button
// and the drop part are of kinds the dump cannot render and are written as
// fixed text.
#include "control/Zarvel.h"

#include "errors/StateDump.h"
#include "host/pictures/StdPicture.h"
#include "host/values/StdFont.h"

namespace zarvel {
namespace {

host::Variant ObjectOrNothing(const std::shared_ptr<host::HostObject>& object) {
  return object ? host::Variant(object) : host::Variant::Nothing();
}

}  // namespace

std::string Zarvel::MemberDump() const {
  using host::Variant;
  StateDump d;
  d.Add("pFont", ObjectOrNothing(pFont)).Fixed("pDropdownItems");
  for (const char* colour : {"pBackColor", "pForeColor", "pHighlightColor", "pHighlightDkColor", "pShadowColor",
                             "pShadowDkColor", "pMaskColor", "pThemeColor"}) {
    d.Fixed(colour);
  }
  d.Add("pEnabled", Variant(pEnabled))
      .Add("pUseVisualStyles", Variant(pUseVisualStyles))
      .Add("pUseMaskColor", Variant(pUseMaskColor))
      .Add("pRightToLeft", Variant(pRightToLeft))
      .Add("pWordWrap", Variant(pWordWrap))
      .Add("pHotImageEffects", Variant(pHotImageEffects))
      .Add("pHotEffects", Variant(pHotEffects))
      .Add("pPressed", Variant(pPressed))
      .Add("pCaption", Variant(pCaption));
  for (const char* enumeration : {"pAlignment", "pAppearance", "pStyle", "pBorderStyle", "pCaptionAlignment",
                                  "pPictureAlignment", "pFocusStyle", "pBackStyle"}) {
    d.Fixed(enumeration);
  }
  d.Add("pPicture", ObjectOrNothing(pPicture))
      .Fixed("ioeTracking")
      .Fixed("ioCanvas")
      .Fixed("ioTheme")
      .Fixed("ioThemeUI")
      .Add("iValue", Variant(iValue))
      .Add("iPressed", Variant(iPressed))
      .Add("iHot", Variant(iHot))
      .Add("iDropPressed", Variant(iDropPressed))
      .Add("iDropHot", Variant(iDropHot))
      .Add("iDefault", Variant(iDefault))
      .Add("iOutsideButton", Variant(iOutsideButton))
      .Add("iInFocus", Variant(iInFocus))
      .Add("iIsDropdown", Variant(iIsDropdown))
      .Add("iMenuDown", Variant(iMenuDown))
      .Add("iDisallowClick", Variant(iDisallowClick))
      .Add("iRuntime", Variant(iRuntime))
      .Fixed("iLastButton")
      .Fixed("iDropButton");
  return d.Str();
}

}  // namespace zarvel
