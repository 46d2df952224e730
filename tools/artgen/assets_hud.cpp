// The map HUD and its two overlays: the marble plaques of the menu, view, gold and back panels, the
// round buttons on them (menu, help, view, back), the large play button (drawn light, so that the
// HUD's two colours tint it), the buy strip with its four slot frames, the reminder arrow, the
// view mode's small panel, and the help overlay's parchment with the card behind each text block.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

enum class State { kNormal, kCover, kPressed };
constexpr State kStates[] = {State::kNormal, State::kCover, State::kPressed};
const char* StateName(State s) {
  return s == State::kNormal ? "normal" : (s == State::kCover ? "cover" : "pressed");
}

// A marble plaque in a gold rim, filling the picture but for its shadow.
Image Plaque(int w, int h, float radius, std::uint32_t seed) {
  Image img(w, h);
  const Shape outer = RoundRect(3, 2, w - 3.0f, h - 5.0f, radius);
  DropShadow(img, outer, 0, 2.5f, 3, WithAlpha(kBlack, 0.45f));
  DrawMarblePanel(img, outer, 5.0f, seed);
  return img;
}

// A round terracotta button with a gold rim; pressed sits lower, cover glows.
Shape RoundButtonBody(Image& img, float size, State s, const Color& base) {
  const float c = size * 0.5f;
  const float dy = s == State::kPressed ? 2.0f : 0.0f;
  const Shape rest = Circle(c, c - 1.5f, c - 4.0f);
  const Shape body = Translate(rest, 0, dy);
  DropShadow(img, rest, 0, s == State::kPressed ? 1.5f : 2.5f, 2, WithAlpha(kBlack, 0.45f));
  Fill(img, body, Solid(kInk));
  const Shape gold = Grow(body, -1.25f);
  Fill(img, gold, GoldPaint(gold.bounds.y0, gold.bounds.y1, s == State::kCover ? 0.25f : 0.0f));
  const Shape face = Grow(body, -4.5f);
  const Color f = s == State::kCover ? Lighten(base, 0.15f)
                                     : (s == State::kPressed ? Darken(base, 0.18f) : base);
  Fill(img, face, Vertical(face.bounds.y0, face.bounds.y1, Lighten(f, 0.16f), Darken(f, 0.16f)));
  Bevel(img, face, 2.5f, kWhite, kInk, 0.3f, s == State::kPressed);
  return face;
}

void Symbol(Image& img, const Shape& glyph, State s) {
  Fill(img, Grow(glyph, 1.3f), Solid(kInk));
  Fill(img, glyph, Solid(s == State::kCover ? kWhite : kCream));
}

float PressDy(State s) { return s == State::kPressed ? 2.0f : 0.0f; }

// Three bars: back to the main menu.
Image MenuButton(State s) {
  Image img(56, 56);
  RoundButtonBody(img, 56, s, kTerracotta);
  const float dy = PressDy(s);
  std::vector<Shape> bars;
  for (float y : {19.0f, 26.5f, 34.0f}) bars.push_back(Capsule({19, y + dy}, {37, y + dy}, 2.2f));
  Symbol(img, Union(bars), s);
  return img;
}

// A question mark: the help overlay.
Image HelpButton(State s) {
  Image img(56, 56);
  RoundButtonBody(img, 56, s, kSeaDeep);
  const float dy = PressDy(s);
  std::vector<Point> hook;
  for (int i = 0; i <= 12; ++i) {
    const float a = 3.6f - 3.9f * static_cast<float>(i) / 12.0f;
    hook.push_back({28 + 7.5f * std::cos(a), 21 + dy - 7.5f * std::sin(a)});
  }
  hook.push_back({28, 32 + dy});
  const Shape mark = Union(Polyline(hook, 2.6f), Circle(28, 39 + dy, 2.8f));
  Symbol(img, mark, s);
  return img;
}

// An eye: the map without the HUD.
Image ViewButton(State s) {
  Image img(64, 64);
  RoundButtonBody(img, 64, s, kOlive);
  const float dy = PressDy(s);
  const Shape lid = Intersect(Circle(32, 44 + dy, 22), Circle(32, 18 + dy, 22));
  const Shape eye = Subtract(lid, Grow(lid, -2.6f));
  const Shape pupil = Circle(32, 31 + dy, 5.5f);
  Symbol(img, Union(eye, pupil), s);
  return img;
}

// An arrow to the left: out of the shop, or out of the view.
Image BackButton(State s) {
  Image img(56, 56);
  RoundButtonBody(img, 56, s, kTerracotta);
  const float dy = PressDy(s);
  const Shape head = Polygon({{16, 27 + dy}, {28, 17 + dy}, {28, 37 + dy}});
  const Shape shaft = Capsule({26, 27 + dy}, {39, 27 + dy}, 3.2f);
  Symbol(img, Union(head, shaft), s);
  return img;
}

// The play button: a wide light stone face in a gold rim, so that the colours of a3_map tint it.
Image PlayButton(State s) {
  Image img(220, 84);
  const float dy = PressDy(s);
  const Shape rest = RoundRect(4, 3, 216, 76, 24);
  const Shape body = Translate(rest, 0, dy);
  DropShadow(img, rest, 0, s == State::kPressed ? 2 : 3.5f, 3, WithAlpha(kBlack, 0.45f));
  Fill(img, body, Solid(kInk));
  const Shape gold = Grow(body, -1.5f);
  Fill(img, gold, GoldPaint(gold.bounds.y0, gold.bounds.y1, s == State::kCover ? 0.3f : 0.05f));
  Bevel(img, gold, 2.0f, kWhite, kInk, 0.5f, s == State::kPressed);
  const Shape face = Grow(body, -6.0f);
  const Color top = s == State::kCover ? kWhite : Rgb(0xF8F4EA);
  const Color bottom = s == State::kPressed ? Rgb(0xB8B0A0) : Rgb(0xD2CABA);
  Fill(img, face, Vertical(face.bounds.y0, face.bounds.y1, top, bottom));
  Bevel(img, face, 3.0f, kWhite, kBlack, 0.3f, s == State::kPressed);
  // A triangle on the left: go.
  Symbol(img, Polygon({{30, 24 + dy}, {52, 39 + dy}, {30, 54 + dy}}), s);
  return img;
}

// Four dark slot frames in a marble strip; the shop's icons go inside them.
Image BuyStrip() {
  Image img = Plaque(460, 124, 16, 41);
  for (int i = 0; i < 4; ++i) {
    const float x = 22.0f + static_cast<float>(i) * 106.0f;
    const Shape frame = RoundRect(x, 14, x + 96, 106, 10);
    Fill(img, Grow(frame, 1.5f), Solid(kInk));
    Fill(img, frame, GoldPaint(14, 106));
    const Shape well = Grow(frame, -5);
    Fill(img, well, Vertical(19, 101, Rgb(0x4A3320), Rgb(0x6E4E30)));
    Bevel(img, well, 3.0f, kWhite, kBlack, 0.35f, true);
  }
  return img;
}

// The gold panel: a plaque with a coin stack at its left end.
Image GoldPanel() {
  Image img = Plaque(220, 64, 14, 43);
  for (int i = 2; i >= 0; --i) {
    const float y = 38.0f - static_cast<float>(i) * 6.0f;
    const Shape coin = Ellipse(34, y, 15, 8);
    Fill(img, Grow(coin, 1.2f), Solid(kInk));
    Fill(img, coin, GoldPaint(y - 8, y + 8, 0.15f));
    Stroke(img, Grow(coin, -3.0f), 1.0f, Solid(WithAlpha(kGoldDark, 0.8f)));
  }
  return img;
}

// A gold arrow pointing down, the reminder of what to do next.
Image ReminderArrow() {
  Image img(48, 64);
  const Shape arrow = Union(Polygon({{4, 30}, {44, 30}, {24, 60}}), RoundRect(14, 4, 34, 34, 4));
  Glow(img, arrow, 4, WithAlpha(kGoldLight, 0.6f));
  Fill(img, Grow(arrow, 1.5f), Solid(kInk));
  Fill(img, arrow, GoldPaint(4, 60, 0.2f));
  Bevel(img, arrow, 2.0f, kWhite, kInk, 0.45f);
  return img;
}

// The help overlay's parchment: a wide sheet with rolled ends.
Image Parchment() {
  Image img(920, 660);
  const Shape sheet = RoundRect(30, 24, 890, 630, 14);
  DropShadow(img, sheet, 0, 6, 8, WithAlpha(kBlack, 0.5f));
  Fill(img, Grow(sheet, 1.5f), Solid(Rgb(0x7A5634)));
  Fill(img, sheet, [](float x, float y) {
    const float n = Fbm(x / 90.0f, y / 90.0f, 57, 4);
    return Mix(kParchment, kSandDark, 0.1f + 0.25f * n);
  });
  for (float y : {24.0f, 630.0f}) {
    const Shape roll = Capsule({18, y}, {902, y}, 14);
    Fill(img, Grow(roll, 1.5f), Solid(Rgb(0x7A5634)));
    Fill(img, roll, Vertical(y - 14, y + 14, kSand, kSandDark));
    Bevel(img, roll, 4.0f, kWhite, kInk, 0.3f);
  }
  return img;
}

// The card behind one text block on the parchment.
Image HelpBlock() {
  Image img(400, 160);
  const Shape card = RoundRect(4, 4, 396, 156, 12);
  Fill(img, card, Solid(WithAlpha(kWhite, 0.28f)));
  Stroke(img, Grow(card, -2), 1.5f, Solid(WithAlpha(kGoldDark, 0.7f)));
  return img;
}

void Add(std::vector<Asset>* out, const std::string& name, int w, int h, std::string note,
         std::function<Image()> draw) {
  AddAsset(out, "images\\hud\\" + name + ".png", w, h, std::move(note), std::move(draw));
}

}  // namespace

void AddHudAssets(std::vector<Asset>* out) {
  Add(out, "menu_panel", 152, 80, "map HUD: the plaque of the menu and help buttons",
      [] { return Plaque(152, 80, 18, 37); });
  Add(out, "view_panel", 92, 92, "map HUD: the plaque of the view button",
      [] { return Plaque(92, 92, 20, 38); });
  Add(out, "back_panel", 84, 84, "map HUD: the plaque of the shop's back button",
      [] { return Plaque(84, 84, 20, 39); });
  Add(out, "view_mode_panel", 240, 84, "view mode: the small panel of its back button",
      [] { return Plaque(240, 84, 18, 40); });
  for (State s : kStates) {
    const std::string st = StateName(s);
    Add(out, "button_menu_" + st, 56, 56, "map HUD: menu button, " + st,
        [s] { return MenuButton(s); });
    Add(out, "button_help_" + st, 56, 56, "map HUD: help button, " + st,
        [s] { return HelpButton(s); });
    Add(out, "button_view_" + st, 64, 64, "map HUD: view button, " + st,
        [s] { return ViewButton(s); });
    Add(out, "button_back_" + st, 56, 56, "map HUD and view mode: back button, " + st,
        [s] { return BackButton(s); });
    Add(out, "button_play_" + st, 220, 84, "map HUD: play button (light, for tinting), " + st,
        [s] { return PlayButton(s); });
  }
  Add(out, "buy_strip", 460, 124, "map HUD: the buy strip with four slot frames", BuyStrip);
  Add(out, "gold_panel", 220, 64, "map HUD: the gold panel with a coin stack", GoldPanel);
  Add(out, "reminder_arrow", 48, 64, "map HUD: the reminder, pointing down", ReminderArrow);
  Add(out, "help_parchment", 920, 660, "map help: the parchment", Parchment);
  Add(out, "help_block", 400, 160, "map help: the card behind a text block", HelpBlock);
}

}  // namespace artgen
