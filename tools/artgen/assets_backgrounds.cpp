// The level backgrounds with scenery of their own: per background a 1024 by 768 back picture and
// its layers, packed in rows into one or two 1024 by 1024 atlases, and the Lua that names each
// layer's place in them (data/engine/backgrounds/<kind>_art.lua), so that the pictures and their
// rectangles are made in one place. The nodes and animations are written by hand beside it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/asset.h"
#include "tools/artgen/draw.h"
#include "tools/artgen/scene_painter.h"
#include "tools/artgen/shape.h"

namespace artgen {
namespace {

namespace sc = scene;

// The back picture's size and the side of a square atlas. BackgroundArtFiles spells the back's
// 1024 and 768 out as text in its IMAGES line, so a change to kW or kH has to be made there too.
constexpr int kW = 1024, kH = 768, kAtlas = 1024;

// One picture of a scene. The scene lists fill this with bare braces, so the order of the fields
// matters. The width covers all frames side by side and must divide evenly by their number: 256
// with 4 frames gives frames 64 wide.
struct Layer {
  std::string name;
  int w, h;
  int frames = 1;
  bool light = false;  // added as light rather than laid over
  std::function<void(Image&)> draw;
};

// Everything one background needs. The kind goes into the picture paths, the texture names and the
// Lua file's name, so it must differ between scenes. Layer names become keys of the IMAGES table,
// so they must differ across all scenes, which the prefix of each scene sees to.
struct Scene {
  std::string kind;   // "coast": images\backgrounds\coast\...
  std::string group;  // its resource group
  std::function<void(Image&)> back;
  std::vector<Layer> layers;
};

// Where a layer's top-left corner lies. Entry i of Pack's result belongs to layer i of the list it
// was given; the atlas counts from 0, while file and texture names count from 1.
struct Placed {
  int atlas, x, y;
};

// Rows left to right, a new row below when one is full, a new atlas when the rows are.
std::vector<Placed> Pack(const std::vector<Layer>& layers) {
  // Places go in list order and earlier gaps are never revisited, so the same list gives the same
  // places on each call; the pictures and the Lua rely on that. In Coast the sea, cover and clouds
  // take y = 0, 340 and 452. The trees would start at 574 and end at 1074, so they open the second
  // atlas at (0, 0). No side of a layer may exceed kAtlas, since nothing here splits or shrinks
  // one.
  std::vector<Placed> out;
  int atlas = 0, x = 0, y = 0, row = 0;
  for (const Layer& l : layers) {
    // The gap after a layer is not counted against the edge, so an exact fit stays in the row: in
    // Coast gb9_shadow_1 starts at 664 and ends at 664 + 360 = 1024.
    if (x + l.w > kAtlas) {
      x = 0;
      y += row;
      row = 0;
    }
    // Tested after the row break, and also in the middle of a row, where a layer taller than those
    // before it can still run past the bottom. It then starts the new atlas at its corner.
    if (y + l.h > kAtlas) {
      ++atlas;
      x = y = row = 0;
    }
    out.push_back({atlas, x, y});
    x += l.w + 2;  // a gap, so that filtering never reaches a neighbour
    row = std::max(row, l.h + 2);
  }
  return out;
}

// A layer drawn at the origin of a picture of its own size, then copied into place.
void CopyInto(Image& atlas, const Layer& l, int ox, int oy) {
  // Drawing into a picture of its own lets each layer use coordinates from (0, 0) and keeps a
  // shape or soft edge that overruns the layer's box from spilling onto its neighbours in the
  // atlas.
  Image own(l.w, l.h);
  l.draw(own);
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.w; ++x) atlas.Blend(ox + x, oy + y, own.At(x, y), 1.0f);
}

// Both the asset list and the Lua take their paths from this function and the next, so the two
// cannot disagree. The paths use backslashes, as data files do; main turns them into slashes for
// the disk.
std::string BackFile(const Scene& s) { return "images\\backgrounds\\" + s.kind + "\\back.png"; }
std::string AtlasFile(const Scene& s, int i) {
  return "images\\backgrounds\\" + s.kind + "\\layers_" + std::to_string(i + 1) + ".png";
}

// ---- the scenes ----

// A sprite the effects have built (images\\effects\\<sprite>.png), copied into the atlas as it is
// drawn there, so that the scene draws it without a texture of its own.
Layer Built(const std::string& name, const std::string& sprite, bool light = false) {
  // The effect list is built afresh on each call, but only to look up the size and the draw
  // function; the sprite itself is drawn later, when the atlas is.
  std::vector<Asset> effects;
  AddEffectAssets(&effects);
  for (const Asset& a : effects) {
    if (a.file != "images\\effects\\" + sprite + ".png") continue;
    // The draw function is copied into the closure because the local effect list is gone by the
    // time the atlas is drawn.
    return {name, a.width, a.height, 1, light, [draw = a.draw](Image& img) {
              const Image src = draw();
              for (int y = 0; y < src.height(); ++y)
                for (int x = 0; x < src.width(); ++x) img.Blend(x, y, src.At(x, y), 1.0f);
            }};
  }
  // With no effect of that file, the name still gets a layer, 1 by 1 and with nothing drawn, so
  // that its IMAGES entry is written all the same.
  return {name, 1, 1, 1, light, [](Image&) {}};
}

// The three built clouds as "<prefix>_cloud_<n>".
void AddClouds(Scene* s, const std::string& prefix) {
  // Appended after the scene's own layers, so the clouds are packed last and do not shift the
  // places of the others.
  for (int i = 1; i <= 3; ++i)
    s->layers.push_back(
        Built(prefix + "_cloud_" + std::to_string(i), "fx_cloud_" + std::to_string(i)));
}

Color C(std::uint32_t rgb, float a = 1.0f) { return Rgb(rgb, a); }

void DrawClouds(Image& img, std::uint32_t seed, const Color& c, float alpha) {
  sc::Fog(img, c, alpha, seed);
}

Scene Coast() {
  Scene s{"coast", "409", nullptr, {}};
  s.back = [](Image& img) {
    // Painted from far to near. The water comes last and starts at 438, two rows above the sky's
    // end, so that it covers the foot of the ridge and leaves no seam at the horizon.
    sc::Sky(img, 0, 440, {{0.0f, C(0x3F8FCC)}, {0.7f, C(0x9ED0EC)}, {1.0f, C(0xF3E6C8)}});
    sc::Ridge(img, 440, 70, 180, 901, C(0x6C8FA0), 0.1f);
    sc::Water(img, 438, kH, C(0x9CCBDD), C(0x2D6E96), 902);
  };
  s.layers = {
      {"gb9_sea", 1024, 338, 1, false,
       [](Image& img) { sc::Water(img, 0, 338, C(0x7DBAD6), C(0x1E5E8A), 903); }},
      {"gb9_cover_1", 1024, 110, 1, false,
       [](Image& img) { sc::Ridge(img, 45, 35, 140, 904, C(0xE0C892), 0.3f); }},
      {"gb9_cloudbig", 1024, 120, 1, false,
       [](Image& img) { DrawClouds(img, 905, C(0xFFFFFF), 0.55f); }},
      {"gb9_trees", 300, 500, 1, false,
       [](Image& img) {
         // Both palms stand on row 500, the layer's bottom edge, so a node that places the layer
         // by its bottom puts them on the ground.
         sc::Palm(img, 70, 500, 460, 60, C(0x2E5A2A));
         sc::Palm(img, 170, 500, 360, -40, C(0x3B6B30));
       }},
      {"gb9_stones", 360, 150, 1, false,
       [](Image& img) {
         sc::Rock(img, 110, 95, 100, 50, 906, C(0x8A8378));
         sc::Rock(img, 240, 105, 80, 40, 907, C(0x7A746A));
         sc::Rock(img, 310, 120, 40, 24, 908, C(0x938B7E));
       }},
      {"gb9_shadow_1", 360, 90, 1, false,
       [](Image& img) { Fill(img, Ellipse(180, 45, 170, 38), Solid(C(0x102030, 0.35f)), 18.0f); }},
      {"gb9_shadow_2", 300, 70, 1, false,
       [](Image& img) { Fill(img, Ellipse(150, 35, 140, 28), Solid(C(0x102030, 0.3f)), 14.0f); }},
      Built("gb9_foam", "fx_surf_foam"),
      {"gb9_glint", 64, 16, 1, true,
       [](Image& img) { Fill(img, Ellipse(32, 8, 30, 4), Solid(C(0xFFF6D8, 0.9f)), 4.0f); }},
  };
  AddClouds(&s, "gb9");
  return s;
}

Scene Cave() {
  Scene s{"cave", "408", nullptr, {}};
  s.back = [](Image& img) {
    sc::Sky(img, 0, kH,
            {{0.0f, C(0x2B1E3A)}, {0.55f, C(0x8A4A5A)}, {0.75f, C(0xD0743E)}, {1.0f, C(0x3A2228)}});
    // The farther, lighter ridge goes first, so that the darker one 80 rows lower overlaps it.
    sc::Ridge(img, 520, 90, 150, 801, C(0x4A3046), 0.2f);
    sc::Ridge(img, 600, 50, 90, 802, C(0x33202E), 0.3f);
  };
  s.layers = {
      {"gb8_cover_1", 1024, 240, 1, false,
       [](Image& img) { sc::Roof(img, 200, 150, 160, 803, C(0x3A2E36)); }},
      {"gb8_cover_2", 1024, 220, 1, false,
       [](Image& img) { sc::Ridge(img, 70, 55, 120, 804, C(0x2A2128), 0.3f); }},
      {"gb8_cover_3", 1024, 200, 1, false,
       [](Image& img) { sc::Roof(img, 150, 130, 110, 805, C(0x1A1418)); }},
      {"gb8_fog", 1024, 100, 1, false, [](Image& img) { sc::Fog(img, C(0xB8A0C0), 0.45f, 806); }},
      {"gb8_cloudbig", 1024, 120, 1, false,
       [](Image& img) { sc::Fog(img, C(0x6A5070), 0.5f, 807); }},
      {"gb8_dragon", 300, 200, 1, false,
       [](Image& img) {
         // All the parts share one colour, so their overlaps melt into a single silhouette. The
         // eye is drawn last, or the head would cover it.
         const Color body = C(0x1E1620);
         Fill(img, Ellipse(150, 120, 70, 28), Solid(body));
         Fill(img, Polygon({{120, 110}, {60, 20}, {150, 95}}), Solid(body));
         Fill(img, Polygon({{170, 105}, {250, 15}, {200, 110}}), Solid(body));
         Fill(img, Capsule({215, 115}, {270, 80}, 9), Solid(body));
         Fill(img, Ellipse(278, 76, 16, 10), Solid(body));
         Fill(img, Capsule({85, 125}, {20, 160}, 6), Solid(body));
         Fill(img, Circle(284, 73, 2.5f), Solid(C(0xFFB040)));
       }},
      {"gb8_glow", 256, 256, 1, true,
       [](Image& img) { sc::Light(img, 128, 128, 126, C(0xFF9A50, 0.5f)); }},
      {"gb8_stal_a", 60, 200, 1, false,
       [](Image& img) { sc::Spike(img, 30, 58, 198, C(0x3C3036)); }},
      {"gb8_stal_b", 40, 140, 1, false,
       [](Image& img) { sc::Spike(img, 20, 38, 138, C(0x463840)); }},
      {"gb8_fire", 256, 96, 4, true,
       [](Image& img) {
         // Four frames of tongues of flame, each a teardrop whose tip sways and flickers.
         for (int f = 0; f < 4; ++f) {
           // The centre of frame f: 32, 96, 160 and 224. The step of 64 must equal the layer's
           // width divided by its frames, which is how the Lua cuts it.
           const float cx = 32.0f + 64.0f * f;
           for (int t = 0; t < 3; ++t) {
             // The three tongues stand at -9, 0 and 9 from the centre. With their radii they reach
             // about 20 pixels to either side, inside the frame's half width of 32, so no flame
             // shows in the next frame.
             const float dx = (t - 1) * 9.0f;
             // The sign flips with each frame and between neighbouring tongues; the middle one
             // sways half as far. In frame 0 the tips move by -6, 3 and -6.
             const float sway = ((f + t) % 2 ? 6.0f : -6.0f) * (t == 1 ? 0.5f : 1.0f);
             // The row of the tip, so a smaller number is a taller flame. Stepping by 3 modulo 4
             // gives each tongue all four heights once per loop, out of order: the middle tip goes
             // 24, 14, 44, 34. The side tongues stay 14 rows lower, between 28 and 58.
             const float top = 14.0f + 10.0f * ((f * 3 + t) % 4) + (t == 1 ? 0.0f : 14.0f);
             const float r = t == 1 ? 16.0f : 11.0f;
             const Shape tongue = SmoothUnion(Circle(cx + dx, 92 - r, r),
                                              Polygon({{cx + dx - r * 0.9f, 92 - r},
                                                       {cx + dx + sway, top},
                                                       {cx + dx + r * 0.9f, 92 - r}}),
                                              6.0f);
             Fill(img, tongue, Vertical(top, 92, C(0xFF5010, 0.3f), C(0xFF8A20, 0.9f)), 3.0f);
             // The same tongue shrunk by 6 pixels and laid on top makes the bright core, so it
             // follows the sway and height of the outer flame.
             Fill(img, Grow(tongue, -6.0f),
                  Vertical(top, 92, C(0xFFD050, 0.2f), C(0xFFF0A0, 0.95f)), 3.0f);
           }
         }
       }},
  };
  AddClouds(&s, "gb8");
  return s;
}

Scene Ehidna() {
  Scene s{"ehidna", "423", nullptr, {}};
  s.back = [](Image& img) {
    sc::Sky(img, 0, kH, {{0.0f, C(0x3A4A5E)}, {0.6f, C(0x8C8A86)}, {1.0f, C(0x5E5044)}});
  };
  // Makes the draw function of one gorge wall; `left` says which side of the layer the rock fills.
  auto cliff = [](std::uint32_t seed, bool left, std::uint32_t rgb) {
    // Captures by value, since the closure runs long after the arguments are gone.
    return [=](Image& img) {
      for (int y = 0; y < img.height(); ++y) {
        // The rock's reach in this row. In a layer 300 wide a noise value of 0.5 gives 300 * 0.7 =
        // 210; dividing y by 90 makes the edge wander slowly down the wall.
        const float edge = img.width() * (0.55f + 0.3f * Fbm(0.5f, y / 90.0f, seed, 4));
        for (int x = 0; x < img.width(); ++x) {
          // The distance inside the edge, positive in the rock. With an edge of 210 the left wall
          // fills x below 210 and the right one, mirrored, x above 90.
          const float d = left ? edge - (x + 0.5f) : (x + 0.5f) - (img.width() - edge);
          // The top falls away towards the gorge.
          const float from_wall = left ? x + 0.5f : img.width() - x - 0.5f;
          // The slope drops 0.35 rows per pixel from the wall, so 200 pixels out the top lies 70
          // rows lower, before the noise roughens it.
          const float top = 20.0f + from_wall * 0.35f + 40.0f * Fbm(x / 40.0f, 3.5f, seed, 3);
          // Each clamp ramps from 0 to 1 over one pixel, which smooths the side and the top; their
          // product keeps only what lies inside both.
          const float cover = std::clamp(d, 0.0f, 1.0f) * std::clamp(y + 0.5f - top, 0.0f, 1.0f);
          img.Blend(x, y, Darken(C(rgb), 0.2f * y / img.height()), cover);
        }
      }
    };
  };
  s.layers = {
      {"gb23_back_0", 1024, 260, 1, false,
       [](Image& img) { sc::Ridge(img, 200, 150, 120, 2301, C(0x6E6A70), 0.2f); }},
      {"gb23_back_3", 1024, 160, 1, false,
       [](Image& img) { sc::Ridge(img, 70, 50, 90, 2302, C(0x4E4440), 0.3f); }},
      {"gb23_back_6", 1024, 120, 1, false,
       [](Image& img) { sc::Ridge(img, 50, 40, 70, 2303, C(0x2A221E), 0.3f); }},
      {"gb23_fog", 1024, 100, 1, false, [](Image& img) { sc::Fog(img, C(0xD8D4CC), 0.5f, 2304); }},
      {"gb23_back_1", 300, 500, 1, false, cliff(2305, true, 0x625A58)},
      {"gb23_back_2", 300, 500, 1, false, cliff(2306, false, 0x5A524E)},
      {"gb23_back_4", 300, 500, 1, false, cliff(2307, true, 0x443C38)},
      {"gb23_back_5", 300, 500, 1, false, cliff(2308, false, 0x3C3430)},
      {"gb23_ehidna", 300, 260, 1, false,
       [](Image& img) {
         // 25 points from x = 20 to 272, waving by 60 rows while climbing 4 rows a step. The last
         // lies near (272, 163), leaving room for the head before the right edge at 300.
         std::vector<Point> spine;
         for (int i = 0; i <= 24; ++i)
           spine.push_back({20.0f + i * 10.5f, 200.0f - 60.0f * std::sin(i * 0.45f) - i * 4.0f});
         Fill(img, Polyline(spine, 13), Vertical(40, 240, C(0x4E7A4A), C(0x2A4A2C)));
         // Head and eye are placed from the last point of the spine, so they stay attached when
         // the curve is changed.
         Fill(img, Ellipse(spine.back().x, spine.back().y, 20, 14), Solid(C(0x3E6A3C)));
         Fill(img, Circle(spine.back().x + 6, spine.back().y - 4, 3), Solid(C(0xFFE060)));
       }},
  };
  return s;
}

Scene Favn() {
  Scene s{"favn", "424", nullptr, {}};
  s.back = [](Image& img) {
    sc::Sky(img, 0, 420, {{0.0f, C(0x7FB8E0)}, {1.0f, C(0xE8F0D8)}});
    sc::Ridge(img, 430, 60, 80, 2401, C(0x5E8A4A), 0.2f);
    sc::Ridge(img, 520, 30, 200, 2402, C(0x7AA850), 0.3f);
  };
  s.layers = {
      {"gb24_cover", 1024, 180, 1, false,
       [](Image& img) { sc::Ridge(img, 70, 50, 60, 2403, C(0x4E7A34), 0.35f); }},
      {"gb24_tree_a", 260, 420, 1, false,
       [](Image& img) { sc::Tree(img, 130, 420, 410, C(0x5A4028), C(0x3E6E2E), 2404); }},
      {"gb24_tree_b", 210, 340, 1, false,
       [](Image& img) { sc::Tree(img, 105, 340, 330, C(0x604530), C(0x4A7A34), 2405); }},
      {"gb24_tree_c", 160, 260, 1, false,
       [](Image& img) { sc::Tree(img, 80, 260, 250, C(0x664A34), C(0x5A8A3A), 2406); }},
      {"gb24_favn", 160, 240, 1, false,
       [](Image& img) {
         // Painted from the legs up, each part over the one before, so the joints are hidden: the
         // legs start at row 150, under the body, which reaches down to 164.
         const Color fur = C(0x7A5234), skin = C(0xD8A47A);
         Fill(img, Capsule({70, 150}, {60, 232}, 9), Solid(fur));
         Fill(img, Capsule({90, 150}, {100, 232}, 9), Solid(fur));
         Fill(img, Ellipse(80, 130, 28, 34), Solid(fur));
         Fill(img, Ellipse(80, 85, 22, 32), Solid(skin));
         Fill(img, Circle(80, 42, 18), Solid(skin));
         Fill(img, Polygon({{68, 30}, {58, 6}, {72, 26}}), Solid(C(0xE8DCC0)));
         Fill(img, Polygon({{92, 30}, {102, 6}, {88, 26}}), Solid(C(0xE8DCC0)));
         Fill(img, Capsule({100, 80}, {130, 60}, 4), Solid(C(0xC8A050)));  // the pipe
       }},
      {"gb24_rays", 512, 512, 1, true,
       [](Image& img) {
         // Five slanted beams, 40 wide at the top and 80 at the bottom. They stand 60 apart, so
         // they overlap by 20 at the foot, but there the colour has faded to nothing and no
         // doubled band shows. The last ends at x = 460, inside the 512.
         for (int i = 0; i < 5; ++i) {
           const float x = 20.0f + i * 60.0f;
           Fill(img, Polygon({{x, 0}, {x + 40, 0}, {x + 200, 512}, {x + 120, 512}}),
                Vertical(0, 512, C(0xFFF4C0, 0.35f), C(0xFFF4C0, 0.0f)), 12.0f);
         }
       }},
      {"gb24_dust", 256, 256, 1, true,
       [](Image& img) {
         // The second argument of Hash01 picks a separate value for x, y and size, and the fixed
         // seed repeats them on every run. Centres lie between 8 and 248 and radii between 2 and
         // 5, so no mote is cut at the border.
         for (int i = 0; i < 40; ++i)
           sc::Light(img, 8 + 240 * Hash01(i, 1, 2407), 8 + 240 * Hash01(i, 2, 2407),
                     2 + 3 * Hash01(i, 3, 2407), C(0xFFF8D0, 0.8f));
       }},
      {"gb24_leaf", 32, 24, 1, false,
       [](Image& img) { Fill(img, Ellipse(16, 12, 14, 7), Solid(C(0x8AB040))); }},
      {"gb24_note", 32, 40, 1, false,
       [](Image& img) {
         Fill(img, Ellipse(11, 32, 9, 6), Solid(C(0x3A2A1A)));
         Fill(img, Rect(18, 4, 21, 32), Solid(C(0x3A2A1A)));
         Fill(img, Polygon({{21, 4}, {30, 12}, {21, 14}}), Solid(C(0x3A2A1A)));
       }},
  };
  AddClouds(&s, "gb24");
  return s;
}

Scene Ship() {
  Scene s{"ship", "412", nullptr, {}};
  s.back = [](Image& img) {
    sc::Sky(img, 0, 400, {{0.0f, C(0x2E6EA8)}, {1.0f, C(0xC8E0EC)}});
    sc::Water(img, 398, kH, C(0x6AAACC), C(0x1A4A78), 1201);
  };
  s.layers = {
      {"gb12_ship", 420, 300, 1, false,
       [](Image& img) {
         Fill(img, Polygon({{10, 200}, {410, 200}, {350, 290}, {60, 290}}),
              Vertical(200, 290, C(0x8A5A32), C(0x4A2E18)));
         // The mast runs down to 205, five rows past the deck at 200, so that it joins the hull
         // without a gap.
         Fill(img, Rect(205, 10, 215, 205), Solid(C(0x5A3A22)));
         Fill(img, Polygon({{215, 30}, {330, 190}, {215, 190}}), Solid(C(0xE8E0C8)));
       }},
      {"gb12_sail", 200, 220, 1, false,
       [](Image& img) {
         Fill(img, Polygon({{190, 10}, {190, 210}, {20, 200}}),
              Vertical(10, 210, C(0xF4ECD8), C(0xC8BCA0)));
       }},
      {"gb12_cover", 1024, 140, 1, false,
       [](Image& img) {
         sc::Water(img, 40, 140, C(0x4A8AB0), C(0x163C60), 1202);
         sc::Rock(img, 90, 110, 110, 50, 1203, C(0x5A5650));
         sc::Rock(img, 930, 120, 120, 45, 1204, C(0x4E4A44));
       }},
      {"gb12_bubble", 48, 48, 1, false,
       [](Image& img) {
         Fill(img, Circle(24, 24, 20), Solid(C(0xDDF4FF, 0.25f)));
         Stroke(img, Circle(24, 24, 20), 2, Solid(C(0xFFFFFF, 0.7f)));
         Fill(img, Circle(17, 16, 4), Solid(C(0xFFFFFF, 0.8f)));
       }},
      {"gb12_blink", 64, 64, 1, true,
       [](Image& img) {
         Fill(img, Star(32, 32, 4, 30, 5, 0), Solid(C(0xFFFFF0, 0.9f)), 2.0f);
         sc::Light(img, 32, 32, 14, C(0xFFFFFF, 0.8f));
       }},
      Built("gb12_wave", "fx_surf_foam"),
      {"gb12_ray", 256, 512, 1, true,
       [](Image& img) {
         Fill(img, Polygon({{100, 0}, {150, 0}, {250, 512}, {60, 512}}),
              Vertical(0, 512, C(0xFFF8D8, 0.4f), C(0xFFF8D8, 0.0f)), 16.0f);
       }},
  };
  return s;
}

Scene Vortex() {
  Scene s{"vortex", "420", nullptr, {}};
  s.back = [](Image& img) { sc::Sky(img, 0, kH, {{0.0f, C(0x201830)}, {1.0f, C(0x503858)}}); };
  s.layers = {
      {"gb20_vortex", 512, 512, 1, false,
       [](Image& img) {
         for (int y = 0; y < 512; ++y)
           for (int x = 0; x < 512; ++x) {
             // Measured from the pixel's middle to the point (256, 256) between the four central
             // pixels, which keeps the swirl centred.
             const float dx = x + 0.5f - 256, dy = y + 0.5f - 256;
             // 1 at the middle of each side and about 1.41 in the corners.
             const float r = std::hypot(dx, dy) / 256.0f;
             const float a = std::atan2(dy, dx);
             // Three waves round the circle make three arms. The factor of the angle must be
             // whole, or a seam shows on the left where atan2 jumps from pi to -pi. The 9 bends
             // each arm by 9 / 3 = 3 radians between the centre and r = 1.
             const float arm = 0.5f + 0.5f * std::sin(a * 3 + r * 9);
             // The arms weaken outwards, to 0.4 at r = 1; even in the corners the factor stays
             // above zero, at about 0.15.
             Color c = Mix(C(0x2A1E48), C(0x9A7AD0), arm * (1 - r * 0.6f));
             // The bright core: full at the centre, about 0.14 at r = 0.25 and next to nothing at
             // the rim.
             c = Mix(c, C(0xF0E0FF), std::exp(-r * 8));
             img.Blend(x, y, c, 1.0f);
           }
       }},
      {"gb20_moun", 1024, 400, 1, false,
       [](Image& img) { sc::Ridge(img, 260, 220, 160, 2001, C(0x2E2438), 0.3f); }},
      {"gb20_rock", 300, 400, 1, false,
       [](Image& img) { sc::Rock(img, 150, 260, 140, 150, 2002, C(0x3A3040)); }},
      {"gb20_fog", 1024, 100, 1, false, [](Image& img) { sc::Fog(img, C(0xC8B8E0), 0.45f, 2003); }},
      {"gb20_haze", 1024, 300, 1, true, [](Image& img) { sc::Fog(img, C(0x8A60B0), 0.35f, 2004); }},
  };
  return s;
}

Scene Bonus() {
  Scene s{"bonus", "413", nullptr, {}};
  s.back = [](Image& img) {
    sc::Sky(img, 0, kH, {{0.0f, C(0x0A1030)}, {0.7f, C(0x283868)}, {1.0f, C(0x3A4070)}});
    for (int i = 0; i < 120; ++i)
      Fill(img,
           Circle(1024 * Hash01(i, 1, 1301), 450 * Hash01(i, 2, 1301), 0.6f + Hash01(i, 3, 1301)),
           Solid(C(0xFFFFFF, 0.5f + 0.5f * Hash01(i, 4, 1301))));
    // Drawn after the stars, so that the moon hides those behind it.
    Fill(img, Circle(820, 120, 40), Solid(C(0xF4F0D8)));
    sc::Light(img, 820, 120, 110, C(0xF4F0D8, 0.25f));
  };
  s.layers = {
      {"gb13_cover", 1024, 200, 1, false,
       [](Image& img) {
         sc::Ridge(img, 90, 50, 160, 1302, C(0x141A34), 0.2f);
         // The far town, whose windows light up over it.
         for (const float x : {282.0f, 340.0f, 650.0f, 700.0f})
           sc::House(img, x, 150, 56, 60, C(0x1C2442), C(0x10152A));
       }},
      {"gb13_water", 1024, 120, 1, false,
       [](Image& img) { sc::Water(img, 0, 120, C(0x2A3A70), C(0x0E1430), 1303); }},
      {"gb13_fog_big", 1024, 120, 1, false,
       [](Image& img) { sc::Fog(img, C(0x8A98C8), 0.35f, 1304); }},
      {"gb13_build_1", 220, 260, 1, false,
       [](Image& img) { sc::House(img, 20, 258, 180, 150, C(0x303A5A), C(0x1A2038)); }},
      {"gb13_build_2", 220, 260, 1, false,
       [](Image& img) { sc::House(img, 30, 258, 160, 180, C(0x2A3452), C(0x181E34)); }},
      {"gb13_build_3", 220, 260, 1, false,
       [](Image& img) { sc::House(img, 15, 258, 190, 130, C(0x343E60), C(0x1C223C)); }},
      {"gb13_tree", 210, 340, 1, false,
       [](Image& img) { sc::Tree(img, 105, 340, 330, C(0x141410), C(0x10201A), 1305); }},
      {"gb13_leaf", 300, 200, 1, false,
       [](Image& img) {
         // The leaves stand 30 apart but reach 34 to each side, so they merge into one bough; i %
         // 3 staggers them over rows 20, 38 and 56.
         for (int i = 0; i < 9; ++i)
           Fill(img, Ellipse(30 + 30 * i, 20 + 18 * (i % 3), 34, 14), Solid(C(0x0C1A12)));
       }},
      {"gb13_window", 20, 26, 1, true,
       [](Image& img) { Fill(img, Rect(2, 2, 18, 24), Solid(C(0xFFD070, 0.95f))); }},
      {"gb13_sparkle", 16, 16, 1, true,
       [](Image& img) { Fill(img, Star(8, 8, 4, 7.5f, 1.5f, 0), Solid(C(0xFFFFFF))); }},
  };
  AddClouds(&s, "gb13");
  return s;
}

// The one list both functions below walk; a scene missing from it gets neither pictures nor Lua.
// It is rebuilt on each call, and the scenes must come out the same each time.
std::vector<Scene> Scenes() {
  return {Bonus(), Cave(), Coast(), Ehidna(), Favn(), Ship(), Vortex()};
}

std::string Num(int v) { return std::to_string(v); }

}  // namespace

// Lists the back picture and then the atlases of each scene. Nothing is painted here: RenderAsset
// calls the draw functions later, so these hold copies of what they need from the scene.
void AddBackgroundAssets(std::vector<Asset>* out) {
  for (const Scene& s : Scenes()) {
    Asset back;
    back.file = BackFile(s);
    back.width = kW;
    back.height = kH;
    back.note = "level background " + s.kind + ": the back picture";
    back.dither = true;
    back.draw = [d = s.back] {
      Image img(kW, kH);
      d(img);
      return img;
    };
    out->push_back(back);
    const std::vector<Placed> placed = Pack(s.layers);
    // Pack never goes back to an earlier atlas, so the last layer lies in the highest one. A scene
    // without layers has no last entry and gets no atlas.
    const int atlases = placed.empty() ? 0 : placed.back().atlas + 1;
    for (int a = 0; a < atlases; ++a) {
      Asset atlas;
      atlas.file = AtlasFile(s, a);
      atlas.width = kAtlas;
      atlas.height = kAtlas;
      atlas.note = "level background " + s.kind + ": layers";
      // Each atlas holds the whole layer list with its places and draws only those with its own
      // number; the two lists must stay index for index.
      atlas.draw = [layers = s.layers, placed, a] {
        Image img(kAtlas, kAtlas);
        for (std::size_t i = 0; i < layers.size(); ++i)
          if (placed[i].atlas == a) CopyInto(img, layers[i], placed[i].x, placed[i].y);
        return img;
      };
      out->push_back(atlas);
    }
  }
}

// Packs the same layers again to write their rectangles. main skips these files under --only, so
// after layers are resized, added or reordered a full run is needed to keep them in step with the
// atlases.
std::vector<DataFile> BackgroundArtFiles() {
  std::vector<DataFile> files;
  for (const Scene& s : Scenes()) {
    std::string lua = "-- Written by tools/artgen (scripts/make-art): where the " + s.kind +
                      " background's pictures lie. Resource group \"" + s.group + "\".\n";
    const std::vector<Placed> placed = Pack(s.layers);
    const int atlases = placed.empty() ? 0 : placed.back().atlas + 1;
    auto texture = [&](const std::string& name, const std::string& file) {
      std::string quoted;
      // Doubles each backslash, since a single one starts an escape in a Lua string.
      for (char c : file) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
      lua += "TEXTURES[\"" + name + "\"] = { file = \"" + quoted + "\", group = \"" + s.group +
             "\" }\n";
    };
    // The textures are written before the IMAGES entries that name them.
    texture("gb_" + s.kind + "_back", BackFile(s));
    for (int a = 0; a < atlases; ++a) texture("gb_" + s.kind + "_" + Num(a + 1), AtlasFile(s, a));
    lua += "IMAGES[\"gb_" + s.kind + "_back\"] = { tex = \"gb_" + s.kind +
           "_back\", x = 0, y = 0, w = 1024, h = 768, hot_spot = { 0, 0 }, blend_mode = 2 }\n";
    for (std::size_t i = 0; i < s.layers.size(); ++i) {
      const Layer& l = s.layers[i];
      // The entry gives the width of one frame, not of the strip: gb8_fire is 256 wide with 4
      // frames, so w = 64.
      const int fw = l.w / l.frames;
      // Light layers get blend_mode 0 and the rest 2. Coast's trees, placed at (0, 0) in atlas 1,
      // come out as tex gb_coast_2 with x = 0, y = 0, w = 300, h = 500.
      lua += "IMAGES[\"" + l.name + "\"] = { tex = \"gb_" + s.kind + "_" +
             Num(placed[i].atlas + 1) + "\", x = " + Num(placed[i].x) +
             ", y = " + Num(placed[i].y) + ", w = " + Num(fw) + ", h = " + Num(l.h) +
             (l.frames > 1 ? ", frames = " + Num(l.frames) : std::string()) +
             ", hot_spot = { 0, 0 }, blend_mode = " + (l.light ? "0" : "2") + " }\n";
    }
    files.push_back({"engine\\backgrounds\\" + s.kind + "_art.lua", lua});
  }
  return files;
}

}  // namespace artgen
