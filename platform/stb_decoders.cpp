// The image and Vorbis decoders, compiled here from mended copies of the stb headers
// (stb_fixes.cmake) rather than taken from the prebuilt library: that way the mends apply, and
// every build's sanitizers and the fuzz build's coverage reach into the code that parses files
// from outside. Images are PNG or JPEG (image_codec.h); stb's other formats are left out.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include QELT_STB_IMAGE_H

#include QELT_STB_VORBIS_H

#pragma GCC diagnostic pop
