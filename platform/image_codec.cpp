#include "platform/image_codec.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// A picture the game could use fits a texture; anything larger is a damaged or hostile header,
// refused before a pixel is allocated.
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = 8192ull * 8192ull;

bool SizeAllowed(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         width * height <= kMaxPixels;
}

std::uint32_t Argb(unsigned r, unsigned g, unsigned b, unsigned a) {
  return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) |
         std::uint32_t{b};
}

// The rows were decoded as R, G, B, A bytes into the words they fill.
void RgbaBytesToArgb(std::vector<std::uint32_t>* pixels) {
  for (std::uint32_t& word : *pixels) {
    unsigned char p[4];
    std::memcpy(p, &word, 4);
    word = Argb(p[0], p[1], p[2], p[3]);
  }
}

bool StartsWith(const unsigned char* bytes, std::size_t size, const unsigned char* magic,
                std::size_t n) {
  return size >= n && std::memcmp(bytes, magic, n) == 0;
}

// libpng and libjpeg report a fault by calling back, and the callback must not return: it jumps
// back to the decode. Nothing in the frames it jumps over owns memory.
struct PngSource {
  const unsigned char* bytes;
  std::size_t size;
  std::size_t at;
};

void PngRead(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (source->size - source->at < count) png_error(png, "read past the end of the bytes");
  std::memcpy(out, source->bytes + source->at, count);
  source->at += count;
}

void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

// libpng allocates (and clears) the length an ancillary chunk claims before it reads the chunk,
// so a few bytes could claim 2 GiB. Its own blocks are small (rows, zlib's state, a chunk of
// text or a colour profile); the pixels are ours. A block past this is refused: the chunk is
// skipped, or the file does not decode.
constexpr png_alloc_size_t kMaxPngBlock = 8u << 20;

png_voidp PngAllocate(png_structp, png_alloc_size_t size) {
  return size <= kMaxPngBlock ? std::malloc(size) : nullptr;
}
void PngFree(png_structp, png_voidp block) { std::free(block); }

bool DecodePng(const unsigned char* bytes, std::size_t size, int* width, int* height,
               std::vector<std::uint32_t>* out) {
  png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning,
                                             nullptr, PngAllocate, PngFree);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  PngSource source{bytes, size, 0};
  std::vector<std::uint32_t> pixels;
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, PngRead);
  png_set_user_limits(png, kMaxSide, kMaxSide);
  // Checksums that do not match and damage libpng counts as benign (a bad colour profile) do
  // not stop the picture: such files have always opened, and their pixels are whole.
  png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_set_benign_errors(png, 1);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  if (!SizeAllowed(w, h)) png_error(png, "picture too large");

  // Every form to 8-bit RGBA: palettes and grey spread out, transparency to alpha, 16 bits to
  // their high byte.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) {
    png_error(png, "unexpected row layout");
  }
  pixels.resize(static_cast<std::size_t>(w) * h);
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y) {
    rows[y] = reinterpret_cast<png_bytep>(pixels.data() + static_cast<std::size_t>(y) * w);
  }
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);

  RgbaBytesToArgb(&pixels);
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  out->swap(pixels);
  return true;
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void JpegError(j_common_ptr jpeg) {
  std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->jump, 1);
}
void JpegMessage(j_common_ptr) {}

// a * b / 255, rounded. CMYK JPEGs (Adobe's) store each ink inverted, as the light it leaves,
// so a channel's light times the black channel's is the colour.
unsigned MultiplyBy255ths(unsigned a, unsigned b) {
  const unsigned t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

bool DecodeJpeg(const unsigned char* bytes, std::size_t size, int* width, int* height,
                std::vector<std::uint32_t>* out) {
  jpeg_decompress_struct jpeg = {};
  JpegErrors errors;
  jpeg.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegError;
  errors.manager.output_message = JpegMessage;
  std::vector<std::uint32_t> pixels;
  std::vector<unsigned char> row;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&jpeg);
    return false;
  }
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, bytes, static_cast<unsigned long>(size));
  jpeg_read_header(&jpeg, TRUE);
  const JDIMENSION w = jpeg.image_width, h = jpeg.image_height;
  if (!SizeAllowed(w, h)) {
    jpeg_destroy_decompress(&jpeg);
    return false;
  }
  const bool cmyk = jpeg.num_components == 4;
  jpeg.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&jpeg);
  const int components = jpeg.output_components;
  if (jpeg.output_width != w || jpeg.output_height != h || components != (cmyk ? 4 : 3)) {
    jpeg_destroy_decompress(&jpeg);
    return false;
  }
  pixels.resize(static_cast<std::size_t>(w) * h);
  row.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(components));
  while (jpeg.output_scanline < h) {
    std::uint32_t* line = pixels.data() + static_cast<std::size_t>(jpeg.output_scanline) * w;
    JSAMPROW rows[1] = {row.data()};
    if (jpeg_read_scanlines(&jpeg, rows, 1) != 1) break;
    for (JDIMENSION x = 0; x < w; ++x) {
      const unsigned char* p = row.data() + static_cast<std::size_t>(x) * components;
      if (cmyk) {
        line[x] = Argb(MultiplyBy255ths(p[0], p[3]), MultiplyBy255ths(p[1], p[3]),
                       MultiplyBy255ths(p[2], p[3]), 255);
      } else {
        line[x] = Argb(p[0], p[1], p[2], 255);
      }
    }
  }
  // What follows the last row (damaged or not) is not read: the picture is whole.
  jpeg_destroy_decompress(&jpeg);
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  out->swap(pixels);
  return true;
}

bool WriteRows(std::FILE* file, int width, int height, const std::vector<unsigned char>& rgba) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_const_bytep> rows(static_cast<std::size_t>(height));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  for (int y = 0; y < height; ++y) rows[y] = rgba.data() + static_cast<std::size_t>(y) * width * 4;
  png_set_rows(png, info, const_cast<png_bytepp>(rows.data()));
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool DecodeImage(const void* data, std::size_t size, int* width, int* height,
                 std::vector<std::uint32_t>* pixels) {
  static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static const unsigned char kJpeg[] = {0xFF, 0xD8, 0xFF};
  if (data == nullptr) return false;
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (StartsWith(bytes, size, kPng, sizeof kPng)) {
    return DecodePng(bytes, size, width, height, pixels);
  }
  if (StartsWith(bytes, size, kJpeg, sizeof kJpeg)) {
    return DecodeJpeg(bytes, size, width, height, pixels);
  }
  return false;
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
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = WriteRows(file, width, height, rgba);
  // A full disk shows only when the buffered bytes go out.
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace platform
