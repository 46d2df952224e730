// A PNG the game wrote (a snapshot), read back as RGBA for tests that look at pixels.
#pragma once

#include <stb_image.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace qelt_test {

struct Picture {
  int w = 0, h = 0;
  std::basic_string<unsigned char> rgba;
  // 0xRRGGBB of the pixel.
  std::uint32_t At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
    return (std::uint32_t{rgba[i]} << 16) | (std::uint32_t{rgba[i + 1]} << 8) | rgba[i + 2];
  }
};

// An empty picture (w = h = 0) when the file does not decode.
inline Picture ReadPicture(const std::string& path) {
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &channels, 4);
  if (data == nullptr) return p;
  p.rgba.assign(data, static_cast<std::size_t>(p.w) * p.h * 4);
  stbi_image_free(data);
  return p;
}

inline int R(std::uint32_t c) { return static_cast<int>((c >> 16) & 255); }
inline int G(std::uint32_t c) { return static_cast<int>((c >> 8) & 255); }
inline int B(std::uint32_t c) { return static_cast<int>(c & 255); }

}  // namespace qelt_test
