// A classic 3-D push-button face, drawn the way an owner-drawn control draws
// it on every repaint: a solid fill with a new brush, two rings of one-pixel
// lines (a new pen per colour, selected, MoveToEx and two LineTo, selected
// back and deleted), the caption measured and drawn centred on one line, a
// 16 x 16 picture by the mask method (colour to mono mask, then SRCINVERT,
// SRCAND, SRCINVERT), the focus rectangle, and the copy of the back buffer
// to a window's context. The same face is drawn through the Canvas too.
//
// Each case measures, in the same run, the floor for its surface: filling
// the back buffer's words (with the wide fill the platform uses) and copying
// them to a second buffer. The counter
// x_floor is the face's time over that floor's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "drawing/Canvas.h"
#include "host/pictures/StdPicture.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PixelStorage.h"
#include "platform/gdi/Text.h"
#include "platform/user/DrawText.h"
#include "platform/user/UiDrawing.h"
#include "platform/user/WindowInspection.h"
#include "platform/user/Windows.h"

namespace {

using namespace win;

constexpr COLORREF kFace = RGB(212, 208, 200);
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr COLORREF kLight = RGB(228, 226, 222);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kDarkShadow = RGB(64, 64, 64);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr int kPicture = 16;

struct Case {
  int width, height;
  const char16_t* caption;
  bool pictureAndFocus;
};

HWND FaceWindow(int w, int h) {
  static const WNDPROC proc = RegisterWindowProcedure(
      [](HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT { return DefWindowProcA(hwnd, msg, wp, lp); });
  WNDCLASSA wc;
  if (!GetClassInfoA(0, "BenchButtonFace", &wc)) {
    wc.lpszClassName = "BenchButtonFace";
    wc.lpfnWndProc = proc;
    RegisterClassA(&wc);
  }
  return CreateWindowExA(0, "BenchButtonFace", "", WS_POPUP | WS_VISIBLE, 0, 0, w, h, 0, 0, 0, 0);
}

// A 16 x 16 picture with a mask-coloured border, so the mask has work to do.
HBITMAP PictureBitmap() {
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP bitmap = CreateBitmap(kPicture, kPicture, 1, 32, nullptr);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < kPicture; ++y) {
    for (int x = 0; x < kPicture; ++x) {
      const bool border = x < 2 || y < 2 || x >= kPicture - 2 || y >= kPicture - 2;
      SetPixelV(dc, x, y, border ? kMagenta : ((x ^ y) & 4) ? RGB(200, 40, 40) : RGB(30, 90, 200));
    }
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

// Nanoseconds per fill-and-copy of w x h words, the median of a few runs.
double FloorNs(int w, int h) {
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  std::vector<std::uint32_t> back(n), window(n);
  std::vector<double> runs;
  for (int r = 0; r < 7; ++r) {
    const int reps = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i) {
      win::FillPixels(back.data(), n, 0xD4D0C8u + static_cast<std::uint32_t>(i & 1));
      benchmark::ClobberMemory();
      std::memcpy(window.data(), back.data(), n * sizeof(std::uint32_t));
      benchmark::DoNotOptimize(window.data());
      benchmark::ClobberMemory();
    }
    runs.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / reps);
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

void Ring(HDC dc, int left, int top, int right, int bottom, COLORREF topLeft, COLORREF bottomRight) {
  // Top and left from the top-right corner, then bottom and right from the
  // bottom-left corner; each ring colour is its own pen.
  HPEN pen = CreatePen(PS_SOLID, 1, topLeft);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, right - 1, top, nullptr);
  LineTo(dc, left, top);
  LineTo(dc, left, bottom);
  SelectObject(dc, old);
  DeleteObject(pen);
  pen = CreatePen(PS_SOLID, 1, bottomRight);
  old = SelectObject(dc, pen);
  MoveToEx(dc, left, bottom - 1, nullptr);
  LineTo(dc, right - 1, bottom - 1);
  LineTo(dc, right - 1, top - 1);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void MaskedPicture(HDC dc, HBITMAP picture, int x, int y) {
  const HDC image = CreateCompatibleDC(dc);
  const HGDIOBJ oldImage = SelectObject(image, picture);
  const HDC maskDC = CreateCompatibleDC(dc);
  const HBITMAP mask = CreateBitmap(kPicture, kPicture, 1, 1, nullptr);
  const HGDIOBJ oldMask = SelectObject(maskDC, mask);
  SetBkColor(image, kMagenta);
  BitBlt(maskDC, 0, 0, kPicture, kPicture, image, 0, 0, SRCCOPY);  // mask colour -> white
  const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
  BitBlt(dc, x, y, kPicture, kPicture, image, 0, 0, SRCINVERT);
  BitBlt(dc, x, y, kPicture, kPicture, maskDC, 0, 0, SRCAND);
  BitBlt(dc, x, y, kPicture, kPicture, image, 0, 0, SRCINVERT);
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBk);
  SelectObject(maskDC, oldMask);
  DeleteObject(mask);
  DeleteDC(maskDC);
  SelectObject(image, oldImage);
  DeleteDC(image);
}

struct Platform {
  explicit Platform(const Case& c) : c(c) {
    window = FaceWindow(c.width, c.height);
    windowDC = GetDC(window);
    back = CreateCompatibleDC(windowDC);
    backBitmap = CreateBitmap(c.width, c.height, 1, 32, nullptr);
    oldBack = SelectObject(back, backBitmap);
    font = CreateFontA(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    picture = PictureBitmap();
  }
  ~Platform() {
    SelectObject(back, oldBack);
    DeleteObject(backBitmap);
    DeleteDC(back);
    ReleaseDC(window, windowDC);
    DestroyWindow(window);
    DeleteObject(font);
    DeleteObject(picture);
    ResetUserState();
  }

  void Paint() {
    const int w = c.width, h = c.height;
    const RECT all{0, 0, w, h};
    const HBRUSH brush = CreateSolidBrush(kFace);
    FillRect(back, &all, brush);
    DeleteObject(brush);
    Ring(back, 0, 0, w, h, kHighlight, kDarkShadow);
    Ring(back, 1, 1, w - 1, h - 1, kLight, kShadow);

    const HGDIOBJ oldFont = SelectObject(back, font);
    const int length = static_cast<int>(std::char_traits<char16_t>::length(c.caption));
    SIZE extent{};
    GetTextExtentPoint32W(back, reinterpret_cast<const WCHAR*>(c.caption), length, &extent);
    RECT text = all;
    if (c.pictureAndFocus) text.left = std::min<LONG>(w, 4 + kPicture + 2);
    SetBkMode(back, TRANSPARENT);
    SetTextColor(back, RGB(0, 0, 0));
    DrawTextW(back, reinterpret_cast<const WCHAR*>(c.caption), length, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(back, oldFont);
    benchmark::DoNotOptimize(extent);

    if (c.pictureAndFocus) {
      MaskedPicture(back, picture, 4, (h - kPicture) / 2);
      const RECT focus{3, 3, w - 3, h - 3};
      DrawFocusRect(back, &focus);
    }
    BitBlt(windowDC, 0, 0, w, h, back, 0, 0, SRCCOPY);
  }

  Case c;
  HWND window = 0;
  HDC windowDC = 0, back = 0;
  HBITMAP backBitmap = 0, picture = 0;
  HGDIOBJ oldBack = 0;
  HFONT font = 0;
};

struct CanvasFace {
  explicit CanvasFace(const Case& c) : c(c) {
    window = FaceWindow(c.width, c.height);
    windowDC = GetDC(window);
    canvas.Create(c.width, c.height, static_cast<std::int32_t>(kFace));
    picture = host::StdPicture::FromBitmap(PictureBitmap(), 0, true);
    caption.assign(c.caption, c.caption + std::char_traits<char16_t>::length(c.caption));
  }
  ~CanvasFace() {
    ReleaseDC(window, windowDC);
    DestroyWindow(window);
    ResetUserState();
  }

  void Paint() {
    const int w = c.width, h = c.height;
    canvas.DrawBox(0, 0, w, h, static_cast<std::int32_t>(kFace), static_cast<std::int32_t>(kFace));
    canvas.Draw3DFrame(0, 0, w, h, static_cast<std::int32_t>(kHighlight), static_cast<std::int32_t>(kDarkShadow));
    canvas.Draw3DFrame(1, 1, w - 2, h - 2, static_cast<std::int32_t>(kLight), static_cast<std::int32_t>(kShadow));
    const int textLeft = c.pictureAndFocus ? std::min(w, 4 + kPicture + 2) : 0;
    canvas.PaintText(caption, textLeft, 0, w - textLeft, h, Canvas::GetTextFlags(2), 0);
    if (c.pictureAndFocus) {
      canvas.PaintPicture(picture, 4, (h - kPicture) / 2, -1, -1, Canvas::kStyleTransparent, true,
                          static_cast<std::int32_t>(kMagenta));
      canvas.DrawFocus(3, 3, w - 6, h - 6);
    }
    canvas.BitBlt(windowDC, 0, 0, w, h);
  }

  using Canvas = zarvel::Canvas;
  Case c;
  HWND window = 0;
  HDC windowDC = 0;
  Canvas canvas;
  std::shared_ptr<host::StdPicture> picture;
  std::string caption;
};

template <class Face>
void DrawFace(benchmark::State& state, Case c) {
  Face face(c);
  face.Paint();  // glyphs cached, as after the first paint
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    face.Paint();
    benchmark::ClobberMemory();
  }
  const double faceNs =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  const double floor = FloorNs(c.width, c.height);
  state.counters["floor_ns"] = floor;
  state.counters["x_floor"] = faceNs / floor;
}

void Floor(benchmark::State& state, Case c) {
  const std::size_t n = static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height);
  std::vector<std::uint32_t> back(n), window(n);
  std::uint32_t i = 0;
  for (auto _ : state) {
    win::FillPixels(back.data(), n, 0xD4D0C8u + (++i & 1));
    benchmark::ClobberMemory();
    std::memcpy(window.data(), back.data(), n * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
}

const int kRegistered = [] {
  const struct {
    int w, h;
  } sizes[] = {{75, 23}, {200, 60}, {400, 100}};
  const struct {
    const char* name;
    const char16_t* text;
  } captions[] = {{"OK", u"OK"}, {"Save", u"Save changes"}};
  for (const auto& s : sizes) {
    const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
    benchmark::RegisterBenchmark(("Floor/" + size).c_str(), Floor, Case{s.w, s.h, u"", false});
    for (const auto& t : captions) {
      for (bool extras : {false, true}) {
        const Case c{s.w, s.h, t.text, extras};
        const std::string name = size + "/" + t.name + (extras ? "/picture+focus" : "/plain");
        benchmark::RegisterBenchmark(("Platform/" + name).c_str(), DrawFace<Platform>, c);
        benchmark::RegisterBenchmark(("Canvas/" + name).c_str(), DrawFace<CanvasFace>, c);
      }
    }
  }
  return 0;
}();

}  // namespace
