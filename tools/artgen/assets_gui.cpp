// GUI pieces: buttons in their three states (normal, cover = under the mouse, pressed), check
// box, slider, edit field, dialog and panel frames, the screen dim, the hint window and the
// loading bar. Buttons carry no text: the GUI draws their captions with the fonts.
#include <cmath>

#include "tools/artgen/art_common.h"
#include "tools/artgen/asset.h"

namespace artgen {
namespace {

using namespace palette;

enum class State { kNormal, kCover, kPressed };
constexpr State kStates[] = {State::kNormal, State::kCover, State::kPressed};
// The returned word becomes the end of a file name, so changing one renames the pictures: kCover
// for the wide button gives button_wide_cover.png. StateNote below feeds only the descriptive
// note.
const char* StateName(State s) {
  return s == State::kNormal ? "normal" : (s == State::kCover ? "cover" : "pressed");
}
const char* StateNote(State s) {
  return s == State::kNormal ? "normal" : (s == State::kCover ? "under the mouse" : "pressed");
}

// Handed to GoldPaint as its third argument when DrawButtonBody paints the rim. The sign matters:
// above zero for cover, below zero for pressed.
float RimLighten(State s) {
  return s == State::kCover ? 0.25f : (s == State::kPressed ? -0.1f : 0.0f);
}

// Cover pulls the base colour 45 percent of the way to a bright orange before lightening it, so
// the hue shifts as well as the brightness. Pressed only darkens, and normal returns the base
// untouched.
Color FaceColor(const Color& base, State s) {
  return s == State::kCover ? Lighten(Mix(base, Rgb(0xE8834E), 0.45f), 0.06f)
                            : (s == State::kPressed ? Darken(base, 0.18f) : base);
}

// The body of a button: drop shadow, dark outline, gold rim, a face with a soft sheen. Pressed
// sits 2 pixels lower with a smaller shadow and its bevel turned in.
void DrawButtonBody(Image& img, const Shape& body_at_rest, State s, const Color& base, float rim) {
  const bool pressed = s == State::kPressed;
  const Shape body = pressed ? Translate(body_at_rest, 0, 2) : body_at_rest;
  // The shadow is cast from the resting shape in every state, so it stays put while the button
  // moves. When pressed, its 2 pixel offset equals the body's own shift, which puts it right
  // beneath the body with only its soft edge showing.
  DropShadow(img, body_at_rest, 0, pressed ? 2.0f : 2.5f, pressed ? 1.0f : 2.0f,
             WithAlpha(kBlack, 0.45f));
  Fill(img, body, Solid(kInk));
  // The layers are painted from the outside in, each covering the middle of the last. With a rim
  // of 4 the gold begins 1.25 pixels inside the body and the dark line round the face begins at
  // 3.25, which leaves 2 pixels of gold. A rim of 2 or less would hide the gold completely.
  const Shape gold = Grow(body, -1.25f);
  Fill(img, gold, GoldPaint(gold.bounds.y0, gold.bounds.y1, RimLighten(s)));
  Bevel(img, gold, 1.5f, kWhite, kInk, 0.5f, pressed);
  const Shape face = Grow(body, -rim);
  Fill(img, Grow(face, 0.75f), Solid(WithAlpha(kInk, 0.8f)));
  const Color c = FaceColor(base, s);
  Fill(img, face, Vertical(face.bounds.y0, face.bounds.y1, Lighten(c, 0.16f), Darken(c, 0.16f)));
  Bevel(img, face, 3.0f, kWhite, kInk, pressed ? 0.45f : 0.3f, pressed);
  // The sheen covers only the upper half of the face: the rectangle cuts it at the middle, and the
  // inset of 1.5 keeps it off the face's edge. A pressed button goes without it, which helps it
  // look sunken.
  if (!pressed) {
    const float mid = (face.bounds.y0 + face.bounds.y1) * 0.5f;
    const Shape sheen = Intersect(Grow(face, -1.5f), Rect(0, 0, face.bounds.x1 + 4, mid));
    Fill(img, sheen,
         Vertical(face.bounds.y0, mid, WithAlpha(kWhite, 0.30f), WithAlpha(kWhite, 0.06f)));
  }
  if (s == State::kCover) Stroke(img, Grow(face, -1.0f), 1.2f, Solid(WithAlpha(kGoldLight, 0.7f)));
}

// The 4.5 pixels left free at the bottom hold the shadow and the pressed shift. At a height of 56
// the body ends at 51.5 at rest and at 53.5 when pressed, still inside the picture.
Image Button(int w, int h, float radius, State s) {
  Image img(w, h);
  DrawButtonBody(img, RoundRect(2, 1.5f, w - 2.0f, h - 4.5f, radius), s, kTerracotta, 4.0f);
  return img;
}

Image CloseButton(State s) {
  Image img(48, 48);
  DrawButtonBody(img, Circle(24, 22.5f, 20.5f), s, kTerracotta, 4.0f);
  // Must equal the shift DrawButtonBody gives a pressed body, or the cross would slide off the
  // centre of its disc.
  const float dy = s == State::kPressed ? 2.0f : 0.0f;
  const float k = 7.5f;
  const Shape cross = Union(Capsule({24 - k, 22.5f + dy - k}, {24 + k, 22.5f + dy + k}, 2.6f),
                            Capsule({24 - k, 22.5f + dy + k}, {24 + k, 22.5f + dy - k}, 2.6f));
  DropShadow(img, cross, 0, 1.0f, 1.0f, WithAlpha(kBlack, 0.35f));
  Fill(img, Grow(cross, 1.3f), Solid(kInk));
  Fill(img, cross, Solid(s == State::kCover ? kWhite : kCream));
  return img;
}

// Both pictures share everything up to the tick, so switching between them moves nothing but the
// tick.
Image CheckBox(bool checked) {
  Image img(32, 32);
  const Shape box = RoundRect(3, 2.5f, 29, 28.5f, 5);
  DropShadow(img, box, 0, 1.5f, 1.5f, WithAlpha(kBlack, 0.4f));
  Fill(img, box, Solid(kInk));
  const Shape gold = Grow(box, -1.25f);
  Fill(img, gold, GoldPaint(gold.bounds.y0, gold.bounds.y1));
  const Shape well = Grow(box, -3.5f);
  Fill(img, Grow(well, 0.75f), Solid(WithAlpha(kInk, 0.8f)));
  Fill(img, well, Vertical(well.bounds.y0, well.bounds.y1, kMarbleShade, kMarble));
  // The last argument turns the bevel inwards, as for a pressed button, so the well looks cut into
  // the box.
  Bevel(img, well, 4.0f, kWhite, kInk, 0.35f, true);
  if (checked) {
    const Shape tick = Polyline({{9.5f, 15.5f}, {14.0f, 20.5f}, {23.5f, 8.5f}}, 2.4f);
    DropShadow(img, tick, 0.5f, 1.5f, 1.0f, WithAlpha(kBlack, 0.35f));
    Fill(img, Grow(tick, 1.2f), Solid(kInk));
    Fill(img, tick, Vertical(8, 22, kOliveLight, kOliveDark));
  }
  return img;
}

Image SliderTrack() {
  Image img(300, 16);
  // The radius is half of the 11 pixel height, which makes the ends fully round.
  const Shape track = RoundRect(1.5f, 2.5f, 298.5f, 13.5f, 5.5f);
  Fill(img, track, Solid(kInk));
  const Shape groove = Grow(track, -1.5f);
  Fill(img, groove,
       Vertical(groove.bounds.y0, groove.bounds.y1, Darken(kSandDark, 0.35f), kSandDark));
  Bevel(img, groove, 3.0f, kWhite, kInk, 0.45f, true);
  return img;
}

Image SliderKnob() {
  Image img(28, 28);
  // The centre sits one pixel above the middle of the picture to leave room for the shadow below.
  // The asset's note quotes (14, 13), so the two must change together.
  const Shape knob = Circle(14, 13, 11.5f);
  DropShadow(img, knob, 0, 2, 1.5f, WithAlpha(kBlack, 0.45f));
  Fill(img, knob, Solid(kInk));
  const Shape gold = Grow(knob, -1.25f);
  // The gradient starts up and to the left of the knob's centre, so the highlight falls off centre
  // and the disc looks domed.
  Fill(img, gold, Radial({10.5f, 9.0f}, 13.0f, {{0, kGoldLight}, {0.55f, kGold}, {1, kGoldDark}}));
  Bevel(img, gold, 2.5f, kWhite, kInk, 0.45f);
  Stroke(img, Circle(14, 13, 5.5f), 1.2f, Solid(WithAlpha(kGoldDark, 0.8f)));
  Fill(img, Circle(14, 13, 4.8f), Solid(WithAlpha(kGoldLight, 0.5f)));
  return img;
}

Image EditField() {
  Image img(320, 44);
  const Shape field = RoundRect(1.5f, 1.5f, 318.5f, 42.5f, 7);
  Fill(img, field, Solid(kInk));
  const Shape inside = Grow(field, -1.5f);
  // Darker at the top than at the bottom, which together with the inward bevel makes the field
  // look recessed.
  Fill(img, inside, Vertical(inside.bounds.y0, inside.bounds.y1, Rgb(0xEFE2C2), Rgb(0xFBF5E6)));
  Bevel(img, inside, 4.0f, kWhite, kInk, 0.3f, true);
  return img;
}

Image DialogFrame() {
  Image img(512, 320);
  const Shape outer = RoundRect(6, 4, 506, 312, 16);
  DropShadow(img, outer, 0, 4, 5, WithAlpha(kBlack, 0.5f));
  // The returned shape is the marble area inside the frame. The band, its divider and the gold
  // line are all cut from it, so they follow its outline and stay off the frame.
  const Shape marble = DrawMarblePanel(img, outer, 8.0f, 11);
  // The title band across the top of the marble; the title text goes on it.
  const float band_bottom = marble.bounds.y0 + 46;
  const Shape band = Intersect(marble, Rect(0, 0, 512, band_bottom));
  Fill(img, band,
       Vertical(marble.bounds.y0, band_bottom, Lighten(kTerracotta, 0.12f),
                Darken(kTerracotta, 0.2f)));
  Bevel(img, band, 4.0f, kWhite, kInk, 0.3f);
  // A dark strip 4.5 pixels high with a 2.5 pixel gold one over it, leaving a dark line of 1 pixel
  // above and below. With the band ending at y 59, dark runs from 57.5 to 62 and gold from 58.5 to
  // 61.
  Fill(img, Intersect(marble, Rect(0, band_bottom - 1.5f, 512, band_bottom + 3.0f)), Solid(kInk));
  Fill(img, Intersect(marble, Rect(0, band_bottom - 0.5f, 512, band_bottom + 2.0f)),
       GoldPaint(band_bottom - 0.5f, band_bottom + 2.0f, 0.1f));
  // A thin gold line round the body, as on painted panels.
  const Shape body = Intersect(Grow(marble, -7), Rect(0, band_bottom + 8, 512, 320));
  Stroke(img, body, 1.2f, Solid(WithAlpha(kGold, 0.75f)));
  return img;
}

Image LargePanel() {
  Image img(400, 560);
  const Shape outer = RoundRect(6, 4, 394, 552, 18);
  DropShadow(img, outer, 0, 4, 5, WithAlpha(kBlack, 0.5f));
  const Shape marble = DrawMarblePanel(img, outer, 8.0f, 23);
  // Greek key bands along the top and the bottom.
  for (float y : {marble.bounds.y0 + 12, marble.bounds.y1 - 12 - 26}) {
    const Shape band = Rect(marble.bounds.x0 + 10, y, marble.bounds.x1 - 10, y + 26);
    Fill(img, Grow(band, 1.5f), Solid(kInk));
    Fill(img, band, Vertical(y, y + 26, kTerracotta, Darken(kTerracotta, 0.15f)));
    // The key is 18 high in a band of 26, so 4 pixels of terracotta stay free above and below it.
    // The gold gradient spans the same 18 pixels.
    const Shape key = GreekKey(band.bounds.x0 + 4, band.bounds.x1 - 4, y + 4, 18);
    Fill(img, Grow(key, 0.8f), Solid(WithAlpha(kInk, 0.6f)));
    Fill(img, key, GoldPaint(y + 4, y + 22, 0.15f));
  }
  return img;
}

Image Dim() {
  Image img(8, 8);
  FillAll(img, Solid(WithAlpha(kBlack, 0.5f)));
  return img;
}

// The top-left corner of the hint window. Its right column is the top edge and its bottom row
// the left edge, so the window's edges can be stretched from it; inside it is the fill colour.
Image HintCorner() {
  Image img(16, 16);
  // The window is far larger than the picture, so only its top-left corner lands inside. The
  // rounding ends at 1 + 9 = 10, so by column 15 and row 15 the edges are straight and can be
  // stretched without distortion.
  const Shape window = RoundRect(1, 1, 64, 64, 9);
  Fill(img, window, Solid(Rgb(0x7A5634)));
  Fill(img, Grow(window, -1.5f), Solid(kParchment));
  return img;
}

Image HintFill() {
  Image img(4, 4);
  // Must stay the same colour as the inside of HintCorner, or a seam would show where the two
  // meet.
  FillAll(img, Solid(kParchment));
  return img;
}

Image LoadingFrame() {
  Image img(520, 40);
  const Shape outer = RoundRect(1.5f, 1.5f, 518.5f, 38.5f, 18.5f);
  Fill(img, outer, Solid(kInk));
  const Shape gold = Grow(outer, -1.25f);
  Fill(img, gold, GoldPaint(gold.bounds.y0, gold.bounds.y1));
  Bevel(img, gold, 2.5f, kWhite, kInk, 0.55f);
  // The groove measures 500 by 24 from (10, 8), exactly the size of LoadingFill's picture, so the
  // fill drawn at that point covers it. Change the two together.
  const Shape groove = RoundRect(10, 8, 510, 32, 12);
  Fill(img, Grow(groove, 1.5f), Solid(kInk));
  Fill(img, groove, Vertical(8, 32, Rgb(0x2E1F12), Rgb(0x5A4028)));
  Bevel(img, groove, 4.0f, kWhite, kBlack, 0.35f, true);
  return img;
}

Image LoadingFill() {
  Image img(500, 24);
  const Shape bar = RoundRect(0.5f, 0.5f, 499.5f, 23.5f, 11.5f);
  Fill(img, bar, GoldPaint(0, 24, 0.05f));
  Bevel(img, bar, 3.0f, kWhite, kInk, 0.4f);
  // A gloss along the top of the bar, cut off at y 10.
  Fill(img, Intersect(Grow(bar, -2.5f), Rect(0, 0, 500, 10)),
       Vertical(2, 10, WithAlpha(kWhite, 0.55f), WithAlpha(kWhite, 0.1f)));
  return img;
}

// Takes the bare name and adds the folder and extension. The size is passed separately from the
// drawing function, so it must match the Image that function creates.
void Add(std::vector<Asset>* out, std::string name, int w, int h, std::string note,
         std::function<Image()> draw) {
  AddAsset(out, "images\\gui\\" + name + ".png", w, h, std::move(note), std::move(draw));
}

}  // namespace

void AddGuiAssets(std::vector<Asset>* out) {
  struct ButtonKind {
    const char* name;
    int w, h;
    float radius;
  };
  // The drawing functions are stored here, not run. The lambda therefore copies k and s, because
  // the list and the loop variables are gone once the loops end. The centre in the note uses
  // whole-number division: a height of 56 gives 53 / 2 = 26, while the body's true middle is 26.5.
  for (const ButtonKind& k :
       {ButtonKind{"button_wide", 240, 56, 14}, ButtonKind{"button_medium", 180, 48, 12},
        ButtonKind{"button_small", 48, 48, 10}})
    for (State s : kStates)
      Add(out, std::string(k.name) + "_" + StateName(s), k.w, k.h,
          std::string(k.name) + ", " + StateNote(s) + "; face centre (" + std::to_string(k.w / 2) +
              ", " + std::to_string((k.h - 3) / 2) + "), 2 px lower when pressed",
          [k, s] { return Button(k.w, k.h, k.radius, s); });
  for (State s : kStates)
    Add(out, std::string("button_close_") + StateName(s), 48, 48,
        std::string("round close button, ") + StateNote(s), [s] { return CloseButton(s); });
  Add(out, "checkbox_unchecked", 32, 32, "check box, unchecked", [] { return CheckBox(false); });
  Add(out, "checkbox_checked", 32, 32, "check box, checked", [] { return CheckBox(true); });
  Add(out, "slider_track", 300, 16, "slider track", SliderTrack);
  Add(out, "slider_knob", 28, 28, "slider knob; its centre is at (14, 13)", SliderKnob);
  Add(out, "edit_field", 320, 44, "edit field background", EditField);
  // The coordinates in this note are typed by hand, so they need updating whenever DialogFrame's
  // outline or band height changes.
  Add(out, "dialog_frame", 512, 320,
      "dialog window: marble inside (15..497, 13..303), title band on y 13..59", DialogFrame);
  Add(out, "panel_large", 400, 560,
      "large marble panel (main menu), Greek key bands at top and bottom", LargePanel);
  Add(out, "dim", 8, 8, "screen dim: black at half alpha, stretch over the screen", Dim);
  Add(out, "hint_corner", 16, 16,
      "hint window corner (top left; mirror for the others). Column x = 15 is the top edge and row "
      "y = 15 the left edge, for stretching",
      HintCorner);
  Add(out, "hint_fill", 4, 4, "hint window fill (the corner's inside colour)", HintFill);
  Add(out, "loading_frame", 520, 40, "loading bar frame; the fill goes at (10, 8)", LoadingFrame);
  Add(out, "loading_fill", 500, 24, "loading bar fill, shown from the left as the bar grows",
      LoadingFill);
}

}  // namespace artgen
