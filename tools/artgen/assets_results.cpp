// The end of a level: the results scroll with its four row slots, the rows' icons (gold collected,
// score, time left, chests, total), the covers that turn the scroll into its bonus and untimed
// variants, and the white sparkles where a row lands (tinted and scaled by the data).
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kScrollW = 480, kScrollH = 440;
constexpr int kIcon = 48;
// The four row slots of the scroll: their top edges; each is 62 px tall.
constexpr float kRowTop[4] = {96, 164, 232, 316};

Paint Paper(float y0, float y1) { return Vertical(y0, y1, Rgb(0xF8EDCF), Rgb(0xEAD7A8)); }

// A rolled end of the scroll across its width at y.
void Roll(Image& img, float y) {
  const Shape roll = RoundRect(8, y - 16, kScrollW - 8, y + 16, 16);
  DropShadow(img, roll, 0, 3, 3, WithAlpha(kBlack, 0.4f));
  Fill(img, Grow(roll, 1.5f), Solid(kInk));
  Fill(img, roll, Vertical(y - 16, y + 16, Rgb(0xF3E1B4), Rgb(0xB8955A)));
  Bevel(img, roll, 3.0f, kWhite, kInk, 0.4f);
  for (float x : {8.0f, float(kScrollW - 8)}) {
    const Shape knob = Circle(x, y, 14);
    Fill(img, Grow(knob, 1.5f), Solid(kInk));
    Fill(img, knob, GoldPaint(y - 14, y + 14));
    Bevel(img, knob, 2.5f, kWhite, kInk, 0.5f);
  }
}

// A row slot from x0 to x1: a sunken band with a round seat for the icon at its left.
void RowSlot(Image& img, float x0, float x1, float top, bool total) {
  const Shape band = RoundRect(x0, top, x1, top + 56, 12);
  Fill(img, band, Solid(total ? WithAlpha(kGoldLight, 0.45f) : WithAlpha(Rgb(0xD9C08A), 0.45f)));
  Bevel(img, band, 3.0f, kWhite, kInk, 0.25f, true);
  const Shape seat = Circle(x0 + 38, top + 28, 25);
  Fill(img, seat, Solid(WithAlpha(kInk, 0.15f)));
  Bevel(img, seat, 2.0f, kWhite, kInk, 0.3f, true);
}

Image Scroll() {
  Image img(kScrollW, kScrollH);
  const Shape sheet = Rect(24, 24, kScrollW - 24, kScrollH - 24);
  DropShadow(img, sheet, 0, 4, 6, WithAlpha(kBlack, 0.45f));
  Fill(img, Grow(sheet, 1.5f), Solid(kInk));
  Fill(img, sheet, Paper(24, kScrollH - 24));
  // A gold line under the title.
  Fill(img, Rect(60, 86, kScrollW - 60, 88), Solid(WithAlpha(kGold, 0.9f)));
  for (int i = 0; i < 4; ++i) RowSlot(img, 46, kScrollW - 46, kRowTop[i], i == 3);
  // The line above the total.
  Fill(img, Rect(60, kRowTop[3] - 10, kScrollW - 60, kRowTop[3] - 7), Solid(WithAlpha(kInk, 0.5f)));
  Roll(img, 24);
  Roll(img, kScrollH - 24);
  return img;
}

// Paper laid over the third slot, for a level without time: a plain sheet with a gold line
// where the time row was (the cover's left edge lies at x 40 of the scroll).
Image NoTimeCover() {
  Image img(400, 64);
  Fill(img, Rect(0, 0, 400, 64), Paper(228, 292));
  Fill(img, Rect(60, 31, 340, 33), Solid(WithAlpha(kGold, 0.8f)));
  for (float x : {60.0f, 340.0f}) Fill(img, Circle(x, 32, 4), GoldPaint(28, 36));
  return img;
}

// A gold band over the third slot, for the chests of a bonus level: it hides the time's label.
Image BonusCover() {
  Image img(400, 64);
  const Shape band = RoundRect(6, 4, 394, 60, 12);
  Fill(img, Grow(band, 1.5f), Solid(kInk));
  Fill(img, band, Vertical(4, 60, Lighten(kGoldLight, 0.3f), kGold));
  Bevel(img, band, 3.0f, kWhite, kGoldDark, 0.4f);
  const Shape seat = Circle(44, 32, 25);
  Fill(img, seat, Solid(WithAlpha(kInk, 0.15f)));
  Bevel(img, seat, 2.0f, kWhite, kInk, 0.3f, true);
  return img;
}

Image Coins() {
  Image img(kIcon, kIcon);
  for (int i = 0; i < 3; ++i) {
    const float y = 34 - i * 8.0f;
    const Shape coin = Ellipse(24, y, 16, 7);
    Fill(img, Grow(coin, 1.2f), Solid(kInk));
    Fill(img, coin, GoldPaint(y - 7, y + 7, 0.1f));
    Bevel(img, coin, 2.0f, kWhite, kGoldDark, 0.5f);
  }
  return img;
}

Image StarIcon() {
  Image img(kIcon, kIcon);
  const Shape star = Star(24, 25, 5, 20, 9, -float(M_PI) / 2);
  DropShadow(img, star, 0, 2, 2, WithAlpha(kBlack, 0.4f));
  Fill(img, Grow(star, 1.5f), Solid(kInk));
  Fill(img, star, GoldPaint(5, 45, 0.15f));
  Bevel(img, star, 2.5f, kWhite, kGoldDark, 0.5f);
  return img;
}

Image Hourglass() {
  Image img(kIcon, kIcon);
  const Shape glass = Union(Polygon({{12, 8}, {36, 8}, {26, 24}, {36, 40}, {12, 40}, {22, 24}}),
                            Rect(10, 5, 38, 9));
  Fill(img, Grow(glass, 1.5f), Solid(kInk));
  Fill(img, glass, Solid(Rgb(0xCFE8F0)));
  Fill(img, Polygon({{15, 40}, {33, 40}, {24, 30}}), Solid(kSand));
  Fill(img, Union(Rect(9, 4, 39, 9), Rect(9, 39, 39, 44)), GoldPaint(4, 44));
  return img;
}

Image Chest() {
  Image img(kIcon, kIcon);
  const Shape box = RoundRect(6, 18, 42, 42, 4);
  const Shape lid = RoundRect(6, 8, 42, 22, 8);
  Fill(img, Grow(Union(box, lid), 1.5f), Solid(kInk));
  Fill(img, box, Vertical(18, 42, Rgb(0xA0643A), Rgb(0x6A3E22)));
  Fill(img, lid, Vertical(8, 22, Rgb(0xB8784A), Rgb(0x8A5230)));
  Fill(img, Union(Rect(21, 14, 27, 30), Rect(6, 20, 42, 23)), GoldPaint(14, 30));
  return img;
}

// A money bag, the sum of the rows.
Image Bag() {
  Image img(kIcon, kIcon);
  const Shape bag =
      Union(Ellipse(24, 30, 17, 14), Polygon({{16, 10}, {32, 10}, {28, 20}, {20, 20}}));
  Fill(img, Grow(bag, 1.5f), Solid(kInk));
  Fill(img, bag, Radial({20, 24}, 24, {{0, Lighten(kSand, 0.2f)}, {1, kSandDark}}));
  Fill(img, Rect(17, 18, 31, 22), GoldPaint(18, 22));
  const Shape coin = Circle(24, 32, 6);
  Fill(img, coin, GoldPaint(26, 38, 0.1f));
  Bevel(img, coin, 1.5f, kWhite, kGoldDark, 0.5f);
  return img;
}

// A soft white burst with rays: the flash where a row lands (tinted and scaled by the data).
Image Burst(int size, int rays) {
  Image img(size, size);
  const float c = size / 2.0f;
  Fill(img, Circle(c, c, c - 2),
       Radial({c, c}, c - 2,
              {{0, WithAlpha(kWhite, 0.9f)},
               {0.4f, WithAlpha(kWhite, 0.35f)},
               {1, WithAlpha(kWhite, 0.0f)}}));
  Fill(img, Star(c, c, rays, c - 4, c * 0.2f, 0), Solid(WithAlpha(kWhite, 0.55f)));
  return img;
}

}  // namespace

void AddResultsAssets(std::vector<Asset>* out) {
  const auto add = [out](std::string name, int w, int h, std::string note,
                         std::function<Image()> draw) {
    AddAsset(out, "images\\results\\" + name + ".png", w, h, std::move(note), std::move(draw));
  };
  add("scroll", kScrollW, kScrollH,
      "results scroll; row slots at y 96, 164, 232 and the total at 316 (56 px tall), icon seats "
      "centred at x 84",
      Scroll);
  add("cover_notime", 400, 64, "paper over the third slot of an untimed level (its time row)",
      NoTimeCover);
  add("cover_bonus", 400, 64,
      "gold band over the third slot of a bonus level (the chests), its seat at x 44", BonusCover);
  add("icon_gold", kIcon, kIcon, "row icon: the gold collected (a stack of coins)", Coins);
  add("icon_score", kIcon, kIcon, "row icon: the gold for the score (a star)", StarIcon);
  add("icon_time", kIcon, kIcon, "row icon: the gold for the time left (an hourglass)", Hourglass);
  add("icon_chests", kIcon, kIcon, "row icon: the chests of a bonus level", Chest);
  add("icon_total", kIcon, kIcon, "row icon: the total (a money bag)", Bag);
  add("burst", 96, 96, "a row landing: white burst (tinted and scaled by the data)",
      [] { return Burst(96, 8); });
  add("burst_total", 160, 160, "the total landing: a larger white burst",
      [] { return Burst(160, 12); });
}

}  // namespace artgen
