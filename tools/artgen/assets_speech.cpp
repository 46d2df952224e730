// The townspeople's and the guide's speech windows: a parchment panel per size (1, 3 and 5 lines
// under a title) and corner, its tail pointing at the speaker; and one sheet of the speakers'
// faces, a good and a bad mood for each face_node of the cast and the guide.
//
// The rule that is easy to break: the panel's size, the tail and its tip must match the hot spots
// of engine/m_man.lua and the positions of m_man_swin in qelt_game.lua, which count from the tip.
#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kWidths[] = {260, 300, 340};
constexpr int kHeights[] = {60, 104, 148};
constexpr int kTail = 14;
constexpr int kFace = 40;

enum Corner { kUpLeft, kUpRight, kDownRight, kDownLeft };
const char* const kCorners[] = {"ul", "ur", "dr", "dl"};

// The picture's size for a corner: the upper corners carry the tail on the side, the lower ones
// below the panel.
int PictureW(int n, int corner) { return kWidths[n] + (corner <= kUpRight ? kTail : 0); }
int PictureH(int n, int corner) { return kHeights[n] + (corner <= kUpRight ? 0 : kTail); }

Image Panel(int n, int corner) {
  const int w = kWidths[n], h = kHeights[n];
  Image img(PictureW(n, corner), PictureH(n, corner));
  const float px = corner == kUpLeft ? static_cast<float>(kTail) : 0.0f;
  Shape tail;
  switch (corner) {
    case kUpLeft: tail = Polygon({{0, 20}, {px + 6, 12}, {px + 6, 30}}); break;
    case kUpRight: tail = Polygon({{w + kTail - 0.5f, 20}, {w - 6.0f, 12}, {w - 6.0f, 30}}); break;
    case kDownRight:
      tail = Polygon({{w - 24.0f, h + kTail - 0.5f}, {w - 34.0f, h - 6.0f}, {w - 14.0f, h - 6.0f}});
      break;
    default: tail = Polygon({{24, h + kTail - 0.5f}, {14, h - 6.0f}, {34, h - 6.0f}}); break;
  }
  const Shape panel = Union(RoundRect(px + 1.5f, 1.5f, px + w - 1.5f, h - 1.5f, 12), tail);
  Fill(img, Grow(panel, 1.2f), Solid(kInk));
  Fill(img, panel, Vertical(0, static_cast<float>(h), kParchment, kSand));
  Bevel(img, panel, 1.6f, WithAlpha(kWhite, 0.7f), WithAlpha(kSandDark, 0.8f), 0.3f);
  // The face's frame in the top-left corner.
  const float fx = px + 8, fy = 8;
  Fill(img, RoundRect(fx - 1, fy - 1, fx + kFace + 1, fy + kFace + 1, 5), Solid(kGoldDark));
  Fill(img, RoundRect(fx, fy, fx + kFace, fy + kFace, 4), Solid(kMarbleShade));
  return img;
}

struct FaceLook {
  Color skin, hair;
  bool animal;
  bool beard;
};

const FaceLook kFaces[] = {
    {Rgb(0xE2B48A), Rgb(0x3B2412), false, false},  // face_man_m_1
    {Rgb(0xD8A47A), Rgb(0x6A4020), false, true},   // face_man_m_2
    {Rgb(0xE8BC94), Rgb(0x2B1A0E), false, false},  // face_man_w_1
    {Rgb(0xE2B48A), Rgb(0x8A5A2A), false, false},  // face_man_w_2
    {Rgb(0xD8A47A), Rgb(0xE8E4DC), false, true},   // face_man_old_1
    {Rgb(0xF4F0E6), Rgb(0x3B3430), true, false},   // face_animal
    {Rgb(0xE2B48A), Rgb(0xF4F0E6), false, true},   // face_edip, the guide's white beard
};
constexpr int kFaceCount = sizeof(kFaces) / sizeof(kFaces[0]);

// A round head in its 40 x 40 cell; the mood bends the mouth up or down and the brows.
void Face(Image& img, int col, int row, const FaceLook& f) {
  const float cx = col * kFace + 20.0f, cy = row * kFace + 21.0f;
  const bool good = row == 0;
  if (f.animal) {
    Fill(img, Grow(Ellipse(cx, cy, 13, 15), 1), Solid(kInk));
    Fill(img, Ellipse(cx, cy, 13, 15), Solid(f.skin));
    Fill(img, Ellipse(cx - 13, cy - 9, 5, 3), Solid(f.hair));
    Fill(img, Ellipse(cx + 13, cy - 9, 5, 3), Solid(f.hair));
    Fill(img, Ellipse(cx, cy + 7, 7, 5), Solid(f.hair));
  } else {
    Fill(img, Grow(Circle(cx, cy, 13), 1), Solid(kInk));
    Fill(img, Circle(cx, cy, 13), Solid(f.skin));
    Fill(img, Intersect(Circle(cx, cy, 13.5f), Rect(cx - 14, cy - 15, cx + 14, cy - 6)),
         Solid(f.hair));
    if (f.beard)
      Fill(img, Intersect(Circle(cx, cy, 13.5f), Rect(cx - 14, cy + 6, cx + 14, cy + 15)),
           Solid(f.hair));
  }
  Fill(img, Circle(cx - 5, cy - 2, 1.8f), Solid(kInk));
  Fill(img, Circle(cx + 5, cy - 2, 1.8f), Solid(kInk));
  const float lift = good ? 2.0f : -2.0f;
  Fill(img, Polyline({{cx - 5, cy + 4}, {cx, cy + 4 + lift}, {cx + 5, cy + 4}}, 1.0f),
       Solid(good ? kTerracottaDark : kInk));
  const float tilt = good ? -1.0f : 1.5f;
  Fill(img, Polyline({{cx - 8, cy - 6 + tilt}, {cx - 3, cy - 6}}, 0.8f), Solid(kInk));
  Fill(img, Polyline({{cx + 3, cy - 6}, {cx + 8, cy - 6 + tilt}}, 0.8f), Solid(kInk));
}

Image Faces() {
  Image img(kFace * kFaceCount, kFace * 2);
  for (int i = 0; i < kFaceCount; ++i)
    for (int row = 0; row < 2; ++row) Face(img, i, row, kFaces[i]);
  return img;
}

}  // namespace

void AddSpeechAssets(std::vector<Asset>* out) {
  for (int n = 0; n < 3; ++n)
    for (int corner = 0; corner < 4; ++corner) {
      Asset a;
      a.file = std::string("images\\map\\people\\swin_s") + std::to_string(n + 1) + "_" +
               kCorners[corner] + ".png";
      a.width = PictureW(n, corner);
      a.height = PictureH(n, corner);
      a.note = std::string("speech window of size ") + std::to_string(n + 1) + ", corner " +
               kCorners[corner] + ": a parchment panel whose tail points at the speaker";
      a.draw = [n, corner] { return Panel(n, corner); };
      out->push_back(std::move(a));
    }
  Asset faces;
  faces.file = "images\\map\\people\\faces.png";
  faces.width = kFace * kFaceCount;
  faces.height = kFace * 2;
  faces.note = "speakers' faces, 40 x 40: the cast's face_nodes and the guide's, good row over bad";
  faces.draw = Faces;
  out->push_back(std::move(faces));
}

}  // namespace artgen
