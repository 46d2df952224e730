// The level's goals: the task slot's marble plaque with its hover rim, completed back and tick,
// the gold progress bar, a round badge per task type (a chip badge per skin, a hero badge per
// hero), the small prize icons, and the level-start scroll in its three variants with their logos.
//
// The plaque stands at the screen's left edge with its right part showing (x 95 on, the closed
// slot): the task's text in two lines at the top, under it the bar's groove and the badge by the
// field. Its left part (the prize's place, behind a divider) shows once the slot is opened. Keep
// in step with engine/g_int_task.lua, which places the nodes on this plaque.
#include <cmath>
#include <cstdint>
#include <string>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kSlotW = 240, kSlotH = 100;
// The closed slot's part (the prize's part lies left of it), and the bar's groove.
constexpr float kShownX = 95;
constexpr float kBarX0 = 101, kBarX1 = 185, kBarY0 = 65, kBarY1 = 75;
constexpr int kBadge = 40;
constexpr int kPrize = 26;
constexpr int kScrollW = 560, kScrollH = 400;

// The chip pictures' colours by skin, as the chips draw them.
constexpr std::uint32_t kSkinColours[8] = {0xCC2A3E, 0x2652C4, 0x3E9F45, 0xF8DA3C,
                                           0x9C48C8, 0xEA6C16, 0x3CCEDC, 0xDDE3EA};
// The heroes in their index order, with a colour each.
struct HeroLook {
  const char* name;
  std::uint32_t colour;
};
constexpr HeroLook kHeroes[8] = {
    {"zeus", 0x2E5FA8},     {"perseus", 0x8A3623}, {"apollo", 0xD49A1E},  {"poseidon", 0x1D7A86},
    {"heracles", 0x6F4A2A}, {"boreas", 0x7FA6C8},  {"artemis", 0x4A7A38}, {"athena", 0x7D6A9A}};

Image SlotPanel() {
  Image img(kSlotW, kSlotH);
  const Shape outer = RoundRect(3, 2, kSlotW - 3.0f, kSlotH - 7.0f, 12);
  DropShadow(img, outer, 0, 2.5f, 3, WithAlpha(kBlack, 0.45f));
  DrawMarblePanel(img, outer, 4.0f, 41);
  // The prize's part, set off by an engraved line.
  Fill(img, RoundRect(kShownX - 4, 14, kShownX - 2.5f, kSlotH - 19.0f, 0.75f),
       Solid(WithAlpha(kInk, 0.3f)));
  Fill(img, RoundRect(kShownX - 2.5f, 14, kShownX - 1, kSlotH - 19.0f, 0.75f),
       Solid(WithAlpha(kWhite, 0.45f)));
  // The bar's groove under the text, ending by the badge.
  Fill(img, RoundRect(kBarX0 - 1, kBarY0 - 1, kBarX1 + 1, kBarY1 + 1, 4),
       Solid(WithAlpha(kInk, 0.35f)));
  return img;
}

// A bright rim: laid over the plaque while the pointer rests on it.
Image SlotCover() {
  Image img(kSlotW, kSlotH);
  const Shape rim = Outline(RoundRect(4, 3, kSlotW - 4.0f, kSlotH - 8.0f, 12), 3.0f);
  Glow(img, rim, 4.0f, WithAlpha(kGoldLight, 0.8f));
  Fill(img, rim, Solid(kGoldLight));
  return img;
}

// A green wash over a finished task's plaque.
Image SlotCompleted() {
  Image img(kSlotW, kSlotH);
  const Shape inner = RoundRect(8, 7, kSlotW - 8.0f, kSlotH - 12.0f, 9);
  Fill(img, inner,
       Vertical(7, kSlotH - 12.0f, WithAlpha(kOliveLight, 0.55f), WithAlpha(kOlive, 0.55f)));
  return img;
}

Image CompletedTick() {
  Image img(32, 32);
  const Shape disc = Circle(16, 16, 13);
  DropShadow(img, disc, 0, 1.5f, 2, WithAlpha(kBlack, 0.4f));
  Fill(img, disc, Vertical(3, 29, kOliveLight, kOliveDark));
  Stroke(img, disc, 1.2f, Solid(kInk));
  Fill(img, Polyline({{9, 16}, {14, 21}, {23, 10}}, 2.4f), Solid(kCream));
  return img;
}

constexpr int kBarW = static_cast<int>(kBarX1 - kBarX0), kBarH = static_cast<int>(kBarY1 - kBarY0);

Image ProgressBar() {
  Image img(kBarW, kBarH);
  const Shape bar = RoundRect(0, 0, kBarW, kBarH, 4);
  Fill(img, bar, Vertical(0, kBarH, kGoldLight, kGoldDark));
  Stroke(img, bar, 0.8f, Solid(WithAlpha(kInk, 0.6f)));
  return img;
}

// A round badge of `size` with a gold rim and a face of the colour; answers the face.
Shape Badge(Image& img, float size, const Color& face) {
  const float c = size / 2.0f;
  const Shape body = Circle(c, c, c - 2.0f);
  DropShadow(img, body, 0, 1.5f, 2, WithAlpha(kBlack, 0.4f));
  Fill(img, body, Solid(kInk));
  const Shape gold = Grow(body, -1.0f);
  Fill(img, gold, GoldPaint(gold.bounds.y0, gold.bounds.y1));
  const Shape inner = Grow(body, -3.5f);
  Fill(img, inner,
       Vertical(inner.bounds.y0, inner.bounds.y1, Lighten(face, 0.2f), Darken(face, 0.15f)));
  return inner;
}

void Mark(Image& img, const Shape& s, const Color& c) {
  Fill(img, Grow(s, 1.2f), Solid(kInk));
  Fill(img, s, Solid(c));
}

Shape CoinShape(float c, float r) { return Circle(c, c, r); }

Image TypeBadge(const std::string& kind) {
  Image img(kBadge, kBadge);
  const float c = kBadge / 2.0f;
  if (kind == "score") {
    Badge(img, kBadge, kSeaDeep);
    Mark(img, Star(c, c + 0.5f, 5, 12, 5, -1.5708f), kGoldLight);
  } else if (kind == "gold") {
    Badge(img, kBadge, kTerracottaDark);
    Mark(img, CoinShape(c, 10), kGold);
    Fill(img, Outline(Circle(c, c, 6.5f), 1.2f), Solid(kGoldDark));
  } else if (kind == "coin") {
    Badge(img, kBadge, kOliveDark);
    Mark(img, CoinShape(c, 10), kMarbleShade);
    Fill(img, Rect(c - 3, c - 3, c + 3, c + 3), Solid(kStoneDark));
  } else if (kind == "phoenix") {
    Badge(img, kBadge, kTerracotta);
    Mark(img,
         SmoothUnion(Ellipse(c, c + 3, 6, 9), Polygon({{c - 4, c}, {c, c - 13}, {c + 4, c}}), 2),
         Rgb(0xF6A23A));
  } else if (kind == "tile") {
    Badge(img, kBadge, kStoneDark);
    Mark(img, FlatHexagon(c, c, 24), kStone);
  } else if (kind == "gem") {
    Badge(img, kBadge, kSeaDeep);
    Mark(img, RegularPolygon(c, c, 11, 4, 0), kSeaLight);
  }
  return img;
}

Image ChipBadge(int skin) {
  Image img(kBadge, kBadge);
  const float c = kBadge / 2.0f;
  Badge(img, kBadge, kMarbleShade);
  const Shape hex = FlatHexagon(c, c, 26);
  Mark(img, hex, Rgb(kSkinColours[skin]));
  Bevel(img, hex, 2.0f, kWhite, kInk, 0.3f, false);
  return img;
}

Image HeroBadge(const ArtFonts& fonts, int hero) {
  Image img(kBadge, kBadge);
  const float c = kBadge / 2.0f;
  Badge(img, kBadge, Rgb(kHeroes[hero].colour));
  const char initial[2] = {static_cast<char>(kHeroes[hero].name[0] - 'a' + 'A'), 0};
  Mark(img, fonts.serif_bold.Centred(initial, 22, c, c + 0.5f, 0, 6), kCream);
  return img;
}

Image PrizeIcon(const std::string& kind) {
  Image img(kPrize, kPrize);
  const float c = kPrize / 2.0f;
  if (kind == "score") {
    Mark(img, Star(c, c + 0.5f, 5, 11, 4.5f, -1.5708f), kGoldLight);
  } else if (kind == "gold") {
    Mark(img, Circle(c, c, 10), kGold);
    Fill(img, Outline(Circle(c, c, 6.5f), 1.0f), Solid(kGoldDark));
  } else if (kind == "phoenix") {
    Mark(img,
         SmoothUnion(Ellipse(c, c + 3, 5, 8), Polygon({{c - 3, c}, {c, c - 11}, {c + 3, c}}), 2),
         Rgb(0xF6A23A));
  } else if (kind == "time") {
    const Shape face = Circle(c, c, 10);
    Mark(img, face, kCream);
    Fill(img, Polyline({{c, c - 7}, {c, c}, {c + 5, c + 3}}, 1.2f), Solid(kInk));
  } else if (kind == "coin") {
    Mark(img, Circle(c, c, 10), kMarbleShade);
    Fill(img, Rect(c - 2.5f, c - 2.5f, c + 2.5f, c + 2.5f), Solid(kStoneDark));
  } else if (kind == "man") {
    Mark(img, Union(Circle(c, 7, 4), RoundRect(c - 6, 12, c + 6, 23, 4)), kSand);
  }
  return img;
}

// A parchment scroll unrolled between two wooden rods, its tint by variant.
Image Scroll(const Color& tint, std::uint32_t seed) {
  Image img(kScrollW, kScrollH);
  const Shape sheet = Rect(40, 30, kScrollW - 40.0f, kScrollH - 30.0f);
  DropShadow(img, sheet, 0, 4, 6, WithAlpha(kBlack, 0.45f));
  Fill(img, sheet, Vertical(30, kScrollH - 30.0f, Lighten(tint, 0.25f), tint));
  Fill(img, GreekKey(60, kScrollW - 60.0f, 44, 12), Solid(WithAlpha(kGoldDark, 0.7f)));
  Fill(img, GreekKey(60, kScrollW - 60.0f, kScrollH - 56.0f, 12),
       Solid(WithAlpha(kGoldDark, 0.7f)));
  for (float y : {16.0f, kScrollH - 44.0f}) {
    const Shape rod = RoundRect(20, y, kScrollW - 20.0f, y + 28, 12);
    DropShadow(img, rod, 0, 2, 3, WithAlpha(kBlack, 0.4f));
    Fill(img, rod, Vertical(y, y + 28, Rgb(0xA06A3A), Rgb(0x5A3418)));
    Stroke(img, rod, 1.2f, Solid(kInk));
  }
  (void)seed;
  return img;
}

Image Logo(const ArtFonts& fonts, const std::string& words, const Color& face) {
  Image img(240, 60);
  const Shape text = fonts.serif_bold.Centred(words, 38, 120, 31, 1.0f, 10);
  DropShadow(img, text, 0, 2, 2, WithAlpha(kBlack, 0.5f));
  Fill(img, Grow(text, 1.8f), Solid(kInkDeep));
  Fill(img, text, Vertical(8, 52, Lighten(face, 0.35f), face));
  return img;
}

}  // namespace

void AddTaskAssets(const ArtFonts& fonts, std::vector<Asset>* out) {
  const auto add = [out](std::string file, int w, int h, std::string note,
                         std::function<Image()> draw) {
    AddAsset(out, std::move(file), w, h, std::move(note), std::move(draw));
  };
  const std::string dir = "images\\hud\\tasks\\";
  add(dir + "slot.png", kSlotW, kSlotH,
      "task slot plaque (prize part to x 95, text above the bar groove 101..185, badge at the "
      "right)",
      SlotPanel);
  add(dir + "slot_cover.png", kSlotW, kSlotH, "task slot's hover rim", SlotCover);
  add(dir + "slot_completed.png", kSlotW, kSlotH, "green wash over a done task", SlotCompleted);
  add(dir + "tick.png", 32, 32, "tick of a done task", CompletedTick);
  add(dir + "progress.png", kBarW, kBarH, "task progress bar, cut from the left", ProgressBar);
  for (const char* kind : {"score", "gold", "coin", "phoenix", "tile", "gem"})
    add(dir + "icon_" + kind + ".png", kBadge, kBadge, std::string("task badge: ") + kind,
        [k = std::string(kind)] { return TypeBadge(k); });
  for (int skin = 0; skin < 8; ++skin)
    add(dir + "icon_chip_" + std::to_string(skin + 1) + ".png", kBadge, kBadge,
        "task badge: chips of skin " + std::to_string(skin), [skin] { return ChipBadge(skin); });
  for (int hero = 0; hero < 8; ++hero)
    add(dir + "icon_hero_" + std::to_string(hero + 1) + ".png", kBadge, kBadge,
        std::string("task badge: ") + kHeroes[hero].name + "'s power",
        [&fonts, hero] { return HeroBadge(fonts, hero); });
  for (const char* kind : {"score", "gold", "phoenix", "time", "coin", "man"})
    add(dir + "prize_" + kind + ".png", kPrize, kPrize, std::string("task prize: ") + kind,
        [k = std::string(kind)] { return PrizeIcon(k); });
  add(dir + "scroll_normal.png", kScrollW, kScrollH, "level-start scroll",
      [] { return Scroll(kParchment, 1); });
  add(dir + "scroll_bonus.png", kScrollW, kScrollH, "level-start scroll of a bonus level",
      [] { return Scroll(kGoldLight, 2); });
  add(dir + "scroll_crash.png", kScrollW, kScrollH, "level-start scroll of a crash level",
      [] { return Scroll(kSandDark, 3); });
  add(dir + "logo_normal.png", 240, 60, "level-start logo",
      [&fonts] { return Logo(fonts, "Level", kTerracotta); });
  add(dir + "logo_bonus.png", 240, 60, "level-start logo of a bonus level",
      [&fonts] { return Logo(fonts, "Bonus", kGold); });
  add(dir + "logo_crash.png", 240, 60, "level-start logo of a crash level",
      [&fonts] { return Logo(fonts, "Crash", kSeaDeep); });
}

}  // namespace artgen
