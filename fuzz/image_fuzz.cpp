// Image bytes through DecodeImage, as both back ends' Texture_CreateFromMemory take them (the
// texture loader above only reads the whole file and hands the bytes over).
#include <stb_image.h>

#include <cstdint>
#include <vector>

#include "platform/image_codec.h"

// A JPEG of a few hundred bytes may rightly claim 65535 x 1024 pixels, and the decoder then fills
// them all: time and memory that follow the claim, not a fault, and seconds per input under the
// sanitizers. Such headers are skipped.
constexpr long long kMaxPixels = 4096 * 4096;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int width = -1, height = -1, channels = 0;
  if (size > 0 && size < (1u << 30) &&
      stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) &&
      static_cast<long long>(width) * height > kMaxPixels)
    return 0;
  std::vector<std::uint32_t> pixels;
  if (!platform::DecodeImage(data, size, &width, &height, &pixels)) return 0;
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    __builtin_trap();
  return 0;
}
