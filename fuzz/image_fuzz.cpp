// Image bytes through DecodeImage, as both back ends' Texture_CreateFromMemory take them (the
// texture loader above only reads the whole file and hands the bytes over).
#include <cstdint>
#include <vector>

#include "platform/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int width = -1, height = -1;
  std::vector<std::uint32_t> pixels;
  if (!platform::DecodeImage(data, size, &width, &height, &pixels)) return 0;
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    __builtin_trap();
  return 0;
}
