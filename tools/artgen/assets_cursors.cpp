// Mouse pointers: an arrow and a pointing hand, gold and cream with dark outlines. The hot spot
// (where the pointer points) goes into the index; a cursor node places its picture so that this
// pixel sits at the node's origin.
#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

Image Arrow() {
  Image img(32, 32);
  std::vector<Point> pts;
  for (Point p : {Point{0, 0}, Point{0, 21}, Point{5, 16.5f}, Point{8.5f, 25}, Point{12, 23.5f},
                  Point{8.8f, 15.2f}, Point{15, 15}})
    pts.push_back({p.x + 2.5f, p.y + 2.5f});
  const Shape arrow = Polygon(pts);
  DropShadow(img, arrow, 1.5f, 2.0f, 1.2f, WithAlpha(kBlack, 0.45f));
  Fill(img, Grow(arrow, 1.5f), Solid(kInk));
  Fill(img, arrow,
       Linear({2, 2}, {14, 26}, {{0, kGoldLight}, {0.6f, kGold}, {1, Darken(kGold, 0.1f)}}));
  Bevel(img, arrow, 2.0f, kWhite, kGoldDark, 0.5f);
  return img;
}

Image Hand() {
  Image img(32, 32);
  const Shape palm = RoundRect(8.8f, 14.5f, 26, 28.5f, 5);
  const Shape thumb = Capsule({10, 23.5f}, {5.2f, 17.8f}, 2.8f);
  const Shape fingers[] = {Capsule({16, 13.5f}, {16, 17.5f}, 3.0f),
                           Capsule({20, 14.5f}, {20, 18.5f}, 2.9f),
                           Capsule({23.6f, 16}, {23.6f, 19.5f}, 2.5f)};
  const Shape index = Capsule({12.2f, 4.6f}, {12.2f, 16}, 3.2f);
  const Shape all = Union({palm, thumb, fingers[0], fingers[1], fingers[2], index});
  DropShadow(img, all, 1.5f, 2.0f, 1.2f, WithAlpha(kBlack, 0.45f));
  const Paint skin = Linear({6, 4}, {24, 28}, {{0, kCream}, {1, Rgb(0xE9D3A8)}});
  // Part by part, so each one keeps an edge line where it overlaps the one before.
  for (const Shape& part : {palm, thumb, fingers[2], fingers[1], fingers[0], index}) {
    Fill(img, Grow(part, 1.4f), Solid(kInk));
    Fill(img, part, skin);
  }
  Bevel(img, all, 2.0f, kWhite, Rgb(0x9C7A4A), 0.35f);
  // A gold cuff at the wrist.
  const Shape cuff = Intersect(Grow(palm, 0.0f), Rect(0, 25.5f, 32, 32));
  Fill(img, cuff, GoldPaint(25.5f, 28.5f));
  return img;
}

}  // namespace

void AddCursorAssets(std::vector<Asset>* out) {
  auto add = [&](const char* name, const char* note, Point hot, std::function<Image()> draw) {
    Asset a;
    a.file = std::string("images\\cursors\\") + name + ".png";
    a.width = 32;
    a.height = 32;
    a.note = note;
    a.draw = std::move(draw);
    a.hot_spot = hot;
    out->push_back(std::move(a));
  };
  add("cursor_arrow", "arrow pointer; hot spot at the tip", {2, 2}, Arrow);
  add("cursor_hand", "pointing hand (over buttons); hot spot at the fingertip", {12, 1}, Hand);
}

}  // namespace artgen
