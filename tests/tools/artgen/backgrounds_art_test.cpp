// The level backgrounds' pictures against what the data builds on: the committed descriptions of
// where each layer lies are what the tool writes now, every layer lies inside its atlas apart from
// the others, and the bands that scroll sideways meet themselves at the seam.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "qelt_engine/lua/qelt_lua.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using qelt_engine::Lua::StackValue;
using qelt_engine::Lua::State;

const std::string kData = QELT_SOURCE_DIR "/data/";

std::string DiskPath(std::string file) {
  for (char& c : file)
    if (c == '\\') c = '/';
  return kData + file;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Rect {
  std::string name, tex;
  int x, y, w, h;
};

// The IMAGES entries of one file, with the file of each entry's texture.
std::vector<Rect> Layers(const DataFile& f, std::map<std::string, std::string>* files) {
  State lua;
  EXPECT_EQ(lua.DoString("TEXTURES = {} IMAGES = {}\n" + f.text), 0);
  StackValue textures = lua.GetGlobal("TEXTURES");
  for (const std::string& t : textures.GetKeys()) (*files)[t] = textures[t]["file"].ToString();
  std::vector<Rect> out;
  StackValue images = lua.GetGlobal("IMAGES");
  for (const std::string& name : images.GetKeys()) {
    StackValue e = images[name];
    const int frames = e["frames"].IsNil() ? 1 : e["frames"].ToInt();
    out.push_back({name, e["tex"].ToString(), e["x"].ToInt(), e["y"].ToInt(),
                   e["w"].ToInt() * frames, e["h"].ToInt()});
  }
  return out;
}

TEST(BackgroundArt, TheCommittedLayerFilesAreCurrent) {
  for (const DataFile& f : BackgroundArtFiles())
    EXPECT_EQ(ReadFile(DiskPath(f.path)), f.text) << f.path << ": run scripts/make-art";
}

TEST(BackgroundArt, EveryLayerLiesInsideItsAtlasApartFromTheOthers) {
  std::vector<Asset> assets;
  AddBackgroundAssets(&assets);
  std::map<std::string, const Asset*> by_file;
  for (const Asset& a : assets) by_file[a.file] = &a;
  for (const DataFile& f : BackgroundArtFiles()) {
    SCOPED_TRACE(f.path);
    std::map<std::string, std::string> files;
    const std::vector<Rect> layers = Layers(f, &files);
    EXPECT_GE(layers.size(), 5u);
    for (std::size_t i = 0; i < layers.size(); ++i) {
      const Rect& r = layers[i];
      ASSERT_TRUE(files.count(r.tex)) << r.name;
      ASSERT_TRUE(by_file.count(files[r.tex])) << r.name << " " << files[r.tex];
      const Asset& atlas = *by_file[files[r.tex]];
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0) << r.name;
      EXPECT_LE(r.x + r.w, atlas.width) << r.name;
      EXPECT_LE(r.y + r.h, atlas.height) << r.name;
      for (std::size_t j = 0; j < i; ++j) {
        const Rect& o = layers[j];
        if (o.tex != r.tex) continue;
        const bool apart =
            r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
        EXPECT_TRUE(apart) << r.name << " and " << o.name;
      }
    }
  }
}

// Alpha of the committed picture at (x, y).
struct Pixels {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
  int Alpha(int x, int y) const { return rgba[(std::size_t(y) * w + x) * 4 + 3]; }
};

Pixels Load(const std::string& file) {
  const std::string bytes = ReadFile(DiskPath(file));
  Pixels p;
  int channels = 0;
  stbi_uc* px = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                      static_cast<int>(bytes.size()), &p.w, &p.h, &channels, 4);
  if (px) p.rgba.assign(px, px + std::size_t(p.w) * p.h * 4);
  stbi_image_free(px);
  return p;
}

TEST(BackgroundArt, TheBandsThatScrollSidewaysMeetThemselvesAtTheSeam) {
  const char* const bands[] = {"gb9_cloudbig", "gb8_cloudbig", "gb13_fog_big"};
  for (const DataFile& f : BackgroundArtFiles()) {
    std::map<std::string, std::string> files;
    for (const Rect& r : Layers(f, &files)) {
      bool band = false;
      for (const char* b : bands) band = band || r.name == b;
      if (!band) continue;
      SCOPED_TRACE(r.name);
      const Pixels p = Load(files[r.tex]);
      ASSERT_FALSE(p.rgba.empty());
      // The last column runs on into the first as any two neighbours do; the middle of the band,
      // for comparison, differs between columns far apart.
      int seam = 0, apart = 0;
      for (int y = r.y; y < r.y + r.h; ++y) {
        seam = std::max(seam, std::abs(p.Alpha(r.x + r.w - 1, y) - p.Alpha(r.x, y)));
        apart = std::max(apart, std::abs(p.Alpha(r.x + r.w / 2, y) - p.Alpha(r.x, y)));
      }
      EXPECT_LE(seam, 12);
      EXPECT_GT(apart, 24);
    }
  }
}

}  // namespace
}  // namespace artgen
