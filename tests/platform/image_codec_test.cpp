// Image bytes to pixels: PNG and JPEG decode, other formats and damaged files do not.
#include "platform/image_codec.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  out->insert(out->end(), static_cast<unsigned char*>(data),
              static_cast<unsigned char*>(data) + size);
}

bool Decodes(const std::vector<unsigned char>& bytes, int* width = nullptr, int* height = nullptr) {
  int w = 0, h = 0;
  std::vector<std::uint32_t> pixels;
  if (!platform::DecodeImage(bytes.data(), bytes.size(), &w, &h, &pixels)) return false;
  if (width != nullptr) *width = w;
  if (height != nullptr) *height = h;
  return pixels.size() == static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

TEST(ImageCodec, PngAndJpegDecodeOtherFormatsDoNot) {
  std::vector<unsigned char> rgb(8 * 4 * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 37);
  std::vector<unsigned char> png, jpeg;
  ASSERT_NE(stbi_write_png_to_func(Append, &png, 8, 4, 3, rgb.data(), 8 * 3), 0);
  ASSERT_NE(stbi_write_jpg_to_func(Append, &jpeg, 8, 4, 3, rgb.data(), 80), 0);
  for (const auto* image : {&png, &jpeg}) {
    int w = 0, h = 0;
    EXPECT_TRUE(Decodes(*image, &w, &h));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
  }
  // A PNM whose height does not parse read as an image of no rows.
  const std::vector<unsigned char> others[] = {
      {'P', '6', '\n', '2', ' ', '1', '\n', '2', '5', '5', '\n', 255, 0, 0, 0, 0, 255},
      {'P', '6', '\n', '2', ' ', '\n', 0xFF, 0, 0, 0, 0, 0xDF, '1', '\n', '2', '5', '5', '\n'},
      {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 255, 255, 255, 0,  0,
       0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 'D', 1,   0,   ';'},
  };
  for (const auto& other : others) EXPECT_FALSE(Decodes(other));
}

TEST(ImageCodec, AJpegHuffmanTableOfMoreThan256CodesDoesNotDecode) {
  // Sixteen code lengths of 255 codes each; the decoder's table holds 256.
  std::vector<unsigned char> jpeg = {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x13, 0x00};
  jpeg.insert(jpeg.end(), 16, 0xFF);
  jpeg.insert(jpeg.end(), 64, 0x01);
  EXPECT_FALSE(Decodes(jpeg));
}

// A chunk of that type and length field, holding the bytes given (the decoder does not check
// the checksum).
std::vector<unsigned char> PngChunk(const char* type, std::uint32_t length,
                                    const std::vector<unsigned char>& body) {
  std::vector<unsigned char> chunk;
  for (int i = 3; i >= 0; --i) chunk.push_back(static_cast<unsigned char>(length >> (8 * i)));
  chunk.insert(chunk.end(), type, type + 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  chunk.insert(chunk.end(), 4, 0);
  return chunk;
}

TEST(ImageCodec, PngChunksThatClaimMoreThanTheFileHolds) {
  std::vector<unsigned char> rgb(4 * 4 * 3, 200), png;
  ASSERT_NE(stbi_write_png_to_func(Append, &png, 4, 4, 3, rgb.data(), 4 * 3), 0);
  constexpr std::size_t kAfterHeader = 8 + 25;  // the signature and IHDR
  const auto with = [&png](const std::vector<unsigned char>& chunk) {
    std::vector<unsigned char> out(png.begin(), png.begin() + kAfterHeader);
    out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), png.begin() + kAfterHeader, png.end());
    return out;
  };
  // An empty data chunk before the real one is no data at all.
  EXPECT_TRUE(Decodes(with(PngChunk("IDAT", 0, {}))));
  // Past the end: a data chunk (whose buffer grew to the claim first), an ancillary one (whose
  // skip left the read position outside the bytes).
  for (const char* type : {"IDAT", "tEXt"}) {
    std::vector<unsigned char> cut = with(PngChunk(type, 0x3FFFFFFF, {'a', 'b'}));
    cut.resize(kAfterHeader + 12);
    EXPECT_FALSE(Decodes(cut)) << type;
  }
}

TEST(ImageCodec, DamagedJpegHuffmanCodesAreDamageNotFaults) {
  // Found by fuzzing: a code that the table's delta maps to another length's symbol stopped the
  // program on stb's assertion; a code of no symbol took bits that were not there, and the next
  // byte was shifted by 32. Their blocks now decode as damaged; the picture keeps its size.
  for (const char* name : {"jpeg_huffman_mismatch.jpg", "jpeg_negative_bit_count.jpg"}) {
    std::ifstream in(std::string(QELT_TEST_DATA_DIR) + "/platform/" + name, std::ios::binary);
    const std::vector<unsigned char> jpeg((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    ASSERT_FALSE(jpeg.empty()) << name;
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    if (platform::DecodeImage(jpeg.data(), jpeg.size(), &w, &h, &pixels)) {
      EXPECT_EQ(pixels.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) << name;
    }
  }
}

// The size a JPEG's first frame header gives, written over it.
void SetJpegSize(std::vector<unsigned char>* jpeg, int width, int height) {
  for (std::size_t at = 2; at + 9 < jpeg->size();) {
    ASSERT_EQ((*jpeg)[at], 0xFF);
    const unsigned char marker = (*jpeg)[at + 1];
    if (marker == 0xC0 || marker == 0xC2) {
      (*jpeg)[at + 5] = static_cast<unsigned char>(height >> 8);
      (*jpeg)[at + 6] = static_cast<unsigned char>(height);
      (*jpeg)[at + 7] = static_cast<unsigned char>(width >> 8);
      (*jpeg)[at + 8] = static_cast<unsigned char>(width);
      return;
    }
    at += 2 + ((*jpeg)[at + 2] << 8 | (*jpeg)[at + 3]);
  }
  FAIL() << "no frame header";
}

TEST(ImageCodec, PicturesPastTheSizeLimitDoNotDecode) {
  // Sides up to 16384, and at most 8192 x 8192 pixels in all. A JPEG's rows past its data decode
  // as grey, so a few bytes whose header claims a huge picture would fill it all.
  std::vector<unsigned char> rgb(8 * 8 * 3, 90), small;
  ASSERT_NE(stbi_write_jpg_to_func(Append, &small, 8, 8, 3, rgb.data(), 80), 0);
  struct Case {
    int width, height;
    bool decodes;
  };
  const Case cases[] = {
      {16384, 8, true},    {16385, 8, false},     {8, 16385, false},
      {8193, 8192, false}, {65535, 65535, false},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> jpeg = small;
    SetJpegSize(&jpeg, c.width, c.height);
    int w = 0, h = 0;
    EXPECT_EQ(Decodes(jpeg, &w, &h), c.decodes) << c.width << " x " << c.height;
    if (c.decodes) {
      EXPECT_EQ(w, c.width);
    }
  }
  // A PNG of one row, whole and valid, at the widest side and one past it.
  for (const int width : {16384, 16385}) {
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 7), png;
    ASSERT_NE(stbi_write_png_to_func(Append, &png, width, 1, 3, row.data(), width * 3), 0);
    EXPECT_EQ(Decodes(png), width == 16384) << width;
  }
}

// A JPEG of four-channel pixels as libjpeg writes CMYK (with Adobe's marker, each ink inverted).
std::vector<unsigned char> CmykJpeg(int width, int height, const std::vector<unsigned char>& cmyk) {
  jpeg_compress_struct jpeg;
  jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = static_cast<JDIMENSION>(width);
  jpeg.image_height = static_cast<JDIMENSION>(height);
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 100, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < jpeg.image_height) {
    JSAMPROW row = const_cast<unsigned char*>(cmyk.data()) + jpeg.next_scanline * width * 4;
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::vector<unsigned char> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

TEST(ImageCodec, CmykJpegsShowTheirInksAsLight) {
  struct Case {
    const char* what;
    unsigned char c, m, y, k;  // stored inverted: 255 is no ink
    std::uint32_t argb;
  };
  const Case cases[] = {
      {"no ink", 255, 255, 255, 255, 0xFFFFFFFFu},
      {"black", 255, 255, 255, 0, 0xFF000000u},
      {"cyan", 0, 255, 255, 255, 0xFF00FFFFu},
      {"half black on yellow", 255, 255, 0, 128, 0xFF808000u},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> cmyk;
    for (int i = 0; i < 16 * 16; ++i) cmyk.insert(cmyk.end(), {c.c, c.m, c.y, c.k});
    const std::vector<unsigned char> jpeg = CmykJpeg(16, 16, cmyk);
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    ASSERT_TRUE(platform::DecodeImage(jpeg.data(), jpeg.size(), &w, &h, &pixels)) << c.what;
    ASSERT_EQ(pixels.size(), 16u * 16u);
    const std::uint32_t got = pixels[8 * 16 + 8];
    EXPECT_EQ(got >> 24, 255u) << c.what;
    for (int shift : {16, 8, 0}) {
      EXPECT_NEAR(static_cast<int>((got >> shift) & 255), static_cast<int>((c.argb >> shift) & 255),
                  2)
          << c.what << " shift " << shift;
    }
  }
}

}  // namespace
