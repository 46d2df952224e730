// Reading a glyph sheet the way the engine will: cells found through the sprite's frame stepping.
#pragma once

#include <cstdint>
#include <string>

namespace fontgen_test {

inline const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; right < left when empty
  bool empty() const { return right < left; }
  int width() const { return right - left + 1; }
};

// Where the sprite's frame n starts: frames run left to right from the rectangle at (x, y) and wrap
// onto the next rows at the picture's right edge (the engine's own stepping, written out again
// here).
inline void FrameOrigin(int n, int x, int y, int width, int height, int frames, int image_width,
                        int* u, int* v) {
  int columns = image_width / width;
  if (columns == 0) columns = 1;
  n %= frames;
  if (n < 0) n += frames;
  float fu = x + float(n) * width, fv = float(y);
  if (fu > image_width - width) {
    n = n - (image_width - x) / width;
    fu = float(width * (n % columns));
    fv = float(y + (n / columns + 1) * height);
  }
  *u = int(fu);
  *v = int(fv);
}

// The box of pixels with alpha > 0 in a cell of an RGBA picture, in cell coordinates.
inline Box InkBox(const std::uint8_t* rgba, int image_width, int cx, int cy, int cw, int ch) {
  Box b{cw, ch, -1, -1};
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x)
      if (rgba[((std::size_t(cy) + y) * image_width + cx + x) * 4 + 3] != 0) {
        if (x < b.left) b.left = x;
        if (y < b.top) b.top = y;
        if (x > b.right) b.right = x;
        if (y > b.bottom) b.bottom = y;
      }
  if (b.right < 0) b = Box{};
  return b;
}

}  // namespace fontgen_test
