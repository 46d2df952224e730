/*
 * Draws small shapes, gradients, noise and text into in-memory pictures and compares the results
 * with values worked out by hand. A shape is a function from a point to a signed distance and a
 * paint a function from a point to a colour; Fill turns the two into pixel coverage and colour.
 * Results are read as floats through At, or as bytes through ToRgba8 and ByteAt where rounding and
 * the file format matter. Each test builds its own pictures, so the tests share only the constants
 * and ByteAt and can run in any order.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <memory>

#include "tools/artgen/draw.h"
#include "tools/artgen/text.h"

namespace artgen {
namespace {

const Color kRed = Rgb(0xFF0000), kBlue = Rgb(0x0000FF);

// The straight bytes of one pixel after the picture's conversion to RGBA.
struct Px {
  // Ints take a byte without narrowing and print as plain numbers when a comparison fails.
  int r, g, b, a;
};
// Rows are packed without padding, four bytes to a pixel: with width 10, pixel (6, 3) starts at
// byte (3 * 10 + 6) * 4 = 144. Nothing checks the range, so width must be the picture's own and
// (x, y) must lie inside it.
Px ByteAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
  const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(ArtPrimitivesTest, FilledRectCoversInsideNotOutsideAndHalfOnAHalfPixelEdge) {
  Image img(10, 8);
  // Left, top and bottom edges on pixel boundaries; the right edge through the middle of column 6.
  Fill(img, Rect(2, 2, 6.5f, 6), Solid(kRed));
  const std::vector<std::uint8_t> rgba = img.ToRgba8();
  struct Case {
    int x, y, alpha;
  } cases[] = {{2, 2, 255}, {5, 5, 255}, {4, 3, 255}, {1, 3, 0},   {3, 1, 0},
               {3, 6, 0},   {7, 3, 0},   {0, 0, 0},   {6, 3, 128}, {6, 5, 128}};
  for (const Case& c : cases) {
    // Half coverage is 0.5 * 255 = 127.5, which rounds up to the 128 expected in column 6.
    const Px p = ByteAt(rgba, 10, c.x, c.y);
    EXPECT_EQ(p.a, c.alpha) << c.x << "," << c.y;
    // Straight alpha: a partly covered pixel keeps the full colour.
    if (c.alpha > 0) {
      // Red is compared only where something was drawn, because the colour under zero alpha
      // depends on what lies nearby.
      EXPECT_EQ(p.r, 255) << c.x << "," << c.y;
    }
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.b, 0);
  }
}

TEST(ArtPrimitivesTest, DiscIsSolidInTheMiddleEmptyOutsideAndHalfOnItsEdge) {
  Image img(32, 32);
  Fill(img, Circle(16, 16, 8), Solid(kBlue));
  // Pixel centres lie at index + 0.5, so (15, 15) is only 0.71 from the disc's centre, while (16,
  // 28) is 12.5 away, well past the radius of 8.
  EXPECT_FLOAT_EQ(img.At(15, 15).a, 1.0f);
  EXPECT_FLOAT_EQ(img.At(0, 0).a, 0.0f);
  EXPECT_FLOAT_EQ(img.At(16, 28).a, 0.0f);
  // Pixel (23, 16) has its centre 7.52 from the disc's: coverage 0.5 + 0.48.
  EXPECT_NEAR(img.At(23, 16).a, 0.5f + (8.0f - std::hypot(7.5f, 0.5f)), 1e-4f);
  EXPECT_FLOAT_EQ(img.At(23, 16).b, 1.0f);
  // Symmetric about the centre.
  EXPECT_FLOAT_EQ(img.At(8, 15).a, img.At(23, 15).a);
  // Column or row i mirrors to 31 - i: the centres 8.5 and 23.5 are both 7.5 from 16.
  EXPECT_FLOAT_EQ(img.At(15, 8).a, img.At(15, 23).a);
}

TEST(ArtPrimitivesTest, LayersComposeInStraightAlpha) {
  Image img(4, 1);
  img.Blend(0, 0, kRed, 0.5f);
  img.Blend(1, 0, kRed, 0.5f);
  // The order counts. Blue on top keeps its full 0.5, while the red beneath is cut to 0.5 * 0.5 =
  // 0.25, and dividing by the total of 0.75 gives the thirds expected below.
  img.Blend(1, 0, kBlue, 0.5f);
  // The colour's own alpha multiplies the coverage: 0.5 * 1.0, then halved by Erase to 0.25, which
  // is 63.75 and rounds to 64.
  img.Blend(2, 0, WithAlpha(kRed, 0.5f), 1.0f);
  img.Erase(2, 0, 0.5f);
  const std::vector<std::uint8_t> rgba = img.ToRgba8();
  const Px half = ByteAt(rgba, 4, 0, 0);
  EXPECT_EQ(half.r, 255);
  EXPECT_EQ(half.a, 128);
  // Blue half over red half: a = 0.75, colour 1/3 red, 2/3 blue.
  const Px both = ByteAt(rgba, 4, 1, 0);
  EXPECT_EQ(both.r, 85);
  EXPECT_EQ(both.b, 170);
  EXPECT_EQ(both.a, 191);
  // Erasing takes alpha away and leaves the colour.
  const Px erased = ByteAt(rgba, 4, 2, 0);
  EXPECT_EQ(erased.r, 255);
  EXPECT_EQ(erased.a, 64);
  // The empty pixel beside them takes their colour under zero alpha (no dark fringe).
  const Px empty = ByteAt(rgba, 4, 3, 0);
  EXPECT_EQ(empty.a, 0);
  // Its direct neighbour, pixel 2, is pure red. Filtering that mixes adjacent texels would
  // otherwise pull black into the edge.
  EXPECT_EQ(empty.r, 255);
}

TEST(ArtPrimitivesTest, PngHoldsTheBytesAsRgba) {
  Image img(5, 3);
  Fill(img, Circle(2.5f, 1.5f, 1.6f), Solid(Rgb(0x336699, 0.8f)));
  const std::vector<std::uint8_t> rgba = img.ToRgba8();
  const std::vector<std::uint8_t> png = EncodePng(5, 3, rgba);
  int w = 0, h = 0, channels = 0;
  // Asking for 4 makes stb_image return four bytes per pixel whatever the file holds, while
  // channels reports the file's own count. The check on channels is therefore what proves that the
  // PNG itself carries alpha.
  stbi_uc* back = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &channels, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(channels, 4);
  EXPECT_EQ(std::vector<std::uint8_t>(back, back + rgba.size()), rgba);
  // The comparison used a copy, so the decoder's buffer can go back to stb_image here.
  stbi_image_free(back);
}

TEST(ArtPrimitivesTest, ShapesGiveSignedDistances) {
  struct Case {
    const char* name;
    Shape shape;
    Point inside, outside;
    Point edge;  // a point on the edge
  };
  // The same square in both vertex orders: the sign of the distance must not depend on the
  // winding.
  const std::vector<Point> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<Point> square_ccw = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  // The less obvious points: the round rect's corner arc is centred on (3, 3), and (0.3, 0.3) is
  // 3.82 from there, outside the radius of 3. The star's edge from its tip (10, 0) to the notch
  // (3.54, 3.54) passes x = 5 at y = 2.74, so (5, 3) is just outside. The quarter turn stands the
  // 10 by 2 rect upright, which swaps the roles of (0, 4) and (4, 0).
  const Case cases[] = {
      {"rect", Rect(0, 0, 10, 10), {5, 5}, {12, 5}, {10, 3}},
      {"round rect", RoundRect(0, 0, 10, 10, 3), {5, 5}, {0.3f, 0.3f}, {5, 0}},
      {"polygon", Polygon(square), {5, 5}, {-1, 5}, {0, 5}},
      {"polygon other winding", Polygon(square_ccw), {5, 5}, {5, 11}, {5, 10}},
      {"hexagon", FlatHexagon(0, 0, 20), {9, 0}, {0, 9}, {10, 0}},
      {"capsule", Capsule({0, 0}, {10, 0}, 2), {5, 1}, {5, 3}, {12, 0}},
      {"star", Star(0, 0, 5, 10, 4, 0), {9, 0}, {5, 3}, {10, 0}},
      {"subtract", Subtract(Circle(0, 0, 5), Circle(0, 0, 2)), {3.5f, 0}, {0, 0}, {5, 0}},
      {"rotated rect", Rotate(Rect(-5, -1, 5, 1), 0, 0, 1.5707963f), {0, 4}, {4, 0}, {0, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_LT(c.shape(c.inside.x, c.inside.y), 0.0f) << c.name;
    EXPECT_GT(c.shape(c.outside.x, c.outside.y), 0.0f) << c.name;
    EXPECT_NEAR(c.shape(c.edge.x, c.edge.y), 0.0f, 1e-3f) << c.name;
  }
  // A hexagon 20 across its corners is 20 * sqrt(3) / 2 tall.
  EXPECT_NEAR(FlatHexagon(0, 0, 20)(0, 10 * 0.8660254f), 0.0f, 1e-3f);
}

TEST(ArtPrimitivesTest, BevelLightsTheUpperLeftAndShadesTheLowerRight) {
  Image img(20, 20);
  const Shape box = Rect(2, 2, 18, 18);
  Fill(img, box, Solid(Rgb(0x808080)));
  // The fill is 128 / 255, about 0.5, so the limits 0.6 and 0.4 below show a clear shift to light
  // or dark. Pixel (10, 10) is 7.5 from the nearest edge, beyond the bevel's width of 3.
  Bevel(img, box, 3, Rgb(0xFFFFFF), Rgb(0x000000), 0.8f);
  EXPECT_GT(img.At(10, 2).r, 0.6f);                    // top edge
  EXPECT_GT(img.At(2, 10).r, 0.6f);                    // left edge
  EXPECT_LT(img.At(10, 17).r, 0.4f);                   // bottom edge
  EXPECT_LT(img.At(17, 10).r, 0.4f);                   // right edge
  EXPECT_NEAR(img.At(10, 10).r, 128 / 255.0f, 1e-4f);  // the middle is untouched
  Image inset(20, 20);
  Fill(inset, box, Solid(Rgb(0x808080)));
  // The last argument turns the bevel inwards, so the light and dark sides change places.
  Bevel(inset, box, 3, Rgb(0xFFFFFF), Rgb(0x000000), 0.8f, true);
  EXPECT_LT(inset.At(10, 2).r, 0.4f);
  EXPECT_GT(inset.At(10, 17).r, 0.6f);
}

TEST(ArtPrimitivesTest, ShadowAndGlowFallOffOutsideTheShape) {
  Image img(40, 40);
  // The offset moves the shadow to 14..24 on both axes. Pixel 24 has its centre half a pixel past
  // that edge, so its alpha is near half of 0.5, and pixel 30 is beyond the blur's reach.
  DropShadow(img, Rect(10, 10, 20, 20), 4, 4, 3, Rgb(0x000000, 0.5f));
  EXPECT_NEAR(img.At(18, 18).a, 0.5f, 1e-4f);  // deep inside the offset shape
  EXPECT_GT(img.At(24, 18).a, 0.1f);           // on its edge: half
  EXPECT_LT(img.At(24, 18).a, 0.4f);
  EXPECT_FLOAT_EQ(img.At(30, 30).a, 0.0f);
  Image glow(40, 40);
  Glow(glow, Circle(20, 20, 5), 8, Rgb(0xFFFFFF));
  EXPECT_GT(glow.At(26, 20).a, glow.At(29, 20).a);
  // The centre of this pixel is about 10.5 outside the circle, past the glow's reach of 8, so
  // nothing at all may be left there.
  EXPECT_FLOAT_EQ(glow.At(35, 20).a, 0.0f);
}

TEST(ArtPrimitivesTest, GradientsAndNoise) {
  const Paint lin = Vertical(0, 10, Rgb(0x000000), Rgb(0xFFFFFF));
  EXPECT_FLOAT_EQ(lin(3, 0).r, 0.0f);
  EXPECT_FLOAT_EQ(lin(3, 5).r, 0.5f);
  // Past its end the gradient holds the last colour.
  EXPECT_FLOAT_EQ(lin(3, 20).r, 1.0f);
  const Paint rad = Radial({0, 0}, 10, {{0, Rgb(0xFFFFFF)}, {1, Rgb(0x000000)}});
  EXPECT_FLOAT_EQ(rad(0, 0).r, 1.0f);
  // (3, 4) is 5 from the centre, half the radius, hence halfway between the two stops.
  EXPECT_NEAR(rad(3, 4).r, 0.5f, 1e-6f);

  float lo = 1, hi = 0;
  for (int i = 0; i < 400; ++i) {
    // Uneven steps land between whole coordinates as well as on them. For the first 23 samples y -
    // 16 is negative, so the tiling check also covers wrapping below zero.
    const float x = i * 0.37f, y = i * 0.71f;
    const float v = Fbm(x, y, 5, 4);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    EXPECT_EQ(v, Fbm(x, y, 5, 4));  // a pure function
    // A tile of period 8 repeats.
    EXPECT_NEAR(ValueNoise(x, y, 9, 8), ValueNoise(x + 8, y - 16, 9, 8), 1e-5f);
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  // A constant would pass the two range checks, so the values must also vary.
  EXPECT_GT(hi - lo, 0.3f);
  EXPECT_NE(ValueNoise(1.5f, 2.5f, 1), ValueNoise(1.5f, 2.5f, 2));  // seeds differ
}

TEST(ArtPrimitivesTest, BlurKeepsTheMassAndSpreadsIt) {
  Mask m(21, 21);
  // A single lit cell in the middle leaves the blur room on all sides, so none of its mass is lost
  // over the border.
  m.at(10, 10) = 1.0f;
  const Mask b = Blur(m, 2);
  float sum = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) sum += b.at(x, y);
  EXPECT_NEAR(sum, 1.0f, 1e-4f);
  EXPECT_LT(b.at(10, 10), 1.0f);
  EXPECT_GT(b.at(12, 10), 0.0f);
  EXPECT_FLOAT_EQ(b.at(8, 10), b.at(12, 10));
}

TEST(ArtPrimitivesTest, TextIsAShapeCentredWhereAsked) {
  Font font;
  // The rest of the test measures this font, so it stops here if the file cannot be loaded.
  ASSERT_TRUE(font.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
  EXPECT_FALSE(Font().Load("/nonexistent.ttf"));
  const Shape text = font.Centred("II", 40, 50, 30);
  EXPECT_NEAR((text.bounds.x0 + text.bounds.x1) * 0.5f, 50, 0.5f);
  EXPECT_NEAR((text.bounds.y0 + text.bounds.y1) * 0.5f, 30, 0.5f);
  EXPECT_GT(text.bounds.x1 - text.bounds.x0, 20.0f);
  // Inside the first stem, in the gap between the letters (the middle), and far away.
  EXPECT_LT(text(text.bounds.x0 + 2, 30), 0.0f);
  EXPECT_GT(text(50, 30), 0.0f);
  EXPECT_NEAR(text(text.bounds.x0 - 10, 30), 10.0f, 0.6f);
  EXPECT_GT(text(500, 30), 100.0f);
  EXPECT_GT(font.Advance("II", 40), font.Advance("I", 40));
  // The spacing of 5 is added once for two letters, between them; adding it after each letter
  // would give 10.
  EXPECT_NEAR(font.Advance("II", 40, 5) - font.Advance("II", 40), 5.0f, 1e-3f);
}

}  // namespace
}  // namespace artgen
