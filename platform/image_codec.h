// Image bytes to 32-bit pixels and back, shared by both back ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// PNG or JPEG bytes to A8R8G8B8 pixels (0xAARRGGBB, rows top to bottom). False when they do not decode.
bool DecodeImage(const void* data, std::size_t size, int* width, int* height,
                 std::vector<std::uint32_t>* pixels);

// A8R8G8B8 pixels to a PNG file. False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::uint32_t* pixels);

}  // namespace platform
