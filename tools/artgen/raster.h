// The picture every asset is drawn into, and its PNG form.
//
// Pixels are kept as premultiplied float RGBA so that layers compose exactly; only ToRgba8 turns
// them into the straight-alpha bytes the PNG holds. Pixel (i, j) covers [i, i+1) x [j, j+1): its
// centre is at (i + 0.5, j + 0.5), which is where every shape and paint is sampled.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB with the given alpha.
Color Rgb(std::uint32_t rrggbb, float alpha = 1.0f);
Color Mix(const Color& a, const Color& b, float t);
Color WithAlpha(const Color& c, float alpha);
Color Lighten(const Color& c, float t);  // towards white
Color Darken(const Color& c, float t);   // towards black

// Coverage per pixel, 0..1.
class Mask {
 public:
  Mask(int width, int height) : width_(width), height_(height), v_(std::size_t(width) * height) {}
  int width() const { return width_; }
  int height() const { return height_; }
  float& at(int x, int y) { return v_[std::size_t(y) * width_ + x]; }
  float at(int x, int y) const { return v_[std::size_t(y) * width_ + x]; }
  // 0 outside the mask.
  float Sample(int x, int y) const {
    return (x < 0 || y < 0 || x >= width_ || y >= height_) ? 0.0f : at(x, y);
  }

 private:
  int width_, height_;
  std::vector<float> v_;
};

class Image {
 public:
  Image(int width, int height)
      : width_(width), height_(height), px_(std::size_t(width) * height * 4, 0.0f) {}
  int width() const { return width_; }
  int height() const { return height_; }
  // Source-over of `c` at `coverage` (both clamped to 0..1).
  void Blend(int x, int y, const Color& c, float coverage);
  // dst *= 1 - coverage: cuts a hole.
  void Erase(int x, int y, float coverage);
  // The straight colour of a pixel (rgb 0 where alpha is 0).
  Color At(int x, int y) const;
  // Straight-alpha RGBA bytes. Fully transparent pixels take the colour of their visible
  // neighbours, so filtering at shape edges does not pull in black. `dither` adds a fixed ordered
  // dither to the colour, against banding in wide gradients.
  std::vector<std::uint8_t> ToRgba8(bool dither = false) const;

 private:
  int width_, height_;
  std::vector<float> px_;  // premultiplied
};

// 32-bit RGBA PNG of `rgba` (width * height * 4 bytes).
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace artgen
