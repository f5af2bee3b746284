// A memory context drawing into a 32-bpp bitmap of its own, for benchmarks.
#pragma once

#include "platform/gdi/Gdi.h"

namespace zarvel::bench {

struct MemorySurface {
  MemorySurface(int width, int height)
      : bitmap(win::CreateBitmap(width, height, 1, 32, nullptr)),
        dc(win::CreateCompatibleDC(0)),
        old(win::SelectObject(dc, bitmap)) {}
  ~MemorySurface() {
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
    win::DeleteObject(bitmap);
  }
  MemorySurface(const MemorySurface&) = delete;
  MemorySurface& operator=(const MemorySurface&) = delete;

  win::HBITMAP bitmap = 0;
  win::HDC dc = 0;
  win::HGDIOBJ old = 0;
};

}  // namespace zarvel::bench
