// The asset list against the committed default data: every picture in the index exists with its
// size, the committed files are what the tool draws now, and the pictures keep the properties
// data authors build on (distinct chips, white effect sprites, hot spots on the pointer, ruin spots
// on dry land).
#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "qelt_engine/lua/qelt_lua.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using qelt_engine::Lua::StackValue;
using qelt_engine::Lua::State;

// The trailing slash lets asset names be joined on directly. This must stay above kIndex, which is
// built from it: globals of one source file are initialised in the order they are defined.
const std::string kData = QELT_SOURCE_DIR "/data/";
const std::string kIndex = kData + "images/art_index.lua";

// A decoded picture, rows from the top, four bytes a pixel. channels is the count the file itself
// stores, so it can differ from the four held in rgba.
struct Picture {
  int width = 0, height = 0, channels = 0;
  std::vector<std::uint8_t> rgba;
  bool ok() const { return !rgba.empty(); }
  // No range check: callers keep x and y inside the picture. In a picture 64 wide, pixel (31, 31)
  // starts at byte (31 * 64 + 31) * 4 = 8060.
  const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

// The last argument asks stb_image for RGBA whatever the file holds, while p.channels still
// reports the file's own count. Bytes that do not decode give a null pointer, so rgba stays empty
// and ok() is false.
Picture Decode(const std::uint8_t* bytes, std::size_t size) {
  Picture p;
  stbi_uc* px = stbi_load_from_memory(bytes, int(size), &p.width, &p.height, &p.channels, 4);
  if (px) p.rgba.assign(px, px + std::size_t(p.width) * p.height * 4);
  stbi_image_free(px);
  return p;
}

// Asset names use backslashes, and the disk path needs forward ones: "images\gui\dim.png" becomes
// kData + "images/gui/dim.png". The name is taken by value because it is changed in place.
std::string DiskPath(std::string file) {
  for (char& c : file)
    if (c == '\\') c = '/';
  return kData + file;
}

// A missing file reads as no bytes, which do not decode, so it shows up as a picture whose ok() is
// false rather than as an exception.
Picture LoadCommitted(const std::string& file) {
  std::ifstream in(DiskPath(file), std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  return Decode(bytes.data(), bytes.size());
}

class ArtAssetsTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the fonts are loaded and the list is built a single time.
  // The result of loading is kept for SetUp to check before each test.
  static void SetUpTestSuite() {
    fonts_ = new ArtFonts;
    std::string error;
    fonts_ok_ = LoadArtFonts("/usr/share/fonts/truetype/dejavu", fonts_, &error);
    assets_ = new std::vector<Asset>(AllAssets(*fonts_));
  }
  // The list goes first, since it was built from the fonts.
  static void TearDownTestSuite() {
    delete assets_;
    delete fonts_;
  }
  // A fatal failure here makes gtest skip the test body, so without the fonts each test fails at
  // once instead of comparing pictures drawn without them.
  void SetUp() override { ASSERT_TRUE(fonts_ok_); }

  // An unknown name fails the test but still has to return a reference, so the first asset stands
  // in and the test runs on. The list must not be empty.
  static const Asset& Find(const std::string& file) {
    for (const Asset& a : *assets_)
      if (a.file == file) return a;
    ADD_FAILURE() << "no asset " << file;
    return assets_->front();
  }

  static ArtFonts* fonts_;
  static bool fonts_ok_;
  static std::vector<Asset>* assets_;
};

ArtFonts* ArtAssetsTest::fonts_ = nullptr;
bool ArtAssetsTest::fonts_ok_ = false;
std::vector<Asset>* ArtAssetsTest::assets_ = nullptr;

// Ties three things together: the tool's asset list, the Lua index and the files on disk must
// agree on names and sizes.
TEST_F(ArtAssetsTest, EveryIndexedPictureExistsWithItsSize) {
  State lua;
  ASSERT_EQ(lua.DoFile(kIndex), 0);
  StackValue index = lua.GetGlobal("ART_INDEX");
  ASSERT_TRUE(index.IsTable());
  std::set<std::string> listed;
  for (const Asset& a : *assets_) {
    // insert reports false for a name already in the set, which would otherwise vanish unnoticed
    // in the comparison of sets below.
    EXPECT_TRUE(listed.insert(a.file).second) << "listed twice: " << a.file;
    // rfind with position 0 can match only at the start, so this is a test for the prefix. The
    // checks after it hold names to one spelling, backslashes and no capitals, because keys are
    // compared as exact strings.
    EXPECT_EQ(a.file.rfind("images\\", 0), 0u) << a.file;
    EXPECT_EQ(a.file.find('/'), std::string::npos) << a.file;
    for (char c : a.file) EXPECT_FALSE(c >= 'A' && c <= 'Z') << a.file;
  }
  const std::vector<std::string> keys = index.GetKeys();
  // Equality catches both directions: a picture drawn but not indexed, and an index entry the tool
  // no longer draws.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), listed);
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    const Asset& a = Find(key);
    StackValue entry = index[key];
    EXPECT_EQ(entry["w"].ToInt(), a.width);
    EXPECT_EQ(entry["h"].ToInt(), a.height);
    const Picture p = LoadCommitted(key);
    ASSERT_TRUE(p.ok());
    // This is the file's own channel count, so a picture saved without alpha fails although Decode
    // would have filled the alpha in.
    EXPECT_EQ(p.channels, 4);
    EXPECT_EQ(p.width, a.width);
    EXPECT_EQ(p.height, a.height);
  }
}

TEST_F(ArtAssetsTest, CommittedIndexIsCurrent) {
  std::ifstream in(kIndex, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A comparison of the whole text, so even a change in spacing or order calls for the index to be
  // made again.
  EXPECT_EQ(text, FormatArtIndex(*assets_)) << "run scripts/make-art";
}

// The full-screen pictures are left out, and only the smaller ones are drawn twice: the rest take
// seconds in a sanitizer build.
TEST_F(ArtAssetsTest, DrawingTwiceGivesTheSameBytesAndTheCommittedPicture) {
  int checked = 0, twice = 0;
  for (const Asset& a : *assets_) {
    // The limit is an area of 240000 pixels: a 1024x768 picture has 786432 and is skipped.
    if (a.width * a.height > 400 * 600) continue;
    SCOPED_TRACE(a.file);
    const std::vector<std::uint8_t> first = RenderAsset(a);
    ASSERT_FALSE(first.empty());
    // At most 76800 pixels: a 256x256 picture (65536) is drawn twice, a 512x256 one (131072) once.
    if (a.width * a.height <= 480 * 160) {
      EXPECT_EQ(first, RenderAsset(a));
      ++twice;
    }
    const Picture fresh = Decode(first.data(), first.size());
    ASSERT_TRUE(fresh.ok());
    EXPECT_EQ(fresh.width, a.width);
    EXPECT_EQ(fresh.height, a.height);
    const Picture committed = LoadCommitted(a.file);
    ASSERT_TRUE(committed.ok());
    ASSERT_EQ(committed.width, fresh.width);
    ASSERT_EQ(committed.height, fresh.height);
    // Visible pixels alike to within one step: a different optimiser may round a float apart.
    int differing = 0;
    for (std::size_t i = 0; i < fresh.rgba.size(); i += 4) {
      // Where both pixels are fully transparent their colour cannot be seen, so it may differ.
      if (fresh.rgba[i + 3] == 0 && committed.rgba[i + 3] == 0) continue;
      // Counts channels, not pixels: 200 against 201 passes, 200 against 202 adds one.
      for (int c = 0; c < 4; ++c)
        if (std::abs(int(fresh.rgba[i + c]) - int(committed.rgba[i + c])) > 1) ++differing;
    }
    EXPECT_EQ(differing, 0) << "run scripts/make-art";
    ++checked;
  }
  // Guards the size limits above: if they skipped nearly everything, the loop would pass without
  // having proved much.
  EXPECT_GT(checked, 40);
  EXPECT_GT(twice, 40);
}

TEST_F(ArtAssetsTest, ChipsAreEightDistinctColours) {
  const char* names[] = {"red", "blue", "green", "yellow", "purple", "orange", "cyan", "white"};
  std::vector<std::array<double, 3>> means;
  for (const char* name : names) {
    const Picture p = LoadCommitted(std::string("images\\chips\\chip_") + name + ".png");
    ASSERT_TRUE(p.ok()) << name;
    std::array<double, 3> sum{0, 0, 0};
    int n = 0;
    // Averages the nearly opaque pixels alone, so soft edges and the empty corners do not pull the
    // mean colour.
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (p.at(x, y)[3] >= 250) {
          for (int c = 0; c < 3; ++c) sum[c] += p.at(x, y)[c];
          ++n;
        }
    ASSERT_GT(n, p.width * p.height / 2) << name;  // a solid hexagon, not a speck
    for (double& v : sum) v /= n;
    means.push_back(sum);
  }
  for (std::size_t i = 0; i < means.size(); ++i)
    for (std::size_t j = i + 1; j < means.size(); ++j) {
      // Straight-line distance between mean colours on the 0 to 255 scale. Means of (200, 40, 40)
      // and (200, 80, 60) are sqrt(1600 + 400), about 44.7, apart and would fail.
      const double d = std::sqrt(std::pow(means[i][0] - means[j][0], 2) +
                                 std::pow(means[i][1] - means[j][1], 2) +
                                 std::pow(means[i][2] - means[j][2], 2));
      EXPECT_GT(d, 45.0) << names[i] << " and " << names[j] << " look alike";
    }
}

TEST_F(ArtAssetsTest, CursorHotSpotsLieOnThePointer) {
  State lua;
  ASSERT_EQ(lua.DoFile(kIndex), 0);
  for (const char* file :
       {"images\\cursors\\cursor_arrow.png", "images\\cursors\\cursor_hand.png"}) {
    SCOPED_TRACE(file);
    StackValue hot = lua.GetGlobal("ART_INDEX")[file]["hot_spot"];
    ASSERT_TRUE(hot.IsTable());
    // Lua arrays count from 1, so x is entry 1 and y is entry 2.
    const int x = hot[1].ToInt(), y = hot[2].ToInt();
    ASSERT_TRUE(Find(file).hot_spot.has_value());
    EXPECT_EQ(x, int(Find(file).hot_spot->x));
    EXPECT_EQ(y, int(Find(file).hot_spot->y));
    const Picture p = LoadCommitted(file);
    ASSERT_TRUE(p.ok());
    // Has to be fatal and come before the first at(), which does not check its range.
    ASSERT_TRUE(x >= 0 && y >= 0 && x < p.width && y < p.height);
    EXPECT_GT(p.at(x, y)[3], 100);
    // The tip: nothing of the pointer above the hot spot's row but its own outline.
    for (int yy = 0; yy + 1 < y; ++yy)
      for (int xx = 0; xx < p.width; ++xx) EXPECT_LT(p.at(xx, yy)[3], 200) << xx << "," << yy;
  }
}

TEST_F(ArtAssetsTest, RuinSpotsAreOnDryLandAndApart) {
  State lua;
  ASSERT_EQ(lua.DoFile(kIndex), 0);
  StackValue list = lua.GetGlobal("ART_INDEX")["images\\map\\map_city.png"]["ruin_spots"];
  ASSERT_TRUE(list.IsTable());
  const std::vector<Spot> spots = CityRuinSpots();
  // Fatal, because the loop below reads the Lua list by the C++ list's indices, shifted by one.
  ASSERT_EQ(list.Length(), int(spots.size()));
  EXPECT_GE(spots.size(), 8u);
  for (std::size_t i = 0; i < spots.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const Spot& s = spots[i];
    EXPECT_EQ(list[int(i + 1)]["x"].ToInt(), s.x);
    EXPECT_EQ(list[int(i + 1)]["y"].ToInt(), s.y);
    EXPECT_EQ(list[int(i + 1)]["w"].ToInt(), s.w);
    EXPECT_EQ(list[int(i + 1)]["h"].ToInt(), s.h);
    // A spot's x and y are its centre, so half its size on each side must stay within the 1024x768
    // map.
    EXPECT_TRUE(s.x - s.w / 2 >= 0 && s.y - s.h / 2 >= 0 && s.x + s.w / 2 <= 1024 &&
                s.y + s.h / 2 <= 768);
    EXPECT_TRUE(CityMapAreaIsDry(s));
    for (std::size_t j = i + 1; j < spots.size(); ++j) {
      const Spot& o = spots[j];
      // Twice the distance between centres is compared with the summed sizes, which avoids halving
      // odd numbers. The 32 means a gap of 16 pixels on at least one axis: widths 100 and 80 need
      // centres 106 apart.
      const bool apart =
          std::abs(s.x - o.x) * 2 >= s.w + o.w + 32 || std::abs(s.y - o.y) * 2 >= s.h + o.h + 32;
      EXPECT_TRUE(apart) << "overlaps spot " << j + 1;
    }
  }
  // The check itself tells water from land.
  EXPECT_FALSE(CityMapAreaIsDry({950, 400, 40, 40}));  // the sea
  EXPECT_FALSE(CityMapAreaIsDry({352, 372, 20, 20}));  // the river
}

TEST_F(ArtAssetsTest, EffectSpritesAreWhiteForTintingAndCoversAreOpaque) {
  for (const std::string name :
       {"effects\\fx_sparkle", "effects\\fx_soft_disc", "effects\\fx_spark", "effects\\fx_glow",
        "effects\\fx_lightning", "effects\\fx_white", "effects\\fx_surf_foam",
        "effects\\fx_water_shimmer", "map\\map_water_overlay", "field\\border_1", "field\\border_2",
        "field\\border_3"}) {
    SCOPED_TRACE(name);
    const Picture p = LoadCommitted("images\\" + name + ".png");
    ASSERT_TRUE(p.ok());
    int visible = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const std::uint8_t* px = p.at(x, y);
        if (px[3] == 0) continue;
        ++visible;
        if (name == "effects\\fx_lightning") {
          EXPECT_GE(px[2], 250);  // white to pale blue
        } else {
          // Three bytes add up to 765 only when each is 255, so one sum proves pure white. Any
          // colour in the sprite would mix with the tint.
          ASSERT_EQ(px[0] + px[1] + px[2], 3 * 255) << x << "," << y;
        }
      }
    EXPECT_GT(visible, 0);
  }
  const Picture disc = LoadCommitted("images\\effects\\fx_soft_disc.png");
  EXPECT_GE(disc.at(31, 31)[3], 245);
  EXPECT_EQ(disc.at(0, 0)[3], 0);
  EXPECT_EQ(disc.at(63, 32)[3], 0);

  const Picture cover = LoadCommitted("images\\effects\\fx_cloud_cover.png");
  ASSERT_TRUE(cover.ok());
  // Starts at 3 and steps by 4 to visit the alpha bytes; i / 4 prints the pixel's number.
  for (std::size_t i = 3; i < cover.rgba.size(); i += 4) ASSERT_EQ(cover.rgba[i], 255) << i / 4;
  const Picture dim = LoadCommitted("images\\gui\\dim.png");
  for (std::size_t i = 0; i < dim.rgba.size(); i += 4) {
    EXPECT_EQ(dim.rgba[i] + dim.rgba[i + 1] + dim.rgba[i + 2], 0);
    EXPECT_EQ(dim.rgba[i + 3], 128);
  }
}

// Stone layers can be counted: each one covers the floor and its stone is lighter than the one
// under it. Every floor meets its neighbours: its hexagon reaches the picture's left and right
// corners and its top and bottom edges.
TEST_F(ArtAssetsTest, FloorsShowTheirStoneLayersAndFillTheCell) {
  double last_light = -1;
  for (int layers = 0; layers <= 3; ++layers) {
    SCOPED_TRACE(layers);
    const Picture p = LoadCommitted("images\\field\\tile_" + std::to_string(layers) + ".png");
    ASSERT_TRUE(p.ok());
    // Sums red, green and blue over a 9x9 patch around (36, 31), so that a single grain of the
    // stone's texture does not decide the result.
    double light = 0;
    for (int y = 27; y <= 35; ++y)
      for (int x = 32; x <= 40; ++x) light += p.at(x, y)[0] + p.at(x, y)[1] + p.at(x, y)[2];
    if (layers == 0) {
      EXPECT_LT(p.at(36, 31)[3], 128);  // the plain floor lets the background through
    } else {
      EXPECT_EQ(p.at(36, 31)[3], 255);
      // 81 pixels, 3 channels, 8 steps: the mean must rise by more than 8 a channel. From a mean
      // of 60 (14580) the next layer has to pass 16524, a mean of 68.
      EXPECT_GT(light, last_light + 81 * 3 * 8) << "no lighter than the layer under it";
    }
    last_light = light;
    EXPECT_GT(p.at(1, 31)[3], 0);
    EXPECT_GT(p.at(70, 31)[3], 0);
    EXPECT_GT(p.at(36, 0)[3], 0);
    EXPECT_GT(p.at(36, 61)[3], 0);
    EXPECT_EQ(p.at(0, 0)[3], 0);  // outside the hexagon
  }
}

// The hint window is put together from the corner (mirrored) and the stretched fill, its edges
// stretched from the corner's last column and row: those must be straight and end in the fill.
TEST_F(ArtAssetsTest, HintCornerEdgesStretchIntoTheFill) {
  const Picture corner = LoadCommitted("images\\gui\\hint_corner.png");
  const Picture fill = LoadCommitted("images\\gui\\hint_fill.png");
  ASSERT_TRUE(corner.ok() && fill.ok());
  for (int c = 0; c < 4; ++c) {
    // The corner's innermost pixel has to equal the fill, alpha included, or a seam would show
    // where they meet.
    EXPECT_EQ(corner.at(15, 15)[c], fill.at(0, 0)[c]);
    for (int i = 0; i < 16; ++i) {
      // The last two columns must match row by row, so the edge already runs straight where the
      // stretching takes over; the next check asks the same of the last two rows.
      EXPECT_EQ(corner.at(15, i)[c], corner.at(14, i)[c]) << "top edge, row " << i;
      EXPECT_EQ(corner.at(i, 15)[c], corner.at(i, 14)[c]) << "left edge, column " << i;
    }
  }
  // i % 4 picks the same channel of the first pixel: byte 6 is compared with byte 2, both blue.
  // The fill is thus one flat colour, and stretching cannot change its look.
  for (std::size_t i = 0; i < fill.rgba.size(); ++i) EXPECT_EQ(fill.rgba[i], fill.rgba[i % 4]);
  EXPECT_EQ(fill.at(0, 0)[3], 255);
}

}  // namespace
}  // namespace artgen
