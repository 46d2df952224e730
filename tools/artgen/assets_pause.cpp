// The level HUD's menu, view and top panels: a marble plaque for the menu and help buttons with an
// olive branch along its lower edge, a plaque for the view button, and the long top band that
// carries the level's caption. The panels' round buttons are the map HUD's.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

Image Plaque(int w, int h, float radius, std::uint32_t seed) {
  Image img(w, h);
  const Shape outer = RoundRect(3, 2, w - 3.0f, h - 5.0f, radius);
  DropShadow(img, outer, 0, 2.5f, 3, WithAlpha(kBlack, 0.45f));
  DrawMarblePanel(img, outer, 5.0f, seed);
  return img;
}

// A bent twig with leaves in pairs and a few olives.
Image OliveBranch() {
  Image img(180, 44);
  std::vector<Point> twig;
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16.0f;
    twig.push_back({10 + 160 * t, 30 - 10 * std::sin(t * 3.1416f)});
  }
  const Shape stem = Polyline(twig, 1.6f);
  std::vector<Shape> leaves;
  std::vector<Shape> olives;
  for (int i = 1; i < 16; i += 2) {
    const Point p = twig[static_cast<std::size_t>(i)];
    const float side = (i % 4 == 1) ? -1.0f : 1.0f;
    const Shape leaf = Rotate(Ellipse(p.x + 7, p.y + side * 5, 9, 3.2f), p.x, p.y, side * 0.55f);
    leaves.push_back(leaf);
    if (i % 6 == 3) olives.push_back(Circle(p.x + 2, p.y - side * 6, 3.6f));
  }
  const Shape all_leaves = Union(leaves);
  const Shape all_olives = Union(olives);
  DropShadow(img, Union(Union(stem, all_leaves), all_olives), 0, 1.5f, 2, WithAlpha(kBlack, 0.4f));
  Fill(img, stem, Solid(Rgb(0x5A4126)));
  Fill(img, Grow(all_leaves, 0.8f), Solid(kOliveDark));
  Fill(img, all_leaves, Vertical(8, 40, kOliveLight, kOlive));
  Fill(img, Grow(all_olives, 0.8f), Solid(kInk));
  Fill(img, all_olives, Vertical(8, 40, Rgb(0x6B5A7A), Rgb(0x3A2C48)));
  return img;
}

// The top band: a wide marble strip with a gold line at its foot.
Image TopBand() {
  Image img(520, 52);
  const Shape outer = RoundRect(3, 0, 517, 46, 14);
  DropShadow(img, outer, 0, 2.5f, 3, WithAlpha(kBlack, 0.45f));
  const Shape face = DrawMarblePanel(img, outer, 4.0f, 47);
  Fill(img, Rect(face.bounds.x0 + 10, 38, face.bounds.x1 - 10, 40), GoldPaint(38, 40));
  return img;
}

void Add(std::vector<Asset>* out, const std::string& name, int w, int h, std::string note,
         std::function<Image()> draw) {
  AddAsset(out, "images\\hud\\" + name + ".png", w, h, std::move(note), std::move(draw));
}

}  // namespace

void AddPauseAssets(std::vector<Asset>* out) {
  Add(out, "level_menu_panel", 164, 84, "level HUD: the plaque of the menu and help buttons",
      [] { return Plaque(164, 84, 18, 51); });
  Add(out, "level_menu_olives", 180, 44, "level HUD: the olive branch under the menu buttons",
      OliveBranch);
  Add(out, "level_view_panel", 92, 92, "level HUD: the plaque of the view button",
      [] { return Plaque(92, 92, 20, 52); });
  Add(out, "level_up_band", 520, 52, "level HUD: the top band behind the level's caption", TopBand);
}

}  // namespace artgen
