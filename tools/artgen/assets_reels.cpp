// The map reels' message windows and their pointing arrow: marble plaques with a gold rim in a
// small and a large size, and a gold arrow in each of the four directions it can point.
#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

Image Window(int w, int h, std::uint32_t seed) {
  Image img(w, h);
  const Shape outer = RoundRect(4, 3, w - 4.0f, h - 6.0f, 16);
  DropShadow(img, outer, 0, 3, 4, WithAlpha(kBlack, 0.45f));
  Fill(img, outer, GoldPaint(3, h - 6.0f));
  DrawMarblePanel(img, Grow(outer, -3), 4.0f, seed);
  return img;
}

// An arrow 64 x 64 pointing down, turned a quarter at a time for the other directions.
Image Arrow(int quarter_turns) {
  Image img(64, 64);
  Shape arrow = Polygon({{22, 4}, {42, 4}, {42, 30}, {56, 30}, {32, 60}, {8, 30}, {22, 30}});
  arrow = Rotate(arrow, 32, 32, 1.5707964f * static_cast<float>(quarter_turns));
  DropShadow(img, arrow, 0, 2, 3, WithAlpha(kBlack, 0.5f));
  Fill(img, Grow(arrow, 1.2f), Solid(kInk));
  Fill(img, arrow, GoldPaint(4, 60, 0.15f));
  return img;
}

void Add(std::vector<Asset>* out, const std::string& name, int w, int h, std::string note,
         std::function<Image()> draw) {
  AddAsset(out, "images\\reels\\" + name + ".png", w, h, std::move(note), std::move(draw));
}

}  // namespace

void AddReelAssets(std::vector<Asset>* out) {
  Add(out, "reel_win_small", 360, 160, "map reels: the small message window",
      [] { return Window(360, 160, 61); });
  Add(out, "reel_win_large", 480, 240, "map reels: the large message window",
      [] { return Window(480, 240, 62); });
  const char* const kDirections[] = {"down", "left", "up", "right"};
  for (int i = 0; i < 4; ++i)
    Add(out, std::string("reel_arrow_") + kDirections[i], 64, 64,
        std::string("map reels: the arrow pointing ") + kDirections[i], [i] { return Arrow(i); });
}

}  // namespace artgen
