// artgen: draws the default data's pictures and their index.
//
//   artgen --data DIR [--fonts DEJAVU_DIR] [--only TEXT]
//
// Writes every asset under DIR (DIR/images/gui/..., as the asset's data path says) and the index
// DIR/images/art_index.lua, and where the level backgrounds' layers lie
// (DIR/engine/backgrounds/*_art.lua). --only draws just the assets whose file contains TEXT and
// leaves the index alone. The same build writes the same bytes on every run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/artgen/asset.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out.flush());
}

std::string SlashPath(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

int Usage() {
  std::fprintf(stderr, "usage: artgen --data DIR [--fonts DEJAVU_DIR] [--only TEXT]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data_dir, only, fonts_dir = "/usr/share/fonts/truetype/dejavu";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    if (arg == "--data")
      data_dir = argv[++i];
    else if (arg == "--fonts")
      fonts_dir = argv[++i];
    else if (arg == "--only")
      only = argv[++i];
    else
      return Usage();
  }
  if (data_dir.empty()) return Usage();

  artgen::ArtFonts fonts;
  std::string error;
  if (!artgen::LoadArtFonts(fonts_dir, &fonts, &error)) {
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return 1;
  }
  const std::vector<artgen::Asset> assets = artgen::AllAssets(fonts);
  const std::filesystem::path root(data_dir);
  int written = 0;
  for (const artgen::Asset& a : assets) {
    if (!only.empty() && a.file.find(only) == std::string::npos) continue;
    const std::vector<std::uint8_t> png = artgen::RenderAsset(a);
    if (png.empty() || !WriteFile(root / SlashPath(a.file), png.data(), png.size())) {
      std::fprintf(stderr, "artgen: cannot write %s\n", SlashPath(a.file).c_str());
      return 1;
    }
    ++written;
  }
  if (only.empty()) {
    const std::string index = artgen::FormatArtIndex(assets);
    if (!WriteFile(root / "images" / "art_index.lua", index.data(), index.size())) {
      std::fprintf(stderr, "artgen: cannot write the index\n");
      return 1;
    }
    for (const artgen::DataFile& f : artgen::BackgroundArtFiles()) {
      if (!WriteFile(root / SlashPath(f.path), f.text.data(), f.text.size())) {
        std::fprintf(stderr, "artgen: cannot write %s\n", SlashPath(f.path).c_str());
        return 1;
      }
    }
  }
  std::printf("artgen: %d pictures written to %s\n", written, data_dir.c_str());
  return 0;
}
