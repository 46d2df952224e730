// The city's buildings: for each of the 28 that can be restored, one sheet of four pictures side
// by side (the ruin, then variants 1, 2 and 3), all drawn from a handful of parametric forms; the
// scenery pictures (four trees, the guide's house, details of the hills, the river bank and the
// sea); and the dust-and-scaffold effect of a construction.
//
// The rule that is easy to break: a variant changes only colour and ornament, and the ruin is the
// same form broken and greyed, so that the shop's preview and the map read as one building. Every
// picture stands on its bottom edge: its node's hot spot is the middle of that edge, on the site.
#include <algorithm>
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

// Registers drawing jobs, then renders them when each asset's draw closure is called.
// AddBuildingAssets walks kBuildings and binds an entry and a seed to BuildingSheet, which hashes
// the seed into one Params and uses it for all four cells. DrawForm picks the routine for the
// form, and that routine takes its geometry from Params and its colours and ornament from a Style.
// The ruin cell goes through DrawRuinOf, which draws the form on a scratch image, cuts it and
// copies the rest over. Scenery and dust have their own functions with fixed coordinates. Painting
// order is depth order throughout, so moving a call changes what covers what.
constexpr int kCellW = 96, kCellH = 88;
// The ground line lies 6 pixels above the cell's lower edge, which leaves room for the soft
// shadow, the dark outlines and the quay's piles. kMid is half of kCellW, so the two must change
// together.
constexpr float kBase = 82.0f, kMid = 48.0f;

// Each value stands for one case in DrawForm. That switch has no default, so a value added here
// without a case there would leave its cells without a building.
enum class Form {
  kHouse,
  kTemple,
  kTower,
  kWorkshop,
  kBridge,
  kWall,
  kQuay,
  kArena,
  kGarden,
  kMill
};

// The short name goes into both the file name and the note, so changing it renames the picture
// that is written.
struct BuildingArt {
  const char* shortName;
  Form form;
};

// Order matters: seeds are dealt out along the table, so inserting or moving an entry gives the
// later buildings new proportions and new ruins. Appending at the end leaves the existing ones as
// they are.
const BuildingArt kBuildings[] = {
    {"academy", Form::kHouse},   {"bridge", Form::kBridge},   {"forum", Form::kTemple},
    {"garden", Form::kGarden},   {"hospital", Form::kHouse},  {"house1", Form::kHouse},
    {"house2", Form::kHouse},    {"house3", Form::kHouse},    {"lighthouse", Form::kTower},
    {"mill", Form::kMill},       {"paladium", Form::kTemple}, {"parfenon", Form::kTemple},
    {"philosofy", Form::kHouse}, {"port", Form::kQuay},       {"pottery", Form::kWorkshop},
    {"road", Form::kWall},       {"sathene", Form::kTemple},  {"sheep", Form::kGarden},
    {"stable", Form::kWorkshop}, {"stadium", Form::kArena},   {"szeus", Form::kTemple},
    {"theatre", Form::kArena},   {"tower", Form::kTower},     {"wall", Form::kWall},
    {"well", Form::kGarden},     {"wind", Form::kMill},       {"yard", Form::kWorkshop},
    {"ztemple", Form::kTemple},
};

// The colours of one state: walls, roofs, trim and the ornament's colour.
struct Style {
  // The ornament colour is read only when ornate is above 0, while trim also paints plain parts
  // such as the workshop's chimney and the bridge's deck.
  Color wall, wallShade, roof, roofShade, trim, ornament;
  // The drawing code tests for gilding with == 2, so a value above 2 would keep the bands but lose
  // the gold.
  int ornate = 0;  // 0 plain, 1 a band, 2 bands and gilding
};

// Takes 0 to 2, one less than the cell number on the sheet. The default case serves 2, and any
// other value would get that same gilded look.
Style VariantStyle(int variant) {
  switch (variant) {
    case 0: return {kMarble, kMarbleShade, kTerracotta, kTerracottaDark, kStone, kStone, 0};
    case 1:
      return {
          Rgb(0xEBD5A6), Rgb(0xC9AA72), Rgb(0x5A7E9C), Rgb(0x34506A), kTerracotta, kTerracotta, 1};
    default:
      return {Rgb(0xFBF8F0), kMarbleShade, Rgb(0x9C4A2E), Rgb(0x6A2C1A), kGold, kGoldLight, 2};
  }
}

// With ornate at 0, Band returns at once and the gilded extras are skipped, so the ruin is the
// bare form in grey.
Style RuinStyle() {
  return {Rgb(0xC4BCAE), kStoneDark, Rgb(0x9A9285), Rgb(0x6E675C), kStoneDark, kStoneDark, 0};
}

// Proportions that tell buildings of one form apart: 0..1 from the building's seed.
struct Params {
  // What a, b and c govern differs from form to form: b sets the column count of a temple but the
  // wall height of a house. Some forms leave c unread, so two such buildings can differ only
  // through a and b.
  float a, b, c;
};

// A filled part: dark outline, the fill shading from top to bottom, a soft bevel.
void Part(Image& img, const Shape& s, const Color& top, const Color& bottom) {
  // The outline is a copy grown by 1.1 pixels and painted first, so the fill has to follow or the
  // ink would hide it. A part therefore reaches 1.1 pixels beyond its given shape, which counts
  // when parts nearly touch or come close to the cell's edge.
  Fill(img, Grow(s, 1.1f), Solid(kInk));
  // The gradient runs over the part's own bounds, so a small block shows the whole range from top
  // to bottom colour just as a tall wall does.
  Fill(img, s, Vertical(s.bounds.y0, s.bounds.y1, top, bottom));
  Bevel(img, s, 1.6f, WithAlpha(kWhite, 0.8f), WithAlpha(kInk, 0.6f), 0.35f);
}

// Has to be the first thing a form paints, because it lies under the walls. It sits 4 pixels right
// of the middle, as if the light came from the left.
void GroundShadow(Image& img, float half) {
  SoftFill(img, Ellipse(kMid + 4, kBase + 1, half, 4.5f), Solid(WithAlpha(kBlack, 0.35f)), 3.0f);
}

// Callers place it after the walls it decorates, since a later Part would paint over it.
void Band(Image& img, float x0, float x1, float y, const Style& st) {
  if (st.ornate == 0) return;
  Fill(img, Rect(x0, y, x1, y + 2.2f), Solid(st.ornament));
  // Studs start 3 pixels in and stop short of the far end. For a band from 6 to 90 they fall at 9,
  // 15 and so on up to 87, which makes 14.
  if (st.ornate == 2)
    for (float x = x0 + 3; x < x1 - 2; x += 6)
      Fill(img, Circle(x, y + 1.1f, 1.2f), Solid(kGoldDark));
}

// Here x and y are the centre and w and h the full size, unlike the corner coordinates used for
// the rectangles elsewhere.
void Window(Image& img, float x, float y, float w, float h) {
  Fill(img, RoundRect(x - w / 2, y - h / 2, x + w / 2, y + h / 2, 1.0f), Solid(Rgb(0x2F2418)));
}

void DrawHouse(Image& img, const Style& st, Params p) {
  // With Params in 0..1 the half width is 22 to 28 and the wall top 48 down to 40. The eaves add 6
  // on each side, so the widest roof spans 14 to 82 and stays inside the 96-pixel cell.
  const float half = 22 + 6 * p.a, top = 48 - 8 * p.b;
  GroundShadow(img, half + 4);
  Part(img, Rect(kMid - half, top, kMid + half, kBase), st.wall, st.wallShade);
  const float peak = top - 18 - 6 * p.c;
  Part(img, Polygon({{kMid - half - 6, top + 2}, {kMid, peak}, {kMid + half + 6, top + 2}}),
       st.roof, st.roofShade);
  // The roof comes down to top + 2, so the band starts just below it, and being painted later it
  // is not cut by the roof's outline.
  Band(img, kMid - half, kMid + half, top + 3, st);
  Part(img, RoundRect(kMid - 6, kBase - 18, kMid + 6, kBase, 2), Rgb(0x7A4E2A), Rgb(0x4E3018));
  // At 0.6 of the half width the windows clear the door: with half = 22 they are centred 13.2 from
  // the middle and their inner edge is 9.7 away, while the door ends at 6.
  for (float dx : {-half * 0.6f, half * 0.6f}) Window(img, kMid + dx, top + 14, 7, 9);
  if (st.ornate == 2) Fill(img, Circle(kMid, peak + 9, 2.6f), Solid(kGold));
}

void DrawTemple(Image& img, const Style& st, Params p) {
  const float half = 30 + 10 * p.a;
  // Gives 4, 5 or 6 columns: b = 0.5 yields 4 + int(1.495) = 5. The factor stays just under 3 so
  // that b = 1 still gives 6 and not 7.
  const int columns = 4 + int(p.b * 2.99f);
  const float colTop = 40 - 6 * p.c, colBot = kBase - 8;
  GroundShadow(img, half + 6);
  Part(img, Rect(kMid - half - 6, kBase - 4, kMid + half + 6, kBase), st.wallShade, st.wallShade);
  Part(img, Rect(kMid - half - 3, kBase - 8, kMid + half + 3, kBase - 4), st.wall, st.wallShade);
  // The darker back wall must precede the columns, which stand out against it.
  Part(img, Rect(kMid - half + 4, colTop + 4, kMid + half - 4, colBot), st.wallShade,
       Darken(st.wallShade, 0.25f));
  for (int i = 0; i < columns; ++i) {
    // Spreads the columns evenly with the first and last 4 pixels in from the ends. For half = 30
    // and four columns, x is 22, 39.3, 56.7 and 74. The divisor is at least 3, because there are
    // at least four columns.
    const float x = kMid - half + 4 + (2 * half - 8) * i / float(columns - 1);
    Part(img, Rect(x - 3, colTop + 4, x + 3, colBot), st.wall, st.wallShade);
  }
  Part(img, Rect(kMid - half - 2, colTop - 4, kMid + half + 2, colTop + 4), st.wall, st.wallShade);
  Band(img, kMid - half, kMid + half, colTop - 2, st);
  const float peak = colTop - 16 - 4 * p.c;
  Part(img, Polygon({{kMid - half - 4, colTop - 4}, {kMid, peak}, {kMid + half + 4, colTop - 4}}),
       st.roof, st.roofShade);
  if (st.ornate >= 1) Fill(img, Circle(kMid, colTop - 9, 2.4f), Solid(st.ornament));
  // Three gilt stars, one on the peak and one over each end. The exact float comparison with kMid
  // works because the middle entry of the list is that same constant.
  if (st.ornate == 2)
    for (float x : {kMid - half - 3, kMid, kMid + half + 3})
      Fill(img, Star(x, x == kMid ? peak - 1 : colTop - 6, 5, 3.2f, 1.4f, -1.57f), Solid(kGold));
}

void DrawTower(Image& img, const Style& st, Params p) {
  // The half width is 11 to 15 and the top lies at 20 to 26. The foot is 3 pixels wider on each
  // side, so the walls lean in.
  const float half = 11 + 4 * p.a, top = 20 + 6 * p.b;
  GroundShadow(img, half + 8);
  Part(img,
       Polygon({{kMid - half - 3, kBase},
                {kMid - half, top},
                {kMid + half, top},
                {kMid + half + 3, kBase}}),
       st.wall, st.wallShade);
  // The count follows from the height: with top = 20 the windows are at 34, 50 and 66, and with
  // top = 26 only at 40 and 56. The lowest can reach down to 70.5, past the door's upper edge at
  // 68, so the door is painted after the windows and covers the overlap.
  for (float y = top + 14; y < kBase - 12; y += 16) Window(img, kMid, y, 4, 9);
  Band(img, kMid - half, kMid + half, top + 6, st);
  // The third parameter chooses between two crowns: three merlons below 0.5, a pointed roof from
  // 0.5 up. The ruin gets the same Params and so starts from the same crown.
  if (p.c < 0.5f) {
    for (int i = 0; i < 3; ++i) {
      const float x = kMid - half + 1 + i * (2 * half - 2) / 2.0f;
      Part(img, Rect(x - 3, top - 7, x + 3, top + 1), st.wall, st.wallShade);
    }
  } else {
    Part(img, Polygon({{kMid - half - 4, top + 1}, {kMid, top - 20}, {kMid + half + 4, top + 1}}),
         st.roof, st.roofShade);
  }
  if (st.ornate == 2) Glow(img, Circle(kMid, top - 4, 3), 6, WithAlpha(kGoldLight, 0.8f));
  Part(img, RoundRect(kMid - 5, kBase - 14, kMid + 5, kBase, 2), Rgb(0x7A4E2A), Rgb(0x4E3018));
}

void DrawWorkshop(Image& img, const Style& st, Params p) {
  const float half = 32 + 8 * p.a, top = 54 - 6 * p.b;
  GroundShadow(img, half + 4);
  Part(img, Rect(kMid - half, top, kMid + half, kBase), st.wall, st.wallShade);
  // A lopsided roof, 14 pixels above the wall top on the left and 6 on the right.
  Part(img,
       Polygon({{kMid - half - 4, top + 2},
                {kMid - half + 6, top - 14},
                {kMid + half + 4, top - 6},
                {kMid + half + 4, top + 2}}),
       st.roof, st.roofShade);
  // The chimney's foot at top - 8 is about where the sloping roof has come down to at that
  // distance from the right end. Changing the roof's corners means moving the foot too, or the
  // chimney floats or sinks.
  Part(img, Rect(kMid + half - 16, top - 24 - 6 * p.c, kMid + half - 9, top - 8), st.trim,
       Darken(st.trim, 0.3f));
  Part(img, RoundRect(kMid - 10, kBase - 20, kMid + 10, kBase, 3), Rgb(0x7A4E2A), Rgb(0x4E3018));
  Window(img, kMid - half + 10, top + 10, 8, 7);
  Band(img, kMid - half, kMid + half, top + 2, st);
  if (st.ornate >= 1)
    for (float x : {kMid - half - 8, kMid + half + 6})
      Part(img, RoundRect(x - 4, kBase - 8, x + 4, kBase, 1), st.trim, Darken(st.trim, 0.3f));
}

void DrawBridge(Image& img, const Style& st, Params p) {
  GroundShadow(img, 44);
  const float deck = 46 + 6 * p.a;
  // The arch ellipses are centred 2 pixels below the ground line, so just their upper halves cut
  // into the body. The highest crown is at 84 - 22 = 62 and the lowest deck at 52, which leaves at
  // least 10 pixels of masonry over the arches.
  const Shape body = Subtract(
      Rect(4, deck, 92, kBase),
      Union(Ellipse(30, kBase + 2, 17, 22 - 4 * p.b), Ellipse(66, kBase + 2, 17, 22 - 4 * p.b)));
  Part(img, body, st.wall, st.wallShade);
  Part(img, Rect(2, deck - 6, 94, deck), st.trim, Darken(st.trim, 0.3f));
  // Parapet posts stand on the deck at 8, 20 and so on up to 80. The next would be at 92, which
  // the strict comparison leaves out.
  for (float x = 8; x < 92; x += 12)
    Part(img, Rect(x - 2, deck - 12, x + 2, deck - 6), st.wall, st.wallShade);
  Band(img, 6, 90, deck + 2, st);
  if (st.ornate == 2)
    for (float x : {6.0f, 90.0f}) Fill(img, Circle(x, deck - 14, 2.6f), Solid(kGold));
}

void DrawWall(Image& img, const Style& st, Params p) {
  GroundShadow(img, 44);
  const float top = 48 + 6 * p.a;
  // The curtain wall runs from 12 to 84, under the towers that span 2 to 18 and 78 to 94. The
  // towers must come later so that they hide its ends.
  Part(img, Rect(12, top, 84, kBase), st.wall, st.wallShade);
  for (float x = 16; x < 82; x += 10)
    Part(img, Rect(x - 3, top - 6, x + 3, top), st.wall, st.wallShade);
  for (float x : {10.0f, 86.0f}) {
    Part(img, Rect(x - 8, top - 14, x + 8, kBase), st.wall, st.wallShade);
    Part(img, Polygon({{x - 10, top - 13}, {x, top - 26 - 4 * p.b}, {x + 10, top - 13}}), st.roof,
         st.roofShade);
  }
  Part(img, Subtract(Rect(38, top + 8, 58, kBase), Rect(0, 0, 0, 0)), Rgb(0x5A3A20), Rgb(0x3A2414));
  // The band spans exactly the gap between the inner edges of the towers, 18 to 78, and passes
  // above the gate, which begins at top + 8.
  Band(img, 18, 78, top + 3, st);
}

void DrawQuay(Image& img, const Style& st, Params p) {
  GroundShadow(img, 44);
  Part(img, Rect(4, 66, 92, kBase), st.wall, st.wallShade);
  // These piles go 3 pixels below kBase, into the margin under the ground line.
  for (float x = 10; x < 90; x += 14)
    Part(img, Rect(x - 2, kBase - 2, x + 2, kBase + 3), Rgb(0x7A5A34), Rgb(0x4E3018));
  // A crane: its mast, its arm and a hanging load.
  const float mast = 58 + 8 * p.a;
  // The arm, the rope and the load are all placed from the mast, so the crane moves as one piece
  // when the first parameter shifts it between 58 and 66.
  Part(img, Rect(mast - 2, 18, mast + 2, 66), Rgb(0x9A6A3A), Rgb(0x6A4424));
  Part(img, Capsule({mast, 20}, {mast - 34, 26}, 1.6f), Rgb(0x9A6A3A), Rgb(0x6A4424));
  Stroke(img, Rect(mast - 33, 27, mast - 32.5f, 46), 0.8f, Solid(kInk));
  Part(img, Rect(mast - 38, 46, mast - 28, 54), st.roof, st.roofShade);
  // Two crates while b is below 0.5 and three from there up; a fourth needs b to be exactly 1. The
  // third crate ends at x = 43, short of the mast.
  for (int i = 0; i < 2 + int(p.b * 2); ++i)
    Part(img, Rect(12 + i * 11, 56, 21 + i * 11, 66), st.trim, Darken(st.trim, 0.3f));
  Band(img, 6, 90, 68, st);
}

void DrawArena(Image& img, const Style& st, Params p) {
  // The centre is derived from the height, so the bottom of the ellipse rests on the ground line
  // whatever the seed: ry = 18 puts it at 64, ry = 22 at 60.
  const float rx = 38 + 6 * p.a, ry = 18 + 4 * p.b, cy = kBase - ry;
  GroundShadow(img, rx + 4);
  const Shape outer = Ellipse(kMid, cy, rx, ry);
  // The rectangle fills in beside the lower half of the ellipse, which turns its curved underside
  // into upright walls.
  Part(img, Union(outer, Rect(kMid - rx, cy, kMid + rx, kBase - 2)), st.wall, st.wallShade);
  Fill(img, Ellipse(kMid, cy - 2, rx - 10, ry - 7), Solid(Rgb(0xD9C18A)));
  Stroke(img, Ellipse(kMid, cy - 2, rx - 10, ry - 7), 1.2f, Solid(kInk));
  for (int i = 0; i < 7; ++i) {
    // Dividing by 6 spaces seven openings with one at each end. For rx = 38 they run from 18 to 78
    // in steps of 10.
    const float x = kMid - rx + 8 + i * (2 * rx - 16) / 6.0f;
    Fill(img, RoundRect(x - 3, cy + 6, x + 3, kBase - 5, 3), Solid(Darken(st.wallShade, 0.35f)));
  }
  Band(img, kMid - rx + 4, kMid + rx - 4, cy + 2, st);
  if (st.ornate >= 1)
    for (float x : {kMid - rx + 6, kMid + rx - 6})
      Part(img, Polygon({{x - 3, cy - 4}, {x, cy - 16}, {x + 3, cy - 4}}), st.roof, st.roofShade);
}

// Serves the garden, the sheep and the well alike; they differ by seed alone, since the form gets
// no name.
void DrawGarden(Image& img, const Style& st, Params p) {
  GroundShadow(img, 42);
  Part(img, Ellipse(kMid, kBase - 12, 42, 12), Rgb(0x86A24A), Rgb(0x5E7A32));
  Part(img, Ellipse(kMid, kBase - 14, 14 + 4 * p.a, 6), st.wall, st.wallShade);
  Fill(img, Ellipse(kMid, kBase - 15, 10 + 4 * p.a, 3.5f), Solid(kSeaLight));
  // The post and roof over the basin appear only above this threshold. The test reads Params and
  // not the style, so the ruin and the three variants agree on whether the roof exists.
  if (p.b > 0.4f) {
    Part(img, Rect(kMid - 2, kBase - 34, kMid + 2, kBase - 15), st.trim, Darken(st.trim, 0.3f));
    Part(img, Polygon({{kMid - 14, kBase - 32}, {kMid, kBase - 42}, {kMid + 14, kBase - 32}}),
         st.roof, st.roofShade);
  }
  for (float x : {kMid - 32, kMid + 32}) {
    Fill(img, Rect(x - 1.2f, kBase - 24, x + 1.2f, kBase - 12), Solid(Rgb(0x4A3420)));
    Part(img, Circle(x, kBase - 30, 9 + 2 * p.c), Rgb(0x8FB25A), Rgb(0x4C6A2C));
  }
  // Five flowers at 18, 33, 48, 63 and 78. The last one is reached because these whole numbers are
  // exact in float, so <= is met with equality; a fractional step might drop it.
  if (st.ornate >= 1)
    for (float x = kMid - 30; x <= kMid + 30; x += 15)
      Fill(img, Circle(x, kBase - 4, 2.0f), Solid(st.ornament));
}

void DrawMill(Image& img, const Style& st, Params p) {
  const float half = 14 + 4 * p.a, top = 40 + 6 * p.b;
  GroundShadow(img, half + 10);
  Part(img,
       Polygon({{kMid - half - 4, kBase},
                {kMid - half, top},
                {kMid + half, top},
                {kMid + half + 4, kBase}}),
       st.wall, st.wallShade);
  Part(img, Polygon({{kMid - half - 4, top + 2}, {kMid, top - 14}, {kMid + half + 4, top + 2}}),
       st.roof, st.roofShade);
  Part(img, RoundRect(kMid - 5, kBase - 14, kMid + 5, kBase, 2), Rgb(0x7A4E2A), Rgb(0x4E3018));
  Band(img, kMid - half, kMid + half, top + 4, st);
  // Four sails about the hub, turned a little by the building's seed.
  const float hx = kMid, hy = top - 2, turn = 0.35f + p.c;
  // Each sail is a quarter turn (1.5708) on from the last. The cloth hangs on one side of its
  // spar, between the spar's angle and 0.3 radians past it.
  for (int i = 0; i < 4; ++i) {
    const float a = turn + i * 1.5708f;
    const Point tip{hx + std::cos(a) * 30, hy + std::sin(a) * 30};
    Part(img, Capsule({hx, hy}, tip, 1.4f), Rgb(0x8A6238), Rgb(0x5E3E20));
    const Point side{hx + std::cos(a + 0.22f) * 28, hy + std::sin(a + 0.22f) * 28};
    const Point inner{hx + std::cos(a + 0.3f) * 8, hy + std::sin(a + 0.3f) * 8};
    Fill(img, Polygon({{hx + std::cos(a) * 8, hy + std::sin(a) * 8}, tip, side, inner}),
         Solid(WithAlpha(st.ornate == 2 ? kParchment : kCream, 0.9f)));
  }
  // Painted last to cover the point where the four spars meet.
  Part(img, Circle(hx, hy, 3), st.trim, Darken(st.trim, 0.3f));
}

// The single way from a form to its drawing, shared by the ruin and the variants, which is what
// gives them the same geometry.
void DrawForm(Image& img, Form form, const Style& st, Params p) {
  switch (form) {
    case Form::kHouse: DrawHouse(img, st, p); break;
    case Form::kTemple: DrawTemple(img, st, p); break;
    case Form::kTower: DrawTower(img, st, p); break;
    case Form::kWorkshop: DrawWorkshop(img, st, p); break;
    case Form::kBridge: DrawBridge(img, st, p); break;
    case Form::kWall: DrawWall(img, st, p); break;
    case Form::kQuay: DrawQuay(img, st, p); break;
    case Form::kArena: DrawArena(img, st, p); break;
    case Form::kGarden: DrawGarden(img, st, p); break;
    case Form::kMill: DrawMill(img, st, p); break;
  }
}

// The same form, greyed, broken off along a jagged line, with fallen blocks and weeds at its foot.
void DrawRuinOf(Image& img, Form form, Params p, std::uint32_t seed) {
  // The form is drawn apart because Erase cuts through whatever is in its image; the blocks and
  // weeds go on the target afterwards and stay whole.
  Image whole(kCellW, kCellH);
  DrawForm(whole, form, RuinStyle(), p);
  // The cut's mean height is 44 to 60 and each point strays up to 11 pixels from it, so it stays
  // between 33 and 71 and leaves at least 11 pixels above the ground line. The last argument of
  // Hash01 differs for each use here, which keeps the cut, the blocks and the weeds from sharing
  // values.
  const float level = 44 + 16 * Hash01(seed, 1, 7);
  // The polygon covers what is to be removed. It starts along the top from left to right, so the
  // jagged edge is added from right to left (x = 96, 84 and on to 0); going the other way would
  // make the outline cross itself.
  std::vector<Point> cut = {{-2, -2}, {kCellW + 2.0f, -2}};
  for (int i = 8; i >= 0; --i) {
    const float x = kCellW * i / 8.0f;
    cut.push_back({x, level + (Hash01(seed, i, 8) - 0.5f) * 22});
  }
  Erase(whole, Polygon(cut));
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x) {
      // The pixel's alpha is handed over as the last argument and the colour is made opaque, so
      // transparency is not counted twice. Fully clear pixels are skipped.
      const Color c = whole.At(x, y);
      if (c.a > 0) img.Blend(x, y, WithAlpha(c, 1.0f), c.a);
    }
  // Fallen blocks lie with centres from 12 to 84 across and 74 to 80 down, each tilted by up to
  // 1.4 radians about its own centre.
  for (int b = 0; b < 5; ++b) {
    const float x = 12 + 72 * Hash01(seed, b, 9), y = kBase - 2 - 6 * Hash01(seed, b, 10);
    const Shape block =
        Rotate(RoundRect(x - 4.5f, y - 3, x + 4.5f, y + 3, 1), x, y, Hash01(seed, b, 11) * 1.4f);
    Part(img, block, Rgb(0xCFC6B4), kStoneDark);
  }
  for (int g = 0; g < 6; ++g) {
    const float x = 8 + 80 * Hash01(seed, g, 12);
    Fill(img, Ellipse(x, kBase, 4, 2.2f), Solid(WithAlpha(kOlive, 0.85f)));
  }
}

// Does not check that the source fits: the caller must leave src.width() columns free from ox on.
// For cell 3 that is 288 to 383, the last columns of the sheet.
void Blit(Image& dst, const Image& src, int ox) {
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const Color c = src.At(x, y);
      if (c.a > 0) dst.Blend(ox + x, y, WithAlpha(c, 1.0f), c.a);
    }
}

Image BuildingSheet(const BuildingArt& art, std::uint32_t seed) {
  // Hashed once, outside the loop, so the four cells share their proportions. Hashing per cell
  // with another seed would make the variants look like different buildings.
  const Params p{Hash01(seed, 1, 2), Hash01(seed, 2, 3), Hash01(seed, 3, 4)};
  Image sheet(kCellW * 4, kCellH);
  for (int cell = 0; cell < 4; ++cell) {
    // Each cell gets an image of its own, which lets the forms use coordinates from 0 to 96 and
    // keeps whatever overhangs a side from marking the neighbouring picture.
    Image one(kCellW, kCellH);
    if (cell == 0)
      DrawRuinOf(one, art.form, p, seed);
    else
      DrawForm(one, art.form, VariantStyle(cell - 1), p);
    Blit(sheet, one, cell * kCellW);
  }
  return sheet;
}

// --- scenery

void TreeCrown(Image& img, float x, float y, float r, Color light, Color dark, std::uint32_t seed) {
  std::vector<Shape> lobes;
  for (int k = 0; k < 5; ++k) {
    // 1.2566 is a fifth of a full turn, and the hash pushes each lobe on by up to a radian. A
    // lobe's centre is at most 0.45 r out and its radius is 0.6 r, so all five cover the middle
    // and the crown has no hole.
    const float a = k * 1.2566f + Hash01(seed, k, 5);
    lobes.push_back(Circle(x + std::cos(a) * r * 0.45f, y + std::sin(a) * r * 0.4f, r * 0.6f));
  }
  const Shape crown = Union(lobes);
  Fill(img, Grow(crown, 1.0f), Solid(Rgb(0x26391A)));
  Fill(img, crown, Radial({x - r * 0.4f, y - r * 0.5f}, r * 1.5f, {{0, light}, {1, dark}}));
}

Image Tree(int kind) {
  Image img(48, 64);
  SoftFill(img, Ellipse(26, 61, 16, 3), Solid(WithAlpha(kBlack, 0.35f)), 2.5f);
  // The cypress has its own shape and returns here, before the trunk and the colour tables.
  if (kind == 2) {  // a cypress
    const Shape crown = Ellipse(24, 32, 9, 28);
    Fill(img, Grow(crown, 1.0f), Solid(Rgb(0x1F3314)));
    Fill(img, crown, Linear({14, 4}, {34, 60}, {{0, Rgb(0x5A8A34)}, {1, Rgb(0x203A18)}}));
    return img;
  }
  Part(img, Polygon({{21, 62}, {22, 34}, {26, 34}, {27, 62}}), Rgb(0x6A4A2C), Rgb(0x3E2A18));
  // Indexed by kind, which must be 0 to 3. Entry 2 in both tables only keeps the positions
  // aligned, because kind 2 has already returned.
  const Color light[] = {Rgb(0x9DB65E), Rgb(0xB4C46A), Rgb(0, 0), Rgb(0x7FA04A)};
  const Color dark[] = {Rgb(0x3C5524), Rgb(0x56702E), Rgb(0, 0), Rgb(0x2E4A1C)};
  TreeCrown(img, 24, 24, 18, light[kind], dark[kind], 60 + kind);
  // The last tree gets six dark fruits, painted after the crown so that they show on it.
  if (kind == 3)
    for (int f = 0; f < 6; ++f)
      Fill(img, Circle(12 + 24 * Hash01(f, 3, 61), 16 + 16 * Hash01(f, 4, 61), 1.8f),
           Solid(Rgb(0x6A2C5A)));
  return img;
}

Image GuideHouse() {
  Image img(80, 72);
  SoftFill(img, Ellipse(42, 69, 34, 4), Solid(WithAlpha(kBlack, 0.35f)), 3.0f);
  Part(img, RoundRect(14, 36, 66, 70, 3), Rgb(0xE6D2A8), Rgb(0xB8996A));
  Part(img, Polygon({{6, 40}, {40, 8}, {74, 40}}), Rgb(0xD8B86A), Rgb(0x9A7A3A));
  // Four lines at y = 18, 24, 30 and 36 suggest thatch. The roof widens by about 1.06 pixels a
  // side for each pixel down from its peak at 8, and the factor 0.95 keeps the lines inside: at 36
  // they reach 26.6 against 29.75.
  for (float y = 18; y < 40; y += 6)
    Stroke(img, Rect(40 - (y - 8) * 0.95f, y, 40 + (y - 8) * 0.95f, y + 0.1f), 0.6f,
           Solid(WithAlpha(Rgb(0x7A5A2A), 0.7f)));
  Part(img, RoundRect(34, 50, 46, 70, 2), Rgb(0x7A4E2A), Rgb(0x4E3018));
  Window(img, 24, 50, 7, 7);
  Window(img, 56, 50, 7, 7);
  Fill(img, Circle(62, 66, 4), Solid(kTerracotta));  // a water jar by the door
  return img;
}

Image Hills() {
  Image img(112, 36);
  const Shape rock =
      Polygon({{4, 34}, {14, 14}, {30, 8}, {44, 16}, {58, 4}, {78, 12}, {96, 10}, {108, 34}});
  Part(img, rock, Rgb(0xB8AE98), Rgb(0x7D7466));
  // The tufts are painted over the foot of the rock and hide its straight lower edge.
  for (int g = 0; g < 9; ++g) {
    const float x = 8 + 96 * Hash01(g, 1, 71);
    Fill(img, Ellipse(x, 32, 6, 3), Solid(WithAlpha(kOliveLight, 0.9f)));
  }
  return img;
}

Image RiverBank() {
  Image img(80, 48);
  for (int s = 0; s < 4; ++s)
    Part(img, Ellipse(16 + 16 * s, 28 + 6 * Hash01(s, 2, 72), 6, 4), Rgb(0xCFC6B4), kStoneDark);
  // Reeds come after the stones and so stand in front of them. Their height of 12 to 26 puts the
  // heads between y = 34 and y = 20.
  for (int r = 0; r < 10; ++r) {
    const float x = 4 + 72 * Hash01(r, 3, 72), h = 12 + 14 * Hash01(r, 4, 72);
    Part(img, Capsule({x, 46}, {x + 2, 46 - h}, 1.0f), Rgb(0x8AA04A), Rgb(0x4E6428));
    Fill(img, Ellipse(x + 2, 46 - h, 1.6f, 4), Solid(Rgb(0x6A4A2C)));
  }
  return img;
}

Image SeaRocks() {
  Image img(112, 72);
  // The rocks shrink to the right, with half widths 14, 11 and 8, and the middle one sits 8 pixels
  // higher. The foam ring follows its rock in the same pass, so it crosses the rock's foot.
  for (int k = 0; k < 3; ++k) {
    const float x = 20 + 34 * k, y = 56 - 8 * (k % 2);
    Part(img, Ellipse(x, y, 14 - 3 * k, 10), Rgb(0xA49C8C), Rgb(0x5E574C));
    Stroke(img, Ellipse(x, y + 8, 16 - 3 * k, 4), 1.5f, Solid(WithAlpha(kWhite, 0.7f)));
  }
  // A small boat with a sail.
  Part(img, Polygon({{62, 36}, {98, 36}, {92, 44}, {68, 44}}), Rgb(0x8A5A30), Rgb(0x5A3A1C));
  Part(img, Polygon({{80, 34}, {80, 8}, {96, 32}}), kCream, kParchment);
  Stroke(img, Ellipse(80, 46, 20, 3), 1.2f, Solid(WithAlpha(kWhite, 0.6f)));
  return img;
}

// Scaffold poles in a dust cloud, light where the dust is lit: laid over a site while a building
// goes up.
Image BuildDust() {
  Image img(112, 96);
  for (float x : {24.0f, 56.0f, 88.0f})
    Part(img, Rect(x - 1.6f, 12, x + 1.6f, 90), Rgb(0x9A6A3A), Rgb(0x6A4424));
  for (float y : {30.0f, 58.0f})
    Part(img, Rect(18, y - 1.4f, 94, y + 1.4f), Rgb(0x9A6A3A), Rgb(0x6A4424));
  // The puffs come after the poles to veil their lower ends, and alternate between y = 80 and y =
  // 70 so that the cloud has no flat top.
  for (int i = 0; i < 6; ++i)
    DrawPuff(img, 16 + 16 * i, 80 - 10 * (i % 2), 14 + 4 * (i % 3), 90 + i, 4, 1e9f, 0.5f, 0.85f);
  return img;
}

}  // namespace

// Appends to the list and draws nothing yet. The sizes given here are separate from those in the
// drawing functions and have to be kept equal to them.
void AddBuildingAssets(std::vector<Asset>* out) {
  std::uint32_t seed = 5;
  for (const BuildingArt& art : kBuildings) {
    Asset a;
    a.file = std::string("images\\map\\builds\\") + art.shortName + ".png";
    a.width = kCellW * 4;
    a.height = kCellH;
    a.note = std::string("the ") + art.shortName +
             " on its site: ruin, variants 1, 2, 3 side by side, 96 x 88 each, standing on the "
             "bottom edge";
    // Neighbouring entries get seeds 977 apart: the academy has 5 * 977 = 4885 and the bridge
    // 5862. The value is fixed per entry because the counter moves on before the closure runs.
    const std::uint32_t s = seed++ * 977u;
    // Captured by value, since the closure outlives this loop and a reference to s would dangle.
    a.draw = [art, s] { return BuildingSheet(art, s); };
    out->push_back(std::move(a));
  }
  // Pairs each name with its size and drawing function; the name ends up in the file name after
  // "scenery_". The table is local, so the loop copies each function into its asset.
  const struct {
    const char* name;
    int w, h;
    std::function<Image()> draw;
  } scenery[] = {
      {"tree1", 48, 64, [] { return Tree(0); }},
      {"tree2", 48, 64, [] { return Tree(1); }},
      {"tree3", 48, 64, [] { return Tree(2); }},
      {"tree4", 48, 64, [] { return Tree(3); }},
      {"edip", 80, 72, GuideHouse},
      {"landscape", 112, 36, Hills},
      {"river", 80, 48, RiverBank},
      {"sea", 112, 72, SeaRocks},
  };
  for (const auto& s : scenery) {
    Asset a;
    a.file = std::string("images\\map\\builds\\scenery_") + s.name + ".png";
    a.width = s.w;
    a.height = s.h;
    a.note = std::string("scenery of the city map: ") + s.name + ", standing on its bottom edge";
    a.draw = s.draw;
    out->push_back(std::move(a));
  }
  // Set up by hand because it belongs to the effects folder and not among the map's buildings.
  Asset dust;
  dust.file = "images\\effects\\fx_build_dust.png";
  dust.width = 112;
  dust.height = 96;
  dust.note = "scaffold poles in a dust cloud, over a site while its building goes up";
  dust.draw = BuildDust;
  out->push_back(std::move(dust));
}

}  // namespace artgen
