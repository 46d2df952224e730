#include "tools/artgen/asset.h"

#include <cstdio>

namespace artgen {
namespace {

std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", double(v));
  return buf;
}

std::string Quote(const std::string& path) {
  std::string out = "\"";
  for (char c : path) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

void AddAsset(std::vector<Asset>* out, std::string file, int w, int h, std::string note,
              std::function<Image()> draw, bool dither) {
  Asset a;
  a.file = std::move(file);
  a.width = w;
  a.height = h;
  a.note = std::move(note);
  a.draw = std::move(draw);
  a.dither = dither;
  out->push_back(std::move(a));
}

bool LoadArtFonts(const std::string& dejavu_dir, ArtFonts* fonts, std::string* error) {
  const std::string dir =
      dejavu_dir.empty() || dejavu_dir.back() == '/' ? dejavu_dir : dejavu_dir + "/";
  struct Entry {
    Font* font;
    const char* file;
  };
  for (const Entry& e :
       {Entry{&fonts->serif_bold, "DejaVuSerif-Bold.ttf"}, Entry{&fonts->sans, "DejaVuSans.ttf"},
        Entry{&fonts->sans_bold, "DejaVuSans-Bold.ttf"}}) {
    if (!e.font->Load(dir + e.file)) {
      *error = "cannot read font " + dir + e.file;
      return false;
    }
  }
  return true;
}

std::vector<Asset> AllAssets(const ArtFonts& fonts) {
  std::vector<Asset> out;
  AddGuiAssets(&out);
  AddLogoAssets(fonts, &out);
  AddCursorAssets(&out);
  AddEffectAssets(&out);
  AddChipAssets(&out);
  AddMapAssets(&out);
  AddBuildingAssets(&out);
  AddPeopleAssets(&out);
  AddSpeechAssets(&out);
  AddFieldAssets(&out);
  AddPickupAssets(&out);
  AddBonusAssets(&out);
  AddHudAssets(&out);
  AddTimerAssets(&out);
  AddPauseAssets(&out);
  AddShopAssets(&out);
  AddPlayAssets(&out);
  AddBackgroundAssets(&out);
  AddPlayerAssets(&out);
  AddScrollAssets(&out);
  AddResultsAssets(&out);
  AddReelAssets(&out);
  AddTaskAssets(fonts, &out);
  return out;
}

std::vector<std::uint8_t> RenderAsset(const Asset& asset) {
  const Image img = asset.draw();
  return EncodePng(img.width(), img.height(), img.ToRgba8(asset.dither));
}

std::string FormatArtIndex(const std::vector<Asset>& assets) {
  std::string out =
      "-- Pictures made by tools/artgen (scripts/make-art). Generated: do not edit.\n"
      "-- Keys are the files as TEXTURES names them; w, h: the picture's size in pixels.\n"
      "-- hot_spot: where a cursor points, in pixels from the picture's top-left corner.\n"
      "-- ruin_spots: the building places of the city map: centre x, y and foundation size w, h.\n"
      "ART_INDEX = {\n";
  for (const Asset& a : assets) {
    if (!a.note.empty()) out += "  -- " + a.note + "\n";
    out += "  [" + Quote(a.file) + "] = { w = " + std::to_string(a.width) +
           ", h = " + std::to_string(a.height);
    if (a.hot_spot)
      out += ", hot_spot = {" + Number(a.hot_spot->x) + ", " + Number(a.hot_spot->y) + "}";
    if (!a.ruin_spots.empty()) {
      out += ",\n    ruin_spots = {\n";
      for (const Spot& s : a.ruin_spots)
        out += "      { x = " + std::to_string(s.x) + ", y = " + std::to_string(s.y) +
               ", w = " + std::to_string(s.w) + ", h = " + std::to_string(s.h) + " },\n";
      out += "    },\n ";
    }
    out += " },\n";
  }
  out += "}\n";
  return out;
}

}  // namespace artgen
