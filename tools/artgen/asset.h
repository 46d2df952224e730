// The list of the default data's pictures: where each one goes, its size, how it is drawn and
// what data authors need to know about it (cursor hot spots, the map's ruin spots).
//
// The rule that is easy to break: an asset's draw function must give a picture of exactly the
// listed size, and depend on nothing but its own code (no clock, no global random state), so the
// same build writes the same bytes every time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/raster.h"
#include "tools/artgen/text.h"

namespace artgen {

// Where a building stands on the city map: centre (x, y) and the foundation's size, in pixels.
struct Spot {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Asset {
  std::string file;  // the path as data files write it: "images\\gui\\button_wide_normal.png"
  int width = 0;
  int height = 0;
  std::string note;  // one line for the index
  std::function<Image()> draw;
  bool dither = false;  // wide gradients
  std::optional<Point> hot_spot;
  std::vector<Spot> ruin_spots;
};

// Appends the asset at `file`, w x h, drawn by `draw`.
void AddAsset(std::vector<Asset>* out, std::string file, int w, int h, std::string note,
              std::function<Image()> draw, bool dither = false);

// The fonts the art draws text with, loaded once.
struct ArtFonts {
  Font serif_bold;
  Font sans;
  Font sans_bold;
};
// False when a font file is missing; the error names it.
bool LoadArtFonts(const std::string& dejavu_dir, ArtFonts* fonts, std::string* error);

// Every asset, grouped by use; the fonts must outlive the list.
std::vector<Asset> AllAssets(const ArtFonts& fonts);

void AddGuiAssets(std::vector<Asset>* out);
void AddLogoAssets(const ArtFonts& fonts, std::vector<Asset>* out);
void AddCursorAssets(std::vector<Asset>* out);
void AddEffectAssets(std::vector<Asset>* out);
void AddChipAssets(std::vector<Asset>* out);
void AddMapAssets(std::vector<Asset>* out);
void AddFieldAssets(std::vector<Asset>* out);
void AddPickupAssets(std::vector<Asset>* out);
void AddBonusAssets(std::vector<Asset>* out);
void AddHudAssets(std::vector<Asset>* out);
void AddTimerAssets(std::vector<Asset>* out);
void AddPauseAssets(std::vector<Asset>* out);
void AddReelAssets(std::vector<Asset>* out);
void AddShopAssets(std::vector<Asset>* out);
void AddBuildingAssets(std::vector<Asset>* out);
void AddPeopleAssets(std::vector<Asset>* out);
void AddSpeechAssets(std::vector<Asset>* out);
void AddPlayAssets(std::vector<Asset>* out);
void AddBackgroundAssets(std::vector<Asset>* out);
void AddPlayerAssets(std::vector<Asset>* out);
void AddScrollAssets(std::vector<Asset>* out);
void AddResultsAssets(std::vector<Asset>* out);
void AddTaskAssets(const ArtFonts& fonts, std::vector<Asset>* out);

// A Lua file written beside the pictures: its path below the data folder, as data writes it.
struct DataFile {
  std::string path;
  std::string text;
};
// Where each level background's layers lie in its atlases (data/engine/backgrounds/*_art.lua).
std::vector<DataFile> BackgroundArtFiles();

// The ruin spots of the city map, also used to draw it.
std::vector<Spot> CityRuinSpots();
// True when the whole rectangle of the spot is dry land on the city map: off the sea and the
// beach, and clear of the river by a few pixels.
bool CityMapAreaIsDry(const Spot& area);

// The encoded PNG of an asset (drawn now).
std::vector<std::uint8_t> RenderAsset(const Asset& asset);

// Lua text of ART_INDEX: one entry per asset, keyed by its file.
std::string FormatArtIndex(const std::vector<Asset>& assets);

}  // namespace artgen
