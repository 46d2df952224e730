// The field's chips: eight flat-topped hexagons, each its own colour and its own symbol (so that
// players who cannot tell the colours apart can tell the shapes), and the cell background they
// sit on.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

// Draws each chip from a single colour and an index, with the shading derived by lightening and
// darkening that colour. AddChipAssets queues one closure per index; when it runs, Chip reads the
// colour from kChips, layers the hexagon from the outside in and sets the shape from Symbol on
// top. The index is what ties colour, name and symbol together, so the table and the switch must
// keep the same order. The cell background is a separate translucent picture.
constexpr float kPi = 3.14159265f;

struct ChipKind {
  const char* name;
  std::uint32_t colour;
  const char* symbol_note;
  bool dark_symbol;  // light chips get a dark symbol
};

// The position picks the case in Symbol, while the symbol's name here goes only into the note.
// Reordering rows without the cases would give a chip another symbol and a wrong note.
const ChipKind kChips[] = {
    {"red", 0xCC2A3E, "disc", false},        {"blue", 0x2652C4, "drop", false},
    {"green", 0x3E9F45, "leaf", false},      {"yellow", 0xF8DA3C, "star", true},
    {"purple", 0x9C48C8, "crescent", false}, {"orange", 0xEA6C16, "triangle", false},
    {"cyan", 0x3CCEDC, "diamond", true},     {"white", 0xDDE3EA, "cross", true},
};

Shape Rounded(const Shape& s, float r) { return Grow(Grow(s, -r), r); }

// Each symbol about 22 pixels across, centred on (cx, cy).
Shape Symbol(int kind, float cx, float cy) {
  switch (kind) {
    case 0: return Circle(cx, cy, 8.5f);
    case 1:
      // The triangle's base corners lie 6.6 out, just inside the circle, whose half width at that
      // height is about 6.9, so the point runs into the round part without a step.
      return SmoothUnion(Circle(cx, cy + 3.5f, 7.5f),
                         Polygon({{cx, cy - 11}, {cx + 6.6f, cy + 0.5f}, {cx - 6.6f, cy + 0.5f}}),
                         2);
    case 2:
      return Rotate(Intersect(Circle(cx - 6, cy, 11.5f), Circle(cx + 6, cy, 11.5f)), cx, cy,
                    kPi / 4);
    case 3: return Rounded(Star(cx, cy + 1, 5, 12, 5.2f, -kPi / 2), 0.8f);
    // The bite is centred about 5.8 from the disc's centre and has radius 8.2. Together that is
    // 14, more than the disc's 10, so it breaks through the rim and leaves a crescent and not a
    // ring.
    case 4: return Subtract(Circle(cx - 1, cy, 10), Circle(cx + 4, cy - 3, 8.2f));
    case 5: return Rounded(RegularPolygon(cx, cy + 2.5f, 12.5f, 3, -kPi / 2), 1.5f);
    case 6:
      return Rounded(Polygon({{cx, cy - 12}, {cx + 9, cy}, {cx, cy + 12}, {cx - 9, cy}}), 1.2f);
    default:
      return Union(RoundRect(cx - 3.8f, cy - 10.5f, cx + 3.8f, cy + 10.5f, 1.5f),
                   RoundRect(cx - 10.5f, cy - 3.8f, cx + 10.5f, cy + 3.8f, 1.5f));
  }
}

Image Chip(int kind) {
  Image img(56, 48);
  const Color c = Rgb(kChips[kind].colour);
  const float cx = 28, cy = 24;
  const Shape hex = Grow(FlatHexagon(cx, cy, 50), 2.4f);
  Fill(img, hex, Solid(kInk));
  const Shape rim = Grow(hex, -1.3f);
  Fill(img, rim, Vertical(rim.bounds.y0, rim.bounds.y1, Lighten(c, 0.25f), Darken(c, 0.45f)));
  Bevel(img, rim, 2.5f, kWhite, kInk, 0.6f);
  const Shape face = Grow(hex, -4.8f);
  Fill(img, face,
       Radial({cx - 7, cy - 9}, 30, {{0, Lighten(c, 0.35f)}, {0.55f, c}, {1, Darken(c, 0.2f)}}));
  Bevel(img, face, 2.5f, kWhite, kInk, 0.25f);
  // A glint across the upper half.
  Fill(img, Intersect(Grow(face, -1.5f), Ellipse(cx - 2, cy - 14, 20, 9)),
       Vertical(cy - 22, cy - 6, WithAlpha(kWhite, 0.45f), WithAlpha(kWhite, 0.0f)));

  const Shape sym = Symbol(kind, cx, cy + 0.5f);
  const bool dark = kChips[kind].dark_symbol;
  const Color ink = dark ? Darken(c, 0.62f) : kCream;
  // A dark symbol gets a pale edge above it in place of a dark shadow below, so it looks pressed
  // into the chip.
  DropShadow(img, sym, 0, dark ? -1.0f : 1.2f, 1.0f, WithAlpha(dark ? kWhite : kBlack, 0.45f));
  // The dark surround has zero alpha for dark symbols, so only the cream ones get it.
  Fill(img, Grow(sym, 1.0f), Solid(WithAlpha(Darken(c, 0.55f), dark ? 0.0f : 0.85f)));
  Fill(img, sym, Vertical(sym.bounds.y0, sym.bounds.y1, ink, dark ? ink : Darken(kCream, 0.08f)));
  return img;
}

Image CellBackground() {
  Image img(60, 52);
  const Shape hex = Grow(FlatHexagon(30, 26, 56), 1.8f);
  Fill(img, hex, Solid(WithAlpha(Rgb(0x2A1C10), 0.32f)));
  Bevel(img, Grow(hex, -0.5f), 4.0f, WithAlpha(kWhite, 0.5f), WithAlpha(kBlack, 0.5f), 0.5f, true);
  Stroke(img, Grow(hex, -0.8f), 1.0f, Solid(WithAlpha(kCream, 0.22f)));
  return img;
}

}  // namespace

void AddChipAssets(std::vector<Asset>* out) {
  // The count is written out, so a ninth chip needs this bound, a row in kChips and a case in
  // Symbol.
  for (int i = 0; i < 8; ++i) {
    Asset a;
    a.file = std::string("images\\chips\\chip_") + kChips[i].name + ".png";
    a.width = 56;
    a.height = 48;
    // The note counts from 1 while the index counts from 0: red is chip 1 but kind 0.
    a.note = std::string("chip ") + std::to_string(i + 1) + ", " + kChips[i].name + ", symbol " +
             kChips[i].symbol_note;
    a.draw = [i] { return Chip(i); };
    out->push_back(std::move(a));
  }
  Asset cell;
  cell.file = "images\\chips\\cell_background.png";
  cell.width = 60;
  cell.height = 52;
  cell.note = "field cell background (flat-topped hexagon, translucent)";
  cell.draw = CellBackground;
  out->push_back(std::move(cell));
}

}  // namespace artgen
