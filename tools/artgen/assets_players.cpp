// The player windows and the comics. The player list's large window (a marble body under a
// terracotta title band, as the dialog frame but taller), its name plates in three looks and the
// light on the chosen plate. The comics: the backdrop the panels lie on, five story panels (the
// city in ruins, the messenger of the gods, the call to rebuild, the city restored, the
// celebration), four townsfolk who step into the panels, the hero who speaks, and the sky frames
// above them. Flat shapes in the palette's colours, so that a panel reads at a glance.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

// The panel painters mix these constants with plain numbers, such as the ground line at y 210 and
// figures standing at y 285 or 290. A new panel size therefore means placing the scenery again,
// not just editing this line.
constexpr int kPanelW = 440, kPanelH = 300;
constexpr int kFigureW = 140, kFigureH = 220;

constexpr int kHugeW = 640, kHugeH = 560;
constexpr int kPlateW = 240, kPlateH = 56;

Image HugeFrame() {
  Image img(kHugeW, kHugeH);
  const Shape outer = RoundRect(6, 4, kHugeW - 6, kHugeH - 8, 18);
  DropShadow(img, outer, 0, 4, 5, WithAlpha(kBlack, 0.5f));
  const Shape marble = DrawMarblePanel(img, outer, 8.0f, 23);
  // The band is measured from the marble shape that DrawMarblePanel returns, not from the outer
  // frame. With the marble's top at y 13, as the asset's note says, the band ends at 13 + 52 = 65.
  // The note is plain text, so it has to be edited by hand if the frame moves.
  const float band_bottom = marble.bounds.y0 + 52;
  // Cutting the band out of the marble keeps the rounded top corners; a plain rectangle would
  // spill over the rim.
  const Shape band = Intersect(marble, Rect(0, 0, kHugeW, band_bottom));
  Fill(img, band,
       Vertical(marble.bounds.y0, band_bottom, Lighten(kTerracotta, 0.12f),
                Darken(kTerracotta, 0.2f)));
  Bevel(img, band, 4.0f, kWhite, kInk, 0.3f);
  // Ink goes down first, 4.5 px tall, and the 2.5 px gold rule is laid over its middle. One pixel
  // of ink stays visible above and below the gold.
  Fill(img, Intersect(marble, Rect(0, band_bottom - 1.5f, kHugeW, band_bottom + 3.0f)),
       Solid(kInk));
  Fill(img, Intersect(marble, Rect(0, band_bottom - 0.5f, kHugeW, band_bottom + 2.0f)),
       GoldPaint(band_bottom - 0.5f, band_bottom + 2.0f, 0.1f));
  const Shape body = Intersect(Grow(marble, -7), Rect(0, band_bottom + 8, kHugeW, kHugeH));
  Stroke(img, body, 1.2f, Solid(WithAlpha(kGold, 0.75f)));
  // A Greek key under the plates, above the buttons.
  Fill(img, GreekKey(40, kHugeW - 40, 350, 10), Solid(WithAlpha(kGoldDark, 0.6f)));
  return img;
}

// A name plate: parchment in a rim; 0 at rest, 1 under the mouse, 2 pressed.
Image NamePlate(int look) {
  Image img(kPlateW, kPlateH);
  const Shape plate = RoundRect(3, 3, kPlateW - 3, kPlateH - 5, 10);
  DropShadow(img, plate, 0, 2, 2, WithAlpha(kBlack, 0.4f));
  Fill(img, Grow(plate, 1.5f), Solid(kInk));
  const Color rim = look == 1 ? kGoldLight : kGold;
  Fill(img, plate, GoldPaint(plate.bounds.y0, plate.bounds.y1, look == 1 ? 0.15f : 0.0f));
  Bevel(img, plate, 2.0f, kWhite, kInk, 0.4f);
  // Shrinking by 4 px leaves that much of the gold showing as the rim, so the face has to be
  // filled after the gold and its bevel.
  const Shape face = Grow(plate, -4.0f);
  // Any look other than 1 or 2 falls through to the plain parchment at rest.
  const Color top = look == 2 ? kSandDark : (look == 1 ? kCream : kParchment);
  Fill(img, face, Vertical(face.bounds.y0, face.bounds.y1, top, Darken(top, 0.12f)));
  Stroke(img, Grow(face, -3.0f), 0.8f, Solid(WithAlpha(rim, 0.8f)));
  return img;
}

// The glow round the chosen plate.
Image PlateLight() {
  Image img(kPlateW + 24, kPlateH + 24);
  // With a plate placed 12 px in from this picture's top left corner, its body covers 15..249 by
  // 15..63. The ring's path, 9..255 by 9..69, then runs 6 px outside it on all four sides. The
  // bottom offset is 13 where the right one is 15 because the plate's body stops 5 px short of its
  // picture's bottom but 3 px short of its right edge.
  const Shape ring = Outline(RoundRect(9, 9, kPlateW + 15, kPlateH + 13, 12), 4.0f);
  Glow(img, ring, 7.0f, WithAlpha(kGold, 1.0f));
  Fill(img, ring, Solid(kGold));
  return img;
}

Image Backdrop() {
  Image img(1024, 768);
  FillAll(img, Solid(Rgb(0x2A2236)));
  Fill(img, Rect(0, 560, 1024, 768), Vertical(560, 768, Rgb(0x3A2E3E), Rgb(0x1E1828)));
  // The caption band.
  const Shape band = RoundRect(60, 588, 964, 700, 14);
  Fill(img, Grow(band, 3), Solid(kGoldDark));
  Fill(img, band, Solid(kParchment));
  return img;
}

// Sky, sea line and ground of a panel; day sets how bright the sky is.
void Landscape(Image& img, const Color& sky_top, const Color& sky_low, const Color& ground) {
  // The three bands overlap on purpose and rely on this order: the sea hides the sky below 180 and
  // the ground hides the sea below 210, so no gap can show between them. Together they cover the
  // whole panel, which is why a scene calls this before drawing anything else.
  Fill(img, Rect(0, 0, kPanelW, 200), Vertical(0, 200, sky_top, sky_low));
  Fill(img, Rect(0, 180, kPanelW, 215), Solid(kSea));
  Fill(img, Rect(0, 210, kPanelW, kPanelH), Vertical(210, kPanelH, ground, Darken(ground, 0.3f)));
}

// Draws one column centred on x and standing on base. The capital sits above the given height, so
// a whole column ends 6 px higher than base - height.
void Column(Image& img, float x, float base, float height, bool broken) {
  const float top = base - height;
  Shape shaft = Rect(x - 11, top, x + 11, base);
  // The cut is wider than the shaft and slanted, taking about 5 px off the left edge and 13 px off
  // the right. It is made before the outline is drawn, so the dark edge follows the break.
  if (broken)
    shaft = Subtract(
        shaft,
        Polygon({{x - 14, top - 2}, {x + 14, top - 2}, {x + 14, top + 14}, {x - 14, top + 4}}));
  Fill(img, Grow(shaft, 1.5f), Solid(kStoneDark));
  Fill(img, shaft, Vertical(top, base, kMarble, kMarbleShade));
  Fill(img, Rect(x - 15, base - 6, x + 15, base), Solid(kStone));
  if (!broken) Fill(img, Rect(x - 15, top - 6, x + 15, top), Solid(kStone));
}

void Temple(Image& img, float cx, float base, float scale, bool broken) {
  // w is half the distance between the outer columns. At scale 1 and cx 150 the four columns stand
  // at 60, 120, 180 and 240; in a ruin the second and fourth are broken.
  const float w = 90 * scale, h = 80 * scale;
  for (int i = 0; i < 4; ++i) Column(img, cx - w + i * (2 * w / 3), base, h, broken && i % 2 == 1);
  if (!broken) {
    // The eaves lie at base - h - 6, exactly on top of the capitals that Column adds. The 20 px
    // overhang is fixed, while the peak rises with the scale.
    const Shape roof = Polygon(
        {{cx - w - 20, base - h - 6}, {cx + w + 20, base - h - 6}, {cx, base - h - 46 * scale}});
    Fill(img, Grow(roof, 1.5f), Solid(kStoneDark));
    Fill(img, roof, Solid(kTerracotta));
  } else {
    // Fallen blocks take the roof's place. Odd ones lie 6 px higher, and the tilt runs from -0.6
    // to 0.6 radians with the middle block level.
    for (int i = 0; i < 5; ++i) {
      const float bx = cx - w + i * 41.0f, by = base - 4 - (i % 2) * 6.0f;
      Fill(img, Rotate(Rect(bx - 12, by - 8, bx + 12, by + 4), bx, by, 0.3f * (i - 2)),
           Solid(kStone));
    }
  }
}

// The ink and gold rim round a panel, drawn last.
void PanelRim(Image& img) {
  const Shape edge = Outline(Rect(1, 1, kPanelW - 1, kPanelH - 1), 4.0f);
  Fill(img, edge, GoldPaint(0, kPanelH));
  Stroke(img, Rect(0.5f, 0.5f, kPanelW - 0.5f, kPanelH - 0.5f), 1.0f, Solid(kInk));
}

// A person: head, robe and arms; raised lifts the arms.
void Person(Image& img, float cx, float base, float height, const Color& robe, bool raised) {
  // This is the head's radius, so the head takes 24% of the height. The body and limbs are also
  // fractions of the height, which lets the same code draw an 80 px bystander and the 330 px hero.
  const float head = height * 0.12f;
  const float top = base - height;
  const Shape body = Polygon({{cx - height * 0.16f, base},
                              {cx + height * 0.16f, base},
                              {cx + height * 0.1f, top + head * 2.2f},
                              {cx - height * 0.1f, top + head * 2.2f}});
  // Raised hands end above the head: for height 130 on base 200 the top is 70, the radius 15.6 and
  // the hands are at about 62. Lowered hands hang just below the middle of the body.
  const float arm_y = raised ? top - head * 0.5f : top + height * 0.55f;
  const Shape arms = Union(Capsule({cx - height * 0.08f, top + head * 2.6f},
                                   {cx - height * 0.25f, arm_y}, height * 0.04f),
                           Capsule({cx + height * 0.08f, top + head * 2.6f},
                                   {cx + height * 0.25f, arm_y}, height * 0.04f));
  const Shape skin = Circle(cx, top + head, head);
  // Joining the parts first gives one shadow and one ink edge round the whole figure. The arms are
  // then painted before the robe, which covers them at the shoulders.
  const Shape all = Union(Union(body, arms), skin);
  DropShadow(img, all, 1, 2, 2, WithAlpha(kBlack, 0.35f));
  Fill(img, Grow(all, 1.5f), Solid(kInk));
  Fill(img, arms, Solid(Rgb(0xE2B48A)));
  Fill(img, body, Vertical(top, base, Lighten(robe, 0.2f), Darken(robe, 0.2f)));
  Fill(img, skin, Solid(Rgb(0xE8C39C)));
}

Image Ruins() {
  Image img(kPanelW, kPanelH);
  Landscape(img, Rgb(0x5A4A5E), Rgb(0xB07A5A), kSandDark);
  Temple(img, 150, 250, 1.0f, true);
  Temple(img, 340, 240, 0.7f, true);
  for (int i = 0; i < 3; ++i)
    DrawPuff(img, 90.0f + i * 120, 70.0f + (i % 2) * 20, 28, 11 + i, 6, 1e9f, 1.0f, 0.5f);
  PanelRim(img);
  return img;
}

Image Messenger() {
  Image img(kPanelW, kPanelH);
  Landscape(img, Rgb(0x6FA8D8), Rgb(0xF6DC8A), kSandDark);
  // The light reaches zero alpha at the circle's own radius, so the disc shows no edge against the
  // sky.
  Fill(img, Circle(220, 90, 70),
       Radial({220, 90}, 70, {{0, WithAlpha(kWhite, 0.9f)}, {1, WithAlpha(kGoldLight, 0.0f)}}));
  // Wings behind the messenger.
  for (int side : {-1, 1}) {
    const Shape wing =
        Rotate(Ellipse(220.0f + side * 38, 120, 40, 16), 220.0f + side * 38, 120, side * -0.5f);
    Fill(img, Grow(wing, 1.5f), Solid(kInk));
    Fill(img, wing, Solid(kMarble));
  }
  // Drawn after the light and the wings so as to stand in front of them. A base of 200 lies above
  // the ground line at 210, so this figure hovers while the two at 285 stand on the ground.
  Person(img, 220, 200, 130, kGold, true);
  Person(img, 90, 285, 90, kSea, false);
  Person(img, 350, 285, 80, kTerracotta, false);
  PanelRim(img);
  return img;
}

Image Call() {
  Image img(kPanelW, kPanelH);
  Landscape(img, Rgb(0x9ED3EE), Rgb(0xE8F4F8), kSand);
  Temple(img, 300, 240, 0.8f, true);
  // A hammer and a stone block: the work to come.
  Fill(img, Rect(80, 230, 150, 280), Solid(kStone));
  // Handle and head turn by the same angle about the same point, the handle's centre, so they stay
  // joined. Change both calls together.
  Fill(img, Rotate(Rect(150, 200, 160, 270), 155, 235, 0.6f), Solid(kTerracottaDark));
  Fill(img, Rotate(Rect(135, 195, 180, 210), 155, 235, 0.6f), Solid(kStoneDark));
  Person(img, 220, 290, 120, kOlive, true);
  PanelRim(img);
  return img;
}

Image Restored() {
  Image img(kPanelW, kPanelH);
  Landscape(img, Rgb(0x4FA6E0), Rgb(0xCDEBF7), kOliveLight);
  // The large temple has the same place and scale as in Ruins, so the two panels show the same
  // building before and after.
  Temple(img, 150, 250, 1.0f, false);
  Temple(img, 350, 235, 0.65f, false);
  Fill(img, Circle(380, 50, 26), Solid(kGoldLight));
  for (int i = 0; i < 4; ++i) Fill(img, Circle(40.0f + i * 110, 270, 16), Solid(kOlive));
  PanelRim(img);
  return img;
}

Image Feast() {
  Image img(kPanelW, kPanelH);
  Landscape(img, Rgb(0x2B3A6E), Rgb(0xE0905A), kSand);
  for (int i = 0; i < 12; ++i) {
    // The remainder scatters the stars without a random source: y begins 30, 67, 104, 51 and stays
    // within 30..109, well above the sea.
    const float x = 20.0f + i * 36, y = 30.0f + (i * 37 % 90);
    Fill(img, Star(x, y, 5, 8, 3.5f, 0), Solid(i % 2 ? kGoldLight : kCream));
  }
  // The loop below indexes this array directly, so it needs at least as many robes as there are
  // people.
  const Color robes[] = {kTerracotta, kSea, kOlive, kGold, kSeaLight};
  for (int i = 0; i < 5; ++i)
    Person(img, 60.0f + i * 80, 290, 100.0f + (i % 2) * 16, robes[i], i % 2 == 0);
  PanelRim(img);
  return img;
}

Image Figure(const Color& robe, bool raised) {
  Image img(kFigureW, kFigureH);
  Person(img, kFigureW / 2.0f, kFigureH - 4.0f, kFigureH - 16.0f, robe, raised);
  return img;
}

Image Hero() {
  Image img(240, 380);
  // A height of 330 on base 376 puts the head's centre at about (120, 86) with a radius near 40.
  // The helmet's circle of 44 and the face opening below y 92 are placed by hand to fit, so moving
  // the person means moving them too.
  Person(img, 120, 376, 330, kSeaDeep, false);
  // Helmet with a crest, a gold cloak clasp.
  const Shape helmet = Subtract(Circle(120, 86, 44), Rect(60, 92, 180, 160));
  Fill(img, Grow(helmet, 1.5f), Solid(kInk));
  Fill(img, helmet, GoldPaint(40, 92));
  const Shape crest = Ellipse(120, 40, 54, 14);
  Fill(img, Grow(crest, 1.5f), Solid(kInk));
  Fill(img, crest, Solid(kTerracotta));
  Fill(img, Circle(120, 170, 10), GoldPaint(160, 180));
  return img;
}

// A band of cloud over the top of the screen.
Image SkyFrame() {
  Image img(1024, 140);
  // Both ends use the same colour and differ only in alpha, so the band fades out by y 60 without
  // changing hue.
  Fill(img, Rect(0, 0, 1024, 60), Vertical(0, 60, Rgb(0x1E1828), WithAlpha(Rgb(0x1E1828), 0.0f)));
  for (int i = 0; i < 9; ++i)
    DrawPuff(img, 60.0f + i * 115, 36.0f + (i % 3) * 10, 44, 40 + i, 8, 1e9f, 1.0f, 0.85f);
  return img;
}

// The gold rule at the very top.
Image SkyFrame2() {
  Image img(1024, 24);
  Fill(img, Rect(0, 0, 1024, 24), GoldPaint(0, 24));
  Fill(img, GreekKey(0, 1024, 5, 14), Solid(kGoldDark));
  return img;
}

}  // namespace

// Registers each picture with its path, size, note and painter. The sizes repeat those the
// painters give their images, so a change to one must be made in the other.
void AddPlayerAssets(std::vector<Asset>* out) {
  const auto gui = [out](const std::string& name, int w, int h, const std::string& note,
                         std::function<Image()> draw) {
    AddAsset(out, "images\\gui\\" + name + ".png", w, h, note, std::move(draw));
  };
  gui("dialog_huge", kHugeW, kHugeH,
      "player list window: marble inside (15..625, 13..539), title band on y 13..65", HugeFrame);
  gui("name_plate_normal", kPlateW, kPlateH, "player name plate", [] { return NamePlate(0); });
  gui("name_plate_cover", kPlateW, kPlateH, "player name plate, under the mouse",
      [] { return NamePlate(1); });
  gui("name_plate_pressed", kPlateW, kPlateH, "player name plate, pressed",
      [] { return NamePlate(2); });
  gui("name_plate_light", kPlateW + 24, kPlateH + 24, "the light round the chosen name plate",
      PlateLight);

  const auto add = [out](const std::string& name, int w, int h, const std::string& note,
                         std::function<Image()> draw) {
    AddAsset(out, "images\\comics\\" + name + ".png", w, h, note, std::move(draw));
  };
  add("comic_back", 1024, 768, "the comics' backdrop with the caption band", Backdrop);
  add("panel_ruins", kPanelW, kPanelH, "intro: the city in ruins", Ruins);
  add("panel_messenger", kPanelW, kPanelH, "intro: the messenger of the gods", Messenger);
  add("panel_call", kPanelW, kPanelH, "intro: the player called to rebuild", Call);
  add("panel_restored", kPanelW, kPanelH, "final: the city restored", Restored);
  add("panel_feast", kPanelW, kPanelH, "final: the celebration", Feast);
  add("figure_builder", kFigureW, kFigureH, "a townsman",
      [] { return Figure(kTerracotta, false); });
  add("figure_elder", kFigureW, kFigureH, "an elder", [] { return Figure(kMarbleShade, false); });
  add("figure_child", kFigureW, kFigureH, "a child, cheering",
      [] { return Figure(kSeaLight, true); });
  add("figure_priestess", kFigureW, kFigureH, "a priestess", [] { return Figure(kGold, true); });
  add("comic_hero", 240, 380, "the hero who speaks", Hero);
  add("sky_frame", 1024, 140, "clouds over the comic's top", SkyFrame);
  add("sky_frame2", 1024, 24, "the gold rule at the top", SkyFrame2);
}

}  // namespace artgen
