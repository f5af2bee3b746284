// Zarvel: the face. Refresh clears the surface to the back colour, draws one
// of the three looks (the classic 3-D border in five edge colours, the
// platform's visual styles, the gradient face of the control's own theme),
// then the dropdown arrow, the picture, the caption and the focus frame,
// and copies the whole surface to the window in one BitBlt.
//
// Implementation notes:
// - The look is chosen once per call: the themed border on any style but
//   the split button takes the gradient face; otherwise the platform's
//   visual styles when they are allowed; otherwise the classic drawing.
// - The back style is not consulted: the face is always painted opaque.
//   Appearance only decides how a disabled caption and arrow are drawn.
// - Lines end one pixel short of their end point, so the split button's
//   separator, drawn to H - 6, covers y = 3 to H - 7.
#include "control/Zarvel.h"

#include <utility>

#include "control/ButtonLayout.h"
#include "drawing/Canvas.h"
#include "errors/ErrorReporting.h"
#include "errors/StateDump.h"
#include "host/values/Currency.h"
#include "host/values/RuntimeError.h"
#include "host/values/StdFont.h"
#include "platform/user/SystemColors.h"
#include "colour/ModColor.h"
#include "theme/ThemedUI.h"
#include "theme/qvoTheme.h"

namespace zarvel {
namespace {

thread_local std::int32_t tFailNextRefresh = 0;

constexpr std::int32_t kHotTrackingColorIndex = 26;
constexpr std::int32_t kBorderStyle3D = 1;     // DrawBorder: two rings
constexpr std::int32_t kBorderStyleRing = 2;   // DrawBorder: one ring
constexpr std::int32_t kToolSplitPart = 3;     // toolbar: split button
constexpr std::int32_t kToolSplitDropPart = 4;  // toolbar: its dropdown
constexpr std::int32_t kMeasureOnly = 0x400;    // DT_CALCRECT
constexpr std::int32_t kArrowSizeIncrease = 4;  // points over the caption font
constexpr std::int32_t kFocusColor = static_cast<std::int32_t>(0x8000000D);
constexpr std::int32_t kCutColor = static_cast<std::int32_t>(0x80000005);
constexpr std::int32_t kMonoDitherColor = static_cast<std::int32_t>(0x80000010);
constexpr std::int32_t kMeasureHighlight = static_cast<std::int32_t>(0x80000014);
constexpr std::int32_t kMeasureShadow = static_cast<std::int32_t>(0x80000010);

std::string LayoutDump(const ButtonLayout& L) {
  using host::Variant;
  return StateDump()
      .Add("Pushed", Variant(L.Pushed))
      .Add("DropPushed", Variant(L.DropPushed))
      .Add("TextOffset", Variant(L.TextOffset))
      .Add("TextLeft", Variant(L.TextLeft))
      .Add("TextTop", Variant(L.TextTop))
      .Add("TextWidth", Variant(L.TextWidth))
      .Add("TextHeight", Variant(L.TextHeight))
      .Add("PictureLeft", Variant(L.PictureLeft))
      .Add("PictureTop", Variant(L.PictureTop))
      .Add("PictureHeight", Variant(L.PictureHeight))
      .Add("PictureWidth", Variant(L.PictureWidth))
      .Add("Offset", Variant(L.Offset))
      .Add("Margin", Variant(L.Margin))
      .Add("InnerWidth", Variant(L.InnerWidth))
      .Add("SizeOffset", Variant(L.SizeOffset))
      .Add("Character", Variant(L.Character))
      .Fixed("ForeColor")
      .Fixed("Style")
      .Fixed("Region")
      .Str();
}

}  // namespace

void Zarvel::FailNextRefresh(std::int32_t errorNumber) { tFailNextRefresh = errorNumber; }

void Zarvel::Refresh() {
  ++refreshCount_;
  ButtonLayout L;
  RunWithErrorReport("Zarvel", "Refresh",
                     {.locals = [&] { return LayoutDump(L); }, .members = [this] { return MemberDump(); }},
                     [&] { zRefresh(L); });
}

Zarvel::Look Zarvel::zLook() const {
  if (pBorderStyle == zvBorderStyleThemed && pStyle != zvStyleSplitDropdown) return Look::Themed;
  if (ioTheme->AllowThemes()) return Look::VisualStyles;
  return Look::Classic;
}

void Zarvel::zRefresh(ButtonLayout& L) {
  if (const std::int32_t failure = std::exchange(tFailNextRefresh, 0)) throw host::RuntimeError(failure);
  if (!ioCanvas || !ioTheme || !ioThemeUI) host::Raise(host::err::ObjectNotSet);
  Canvas& c = *ioCanvas;
  c.DrawBox(0, 0, -1, -1, -1, pBackColor);
  L.Begin(zButtonState());
  std::int32_t ForeColor = iHot && pHotEffects ? static_cast<std::int32_t>(win::GetSysColor(kHotTrackingColorIndex))
                                               : pForeColor;
  ForeColor = zDrawFace(zLook(), L, ForeColor);
  zDrawArrow(L, ForeColor);
  zDrawPicture(L);
  zDrawCaption(L, ForeColor);
  zDrawFocus(L);
  zPaintAnswer();
  // In the designer the window shows the host's persistent image.
  if (AutoRedraw()) UserControl::Refresh();
}

// Draws the face of the look; answers the colour of the caption and arrow.
std::int32_t Zarvel::zDrawFace(Look look, ButtonLayout& L, std::int32_t ForeColor) {
  const std::int32_t W = ioCanvas->Width(), H = ioCanvas->Height();
  switch (look) {
    case Look::Themed:
      // The gradient face shows no pressed state: a press only moves the content.
      ForeColor = iHot && pHotEffects ? ioThemeUI->ThemeHotColor() : ioThemeUI->ThemeForeColor();
      ioThemeUI->DrawButton(*ioCanvas, 0, 0, W, H, iDefault, true);
      break;
    case Look::VisualStyles: {
      L.UseVisualStyles();
      const win::HDC hDC = ioCanvas->hDC();
      if (pStyle == zvStyleSplitDropdown) {
        const bool hovered = iHot || iInFocus;
        const std::int32_t mainWidth = CheckedSub(W, L.SizeOffset);
        ioTheme->DrawTool(hDC, 0, 0, mainWidth, H, kToolSplitPart, iPressed || pPressed, hovered, false, pEnabled);
        ioTheme->DrawTool(hDC, mainWidth, 0, L.SizeOffset, H, kToolSplitDropPart, L.DropPushed, hovered, false,
                          pEnabled);
      } else {
        ioTheme->DrawButton(hDC, 0, 0, W, H, L.Pushed, iHot, iDefault, pEnabled);
      }
      break;
    }
    case Look::Classic:
      if (pStyle == zvStyleSplitDropdown) {
        zDrawClassicSplit(L);
      } else {
        zDrawClassicBorder(L);
      }
      break;
  }
  return ForeColor;
}

void Zarvel::zDrawClassicSplit(const ButtonLayout& L) {
  Canvas& c = *ioCanvas;
  const std::int32_t W = c.Width(), H = c.Height(), S = L.SizeOffset;
  const std::int32_t dropLeft = CheckedSub(W, S);
  if (iDefault) {
    c.DrawBox(0, 0, -1, -1, pForeColor, -1);  // the default frame on the outermost pixels
    c.DrawBorder(1, 1, W - 2, H - 2, kBorderStyle3D, false, -1, pHighlightColor, pHighlightDkColor, pShadowColor,
                 pShadowDkColor, pShadowColor, true);
  } else {
    c.DrawBorder(0, 0, -1, -1, kBorderStyle3D, false, -1, pHighlightColor, pHighlightDkColor, pShadowColor,
                 pShadowDkColor, pShadowColor, true);
  }
  c.DrawLine(dropLeft, 3, -1, H - 6, pShadowColor);  // the separator
  c.DrawLine(dropLeft + 1, 3, -1, H - 6, pHighlightColor);
  if (!L.DropPushed && !iMenuDown) {
    if (iPressed || pPressed) {  // the main part sunk
      c.DrawBox(1, 1, dropLeft, H - 2, pShadowColor, -1);
      c.DrawBox(2, 2, dropLeft - 2, H - 4, pBackColor, -1);
    }
  } else {  // the drop part sunk: held down, Pressed, or its menu open
    c.DrawLine(dropLeft, 1, -1, H - 2, pShadowDkColor);
    c.DrawLine(dropLeft - 1, 1, -1, H - 2, pShadowColor);
    c.DrawBox(dropLeft + 1, 1, S - 2, H - 2, pShadowColor, -1);
    c.DrawBox(dropLeft + 2, 2, S - 4, H - 4, pBackColor, -1);
  }
}

void Zarvel::zDrawClassicBorder(const ButtonLayout& L) {
  Canvas& c = *ioCanvas;
  const std::int32_t W = c.Width(), H = c.Height();
  auto border = [&](std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, std::int32_t style,
                    bool inset) {
    c.DrawBorder(left, top, width, height, style, inset, -1, pHighlightColor, pHighlightDkColor, pShadowColor,
                 pShadowDkColor, pShadowColor, true);
  };
  switch (pBorderStyle) {
    case zvBorderStyleStandard:
      if (L.Pushed) {  // the flat pressed look
        c.DrawBox(0, 0, -1, -1, pForeColor, -1);
        c.DrawBox(1, 1, W - 2, H - 2, pShadowColor, -1);
      } else if (iDefault) {
        c.DrawBox(0, 0, -1, -1, pForeColor, -1);
        border(1, 1, W - 2, H - 2, kBorderStyle3D, false);
      } else {
        border(0, 0, -1, -1, kBorderStyle3D, false);
      }
      break;
    case zvBorderStyleFlat:
      c.DrawBox(0, 0, -1, -1, pShadowColor, -1);
      break;
    case zvBorderStyleHeavy:
      border(0, 0, -1, -1, kBorderStyle3D, L.Pushed);
      break;
    case zvBorderStyleLight:
      border(0, 0, -1, -1, kBorderStyleRing, L.Pushed);
      break;
    default:  // none, and any value no border style names
      break;
  }
}

void Zarvel::zDrawArrow(ButtonLayout& L, std::int32_t ForeColor) {
  if (!iIsDropdown) return;
  Canvas& c = *ioCanvas;
  const std::int32_t W = c.Width(), H = c.Height();
  if (pStyle == zvStyleSplitDropdown) iDropButton = L.DropButton(W, H);
  // The split button's themed parts carry their own arrow.
  if (ioTheme->AllowThemes() && pStyle == zvStyleSplitDropdown) return;
  if (!pFont) host::Raise(host::err::ObjectNotSet);
  L.ChooseArrow(pStyle);
  const std::shared_ptr<host::StdFont> previous = c.Font();
  // The caption size plus four points, added in fixed point, then single precision.
  const host::Currency size =
      host::Currency::FromScaled(pFont->Size().scaled + kArrowSizeIncrease * host::Currency::kScale);
  c.CreateFont(nullptr, "Marlett", static_cast<float>(size.ToDouble()));
  const std::int32_t GH = c.TextHeight(L.Character);
  const LayoutBox box = L.ArrowBox(zButtonState(), W, H, GH);
  c.PaintText(L.Character, box.Left, box.Top, L.SizeOffset, -1, ButtonLayout::kArrowTextFlags, ForeColor, pEnabled,
              pHighlightColor, pShadowColor, pAppearance);
  c.CreateFont(previous);  // the caption font again, with its hot underline if it had one
}

void Zarvel::zDrawPicture(ButtonLayout& L) {
  if (!pPicture) return;
  Canvas& c = *ioCanvas;
  L.PlacePicture(c.Width(), c.Height(), Canvas::GetImageWidth(pPicture), Canvas::GetImageHeight(pPicture),
                 pPictureAlignment);
  const std::int32_t Style = !pEnabled                          ? Canvas::kStyleMonoDisabled
                             : pHotImageEffects && !iHot ? Canvas::kStyleLightened
                                                         : Canvas::kStyleTransparent;
  const LayoutBox box = L.PictureBox();
  c.PaintPicture(pPicture, box.Left, box.Top, L.PictureWidth, L.PictureHeight, Style, true, pMaskColor, kFocusColor,
                 kCutColor, kMonoDitherColor, pUseMaskColor, false, 0, 0xFFFFFF, 255);
}

void Zarvel::zDrawCaption(ButtonLayout& L, std::int32_t ForeColor) {
  if (pCaption.empty()) return;
  Canvas& c = *ioCanvas;
  const std::int32_t W = c.Width(), H = c.Height();
  // An ampersand is measured as a character, although it is painted as the access-key mark.
  L.SizeCaption(W, c.TextWidth(pCaption, true), pCaptionAlignment, pPictureAlignment);
  L.TextHeight = pWordWrap ? c.TextHeight(pCaption, L.TextWidth, CheckedSub(H, L.Margin)) : c.TextHeight("X");
  L.PlaceCaption(W, H, pCaptionAlignment);
  if (pWordWrap) {
    // Measure the wrapped caption where it will go, then place it again by what it takes.
    const std::int32_t F = Canvas::GetTextFlags(pAlignment, true, true, false, true, pRightToLeft) | kMeasureOnly;
    const win::RECT Region =
        c.PaintText(pCaption, CheckedAdd(L.TextLeft, L.Offset), CheckedAdd(L.TextTop, L.Offset), L.TextWidth,
                    L.TextHeight, F, -1, true, kMeasureHighlight, kMeasureShadow, 1);
    L.TakeMeasuredRegion(Region);
    L.PlaceCaption(W, H, pCaptionAlignment);
  }
  const LayoutBox box = L.CaptionBox();
  c.PaintText(pCaption, box.Left, box.Top, box.Width, box.Height,
              Canvas::GetTextFlags(pAlignment, pWordWrap, true, false, true, pRightToLeft), ForeColor, pEnabled,
              pHighlightColor, pShadowColor, pAppearance);
}

void Zarvel::zDrawFocus(const ButtonLayout& L) {
  if (!iInFocus) return;
  if (pFocusStyle < zvFocusStyleControl || pFocusStyle > zvFocusStylePicture) return;
  const LayoutBox box = L.FocusBox(pFocusStyle, pStyle, ioCanvas->Width(), ioCanvas->Height());
  ioCanvas->DrawDitheredBox(box.Left, box.Top, box.Width, box.Height, pBackColor, modColor::InvertColor(pBackColor),
                            1, false);
}

void Zarvel::zPaintAnswer() { ioCanvas->BitBlt(hDC(), 0, 0, -1, -1); }

}  // namespace zarvel
