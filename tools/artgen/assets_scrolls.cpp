// The scrolls of the credits and the build information: a sheet between two wooden rollers with
// gold caps, dark (light text goes on it) or light (dark text), and the credits' emblem, a gold
// disc with a laurel ring and a star. All on a transparent ground.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kScrollW = 600, kScrollH = 580;
constexpr float kRollerH = 34;

// A roller across the sheet's top or bottom edge, its ends capped in gold.
void DrawRoller(Image& img, float cy) {
  const Shape rod = RoundRect(18, cy - kRollerH / 2, kScrollW - 18, cy + kRollerH / 2, 14);
  DropShadow(img, rod, 0, 3, 3, WithAlpha(kBlack, 0.45f));
  Fill(img, rod, Solid(kInk));
  const Shape wood = Grow(rod, -1.5f);
  Fill(img, wood, Vertical(wood.bounds.y0, wood.bounds.y1, Rgb(0xA0683A), Rgb(0x5A3418)));
  Bevel(img, wood, 3.0f, kWhite, kInk, 0.35f);
  for (float x : {4.0f, float(kScrollW - 34)}) {
    const Shape cap = RoundRect(x, cy - kRollerH / 2 - 5, x + 30, cy + kRollerH / 2 + 5, 8);
    Fill(img, cap, Solid(kInk));
    const Shape gold = Grow(cap, -1.5f);
    Fill(img, gold, GoldPaint(gold.bounds.y0, gold.bounds.y1, 0.05f));
    Bevel(img, gold, 2.0f, kWhite, kInk, 0.5f);
  }
}

Image Scroll(bool dark) {
  Image img(kScrollW, kScrollH);
  const float top = kRollerH / 2 + 6, bottom = kScrollH - kRollerH / 2 - 6;
  const Shape sheet = Rect(40, top, kScrollW - 40, bottom);
  DropShadow(img, sheet, 0, 4, 6, WithAlpha(kBlack, 0.5f));
  Fill(img, sheet, Solid(kInk));
  const Shape paper = Grow(sheet, -2.0f);
  const Color base = dark ? Rgb(0x3A2A1C) : kParchment;
  const Color shade = dark ? Rgb(0x24180E) : kSandDark;
  Fill(img, paper, [&](float x, float y) {
    const float n = Fbm(x * 0.02f, y * 0.02f, dark ? 41u : 43u, 4);
    const float edge = std::min(x - paper.bounds.x0, paper.bounds.x1 - x) / 60.0f;
    return Mix(shade, base, std::min(1.0f, 0.55f + 0.35f * n + 0.25f * std::min(edge, 1.0f)));
  });
  // A thin gold rule round the writing.
  Stroke(img, Rect(58, top + 22, kScrollW - 58, bottom - 22), 1.2f,
         Solid(WithAlpha(kGold, dark ? 0.8f : 0.6f)));
  DrawRoller(img, kRollerH / 2 + 2);
  DrawRoller(img, kScrollH - kRollerH / 2 - 2);
  return img;
}

Image Emblem() {
  Image img(96, 96);
  const Shape disc = Circle(48, 48, 44);
  DropShadow(img, disc, 0, 2, 3, WithAlpha(kBlack, 0.5f));
  Fill(img, disc, Solid(kInk));
  const Shape gold = Grow(disc, -2);
  Fill(img, gold, GoldPaint(gold.bounds.y0, gold.bounds.y1));
  Bevel(img, gold, 3.0f, kWhite, kInk, 0.5f);
  const Shape face = Circle(48, 48, 32);
  Fill(img, face, Vertical(16, 80, kTerracotta, kTerracottaDark));
  Bevel(img, face, 3.0f, kWhite, kInk, 0.35f, true);
  // Laurel leaves round the face, and a star in its middle.
  for (int i = 0; i < 16; ++i) {
    const float a = i * 6.2831853f / 16;
    const float cx = 48 + std::cos(a) * 38, cy = 48 + std::sin(a) * 38;
    Fill(img, Rotate(Ellipse(cx, cy, 5, 2.2f), cx, cy, a + 1.2f), Solid(kOliveDark));
  }
  const Shape star = Star(48, 48, 5, 20, 8.5f, -1.5707963f);
  Fill(img, Grow(star, 1.2f), Solid(kInk));
  Fill(img, star, GoldPaint(28, 68, 0.2f));
  return img;
}

void Add(std::vector<Asset>* out, const std::string& name, int w, int h, std::string note,
         std::function<Image()> draw) {
  AddAsset(out, "images\\gui\\" + name + ".png", w, h, std::move(note), std::move(draw), true);
}

}  // namespace

void AddScrollAssets(std::vector<Asset>* out) {
  Add(out, "scroll_dark", kScrollW, kScrollH,
      "dark scroll (the credits): sheet on x 42..558, rollers across y 0..40 and 540..580",
      [] { return Scroll(true); });
  Add(out, "scroll_light", kScrollW, kScrollH,
      "light scroll (the build information): sheet on x 42..558, rollers across y 0..40 and "
      "540..580",
      [] { return Scroll(false); });
  Add(out, "scroll_emblem", 96, 96, "the credits' emblem: a gold disc with laurel and a star",
      Emblem);
}

}  // namespace artgen
