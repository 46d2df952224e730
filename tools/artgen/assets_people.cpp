// The townspeople of the city map: for each look one sheet of three rows of four frames (walk,
// stand, work), the figure facing right and standing on the bottom edge of its 32 x 40 cell, so
// that the data flips it for the left; the three ground shadows and the builders' tool pile.
//
// The rule that is easy to break: a frame only moves limbs and bobs the body by a pixel, the feet
// stay on the cell's bottom edge, so that a walk cycle does not make the figure jump.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kCellW = 32, kCellH = 40, kFrames = 4, kRows = 3;
constexpr float kPi = 3.14159265f;

const Color kSkin = Rgb(0xE2B48A);
const Color kSkinShade = Rgb(0xB98660);

enum class Kind { kMan, kWoman, kOld, kSheep, kHorse };

struct Look {
  const char* type;
  Kind kind;
  Color cloth, hair;
};

const Look kLooks[] = {
    {"man_m_1", Kind::kMan, Rgb(0x3E78B2), Rgb(0x3B2412)},
    {"man_m_2", Kind::kMan, kTerracotta, Rgb(0x6A4020)},
    {"man_w_1", Kind::kWoman, kOlive, Rgb(0x2B1A0E)},
    {"man_w_2", Kind::kWoman, kGold, Rgb(0x8A5A2A)},
    {"man_old_1", Kind::kOld, Rgb(0x8C8478), Rgb(0xE8E4DC)},
    {"sheep_m_1", Kind::kSheep, Rgb(0xF4F0E6), Rgb(0x3B3430)},
    {"horse_m_1", Kind::kHorse, Rgb(0x8A5A32), Rgb(0x3B2412)},
    {"horse_m_2", Kind::kHorse, Rgb(0xC8B49A), Rgb(0x6A4020)},
};

// A part with a dark outline.
void Part(Image& img, const Shape& s, const Color& fill) {
  Fill(img, Grow(s, 0.9f), Solid(kInk));
  Fill(img, s, Solid(fill));
}

// Limb swing and body bob of a frame: walk swings the legs, work the arms, stand breathes.
struct Pose {
  float legSwing = 0, armSwing = 0, bob = 0, reach = 0;
};

Pose PoseOf(int row, int frame) {
  const float phase = frame * kPi / 2;
  Pose p;
  if (row == 0) {
    p.legSwing = 4.0f * std::sin(phase);
    p.armSwing = -3.0f * std::sin(phase);
    p.bob = (frame % 2 == 0) ? 0.0f : -1.0f;
  } else if (row == 1) {
    p.bob = (frame >= 2) ? -0.6f : 0.0f;
  } else {
    p.reach = 3.0f + 3.0f * std::sin(phase);
    p.bob = (frame % 2 == 0) ? 0.0f : 0.8f;
  }
  return p;
}

void Person(Image& img, float ox, const Look& look, const Pose& p) {
  const float mid = ox + kCellW / 2.0f, foot = kCellH - 1.5f;
  const float hip = foot - 12, shoulder = hip - 11 + p.bob, head = shoulder - 5.5f;
  const Color legs = Darken(look.cloth, 0.45f);
  // Far limbs first, then the body, then the near ones.
  Part(img, Capsule({mid, hip}, {mid - p.legSwing, foot - 1}, 1.6f), legs);
  Part(img, Capsule({mid - 1, shoulder + 1}, {mid - 1 - p.armSwing, hip - 1}, 1.4f), kSkinShade);
  if (look.kind == Kind::kWoman) {
    Part(img,
         Polygon({{mid - 3.5f, shoulder},
                  {mid + 3.5f, shoulder},
                  {mid + 6, foot - 2},
                  {mid - 6, foot - 2}}),
         look.cloth);
  } else {
    Part(img, Capsule({mid + 0.5f, hip}, {mid + p.legSwing, foot - 1}, 1.6f), legs);
    Part(
        img,
        Polygon({{mid - 4, shoulder}, {mid + 4, shoulder}, {mid + 5, hip + 3}, {mid - 5, hip + 3}}),
        look.cloth);
  }
  Fill(img, Rect(mid - 4.5f, hip - 1, mid + 4.5f, hip + 0.6f), Solid(Darken(look.cloth, 0.3f)));
  const Point hand{mid + 2 + p.armSwing + p.reach, hip - 1 - p.reach * 0.8f};
  Part(img, Capsule({mid + 1, shoulder + 1}, hand, 1.4f), kSkin);
  if (look.kind == Kind::kOld)
    Part(img, Capsule({hand.x + 1, hand.y - 2}, {hand.x + 2.5f, foot}, 0.8f), Rgb(0x7A4E2A));
  if (p.reach > 0 && look.kind != Kind::kOld)
    Part(img, Capsule({hand.x, hand.y}, {hand.x + 3, hand.y - 4}, 0.9f), kStoneDark);
  Part(img, Circle(mid + 0.5f, head, 4.2f), kSkin);
  // Hair on the back of the head, a beard for the old, the eye to the front.
  Fill(img, Intersect(Circle(mid + 0.5f, head, 4.4f), Rect(mid - 5, head - 5, mid + 5, head - 1)),
       Solid(look.hair));
  Fill(img, Intersect(Circle(mid + 0.5f, head, 4.4f), Rect(mid - 5, head - 5, mid - 1, head + 3)),
       Solid(look.hair));
  if (look.kind == Kind::kWoman)
    Fill(img, Capsule({mid - 3, head}, {mid - 4, head + 6}, 1.8f), Solid(look.hair));
  if (look.kind == Kind::kOld)
    Fill(img, Ellipse(mid + 2.5f, head + 3.5f, 2.4f, 2.6f), Solid(look.hair));
  Fill(img, Circle(mid + 3, head - 0.5f, 0.7f), Solid(kInkDeep));
}

void Animal(Image& img, float ox, const Look& look, const Pose& p) {
  const bool horse = look.kind == Kind::kHorse;
  const float mid = ox + kCellW / 2.0f, foot = kCellH - 1.5f;
  const float bodyY = foot - (horse ? 13.0f : 8.0f) + p.bob, half = horse ? 10.0f : 8.0f;
  const Color legs = horse ? Darken(look.cloth, 0.35f) : look.hair;
  for (int i = 0; i < 2; ++i) {
    const float x = mid + (i == 0 ? -half + 3 : half - 3);
    const float swing = (i == 0 ? 1.0f : -1.0f) * p.legSwing * 0.7f;
    Part(img, Capsule({x, bodyY}, {x + swing, foot - 1}, horse ? 1.5f : 1.2f), legs);
    Part(img, Capsule({x + 2, bodyY}, {x + 2 - swing, foot - 1}, horse ? 1.5f : 1.2f), legs);
  }
  if (horse) {
    Part(img, Ellipse(mid, bodyY, half, 5.0f), look.cloth);
    const float headY = bodyY - 8 + p.reach * 1.2f;
    Part(img, Capsule({mid + half - 3, bodyY - 2}, {mid + half + 1, headY}, 2.6f), look.cloth);
    Part(img, Capsule({mid + half + 1, headY}, {mid + half + 5, headY + 2}, 2.2f), look.cloth);
    Fill(img, Capsule({mid + half - 2, bodyY - 4}, {mid + half, headY - 1}, 1.0f),
         Solid(look.hair));
    Fill(img, Capsule({mid - half, bodyY - 2}, {mid - half - 3, bodyY + 6}, 1.1f),
         Solid(look.hair));
    Fill(img, Circle(mid + half + 2.5f, headY - 0.5f, 0.6f), Solid(kInkDeep));
  } else {
    Shape wool = Ellipse(mid, bodyY, half, 5.5f);
    for (int i = 0; i < 5; ++i)
      wool = Union(wool, Circle(mid - half + 2 + i * 3.5f, bodyY - 4 + (i % 2), 2.6f));
    Part(img, wool, look.cloth);
    const float headY = bodyY - 2 + p.reach * 0.8f;
    Part(img, Ellipse(mid + half + 1.5f, headY, 3.2f, 2.4f), look.hair);
    Fill(img, Circle(mid + half + 2.5f, headY - 0.8f, 0.6f), Solid(kWhite));
  }
}

Image Sheet(const Look& look) {
  Image img(kCellW * kFrames, kCellH * kRows);
  for (int row = 0; row < kRows; ++row) {
    for (int frame = 0; frame < kFrames; ++frame) {
      Image cell(kCellW * kFrames, kCellH);
      const Pose p = PoseOf(row, frame);
      const float ox = static_cast<float>(frame * kCellW);
      if (look.kind == Kind::kSheep || look.kind == Kind::kHorse)
        Animal(cell, ox, look, p);
      else
        Person(cell, ox, look, p);
      for (int y = 0; y < kCellH; ++y)
        for (int x = frame * kCellW; x < (frame + 1) * kCellW; ++x) {
          const Color c = cell.At(x, y);
          if (c.a > 0) img.Blend(x, row * kCellH + y, c, 1.0f);
        }
    }
  }
  return img;
}

Image GroundShadow(int w, int h) {
  Image img(w, h);
  SoftFill(img, Ellipse(w / 2.0f, h / 2.0f, w / 2.0f - 2, h / 2.0f - 1.5f),
           Solid(WithAlpha(kBlack, 0.4f)), 1.5f);
  return img;
}

Image ToolPile() {
  Image img(28, 16);
  Part(img, Rotate(Rect(3, 9, 24, 12), 14, 10, -0.12f), Rgb(0xB07A44));
  Part(img, Rotate(Rect(5, 5, 25, 8), 15, 6, 0.1f), Rgb(0xC89058));
  Part(img, Capsule({6, 14}, {14, 4}, 1.0f), Rgb(0x7A4E2A));
  Part(img, RoundRect(11, 2, 18, 6, 1), kStoneDark);
  return img;
}

// Twelve 24 x 24 bubbles side by side, each standing on its point: five good (a star of 5 to 9
// points on green), five bad (a mark on terracotta, leaning a little differently each), two for a
// building the town misses (a broken column on stone).
Image Icons() {
  Image img(24 * 12, 24);
  for (int i = 0; i < 12; ++i) {
    const float cx = i * 24 + 12.0f, cy = 10.5f;
    const Color back = i < 5 ? kOlive : (i < 10 ? kTerracotta : kStoneDark);
    const Shape bubble =
        Union(Circle(cx, cy, 9.5f), Polygon({{cx - 4, cy + 7}, {cx + 4, cy + 7}, {cx, cy + 13}}));
    Part(img, bubble, back);
    Bevel(img, bubble, 1.4f, WithAlpha(kWhite, 0.7f), WithAlpha(kInk, 0.5f), 0.3f);
    if (i < 5) {
      Fill(img, Star(cx, cy, 5 + i, 6.5f, 3.0f, -1.5708f), Solid(kCream));
    } else if (i < 10) {
      const float lean = (i - 7) * 0.12f;
      Fill(img, Rotate(RoundRect(cx - 1.6f, cy - 6.5f, cx + 1.6f, cy + 2, 1.2f), cx, cy, lean),
           Solid(kCream));
      Fill(img, Circle(cx + lean * 6, cy + 5, 1.8f), Solid(kCream));
    } else {
      Fill(img, Rect(cx - 3, cy - 5, cx + 3, cy + 6), Solid(kMarble));
      Erase(img, Polygon({{cx - 4, cy - 1 + (i - 10) * 2}, {cx + 4, cy - 3}, {cx + 4, cy}}));
      Fill(img, Rect(cx - 5, cy + 5, cx + 5, cy + 7), Solid(kMarbleShade));
    }
  }
  return img;
}

}  // namespace

void AddPeopleAssets(std::vector<Asset>* out) {
  for (const Look& look : kLooks) {
    Asset a;
    a.file = std::string("images\\map\\people\\") + look.type + ".png";
    a.width = kCellW * kFrames;
    a.height = kCellH * kRows;
    a.note = std::string("townsperson ") + look.type +
             ": rows walk, stand, work of four 32 x 40 frames, facing right, feet on the bottom "
             "edge";
    a.draw = [look] { return Sheet(look); };
    out->push_back(std::move(a));
  }
  const struct {
    const char* name;
    int w, h;
  } shadows[] = {{"shadow_man", 20, 8}, {"shadow_sheep", 26, 8}, {"shadow_horse", 32, 10}};
  for (const auto& s : shadows) {
    Asset a;
    a.file = std::string("images\\map\\people\\") + s.name + ".png";
    a.width = s.w;
    a.height = s.h;
    a.note = "a townsperson's ground shadow, centred under the feet";
    const int w = s.w, h = s.h;
    a.draw = [w, h] { return GroundShadow(w, h); };
    out->push_back(std::move(a));
  }
  Asset icons;
  icons.file = "images\\map\\people\\icons.png";
  icons.width = 24 * 12;
  icons.height = 24;
  icons.note = "status icons over a townsperson: 5 good, 5 bad, 2 for a missing building, 24 x 24";
  icons.draw = Icons;
  out->push_back(std::move(icons));
  Asset tools;
  tools.file = "images\\map\\people\\tools.png";
  tools.width = 28;
  tools.height = 16;
  tools.note = "planks and a hammer a builder leaves on the ground";
  tools.draw = ToolPile;
  out->push_back(std::move(tools));
}

}  // namespace artgen
