#include "platform/image_codec.h"

#include <climits>

#include <stb_image.h>
#include <stb_image_write.h>

namespace platform {

bool DecodeImage(const void* data, std::size_t size, int* width, int* height,
                 std::vector<std::uint32_t>* pixels) {
  if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return false;
  int w = 0, h = 0, channels = 0;
  unsigned char* rgba = stbi_load_from_memory(static_cast<const unsigned char*>(data),
                                              static_cast<int>(size), &w, &h, &channels, 4);
  if (rgba == nullptr) return false;
  pixels->resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (std::size_t i = 0; i < pixels->size(); ++i) {
    const unsigned char* p = rgba + i * 4;
    (*pixels)[i] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
                   (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
  }
  stbi_image_free(rgba);
  *width = w;
  *height = h;
  return true;
}

bool WritePng(const std::string& path, int width, int height, const std::uint32_t* pixels) {
  if (width <= 0 || height <= 0 || pixels == nullptr) return false;
  std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
    const std::uint32_t c = pixels[i];
    rgba[i * 4 + 0] = static_cast<unsigned char>(c >> 16);
    rgba[i * 4 + 1] = static_cast<unsigned char>(c >> 8);
    rgba[i * 4 + 2] = static_cast<unsigned char>(c);
    rgba[i * 4 + 3] = static_cast<unsigned char>(c >> 24);
  }
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace platform
