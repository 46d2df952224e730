// The scene painter: the few strokes the level backgrounds are built from (sky gradients,
// silhouettes of hills and rocks, bands of water and fog, trees, houses, soft lights), each drawn
// over what is there so that a scene is painted back to front. Every stroke is a pure function
// of its arguments and seed, as the rest of artgen.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/paint.h"
#include "tools/artgen/raster.h"

namespace artgen::scene {

// Rows y0..y1 from the first stop's colour to the last.
void Sky(Image& img, float y0, float y1, const std::vector<Stop>& stops);
// Everything below a noisy skyline: base - amp * noise(x / scale), shaded darker downwards.
void Ridge(Image& img, float base, float amp, float scale, std::uint32_t seed, const Color& c,
           float shade = 0.25f);
// The same, hanging from the top: a cave roof or an arch whose lowest edge is at base.
void Roof(Image& img, float base, float amp, float scale, std::uint32_t seed, const Color& c);
// Water from y0 to y1: a gradient with horizontal ripples, finer towards the top.
void Water(Image& img, float y0, float y1, const Color& top, const Color& bottom,
           std::uint32_t seed, float alpha = 1.0f);
// A horizontal band of noisy fog over the whole picture, fading at its top and bottom.
void Fog(Image& img, const Color& c, float alpha, std::uint32_t seed);
// A rounded rock with a lit top.
void Rock(Image& img, float cx, float cy, float rx, float ry, std::uint32_t seed, const Color& c);
// A tree of a round crown on a trunk, its foot at (x, base).
void Tree(Image& img, float x, float base, float h, const Color& trunk, const Color& crown,
          std::uint32_t seed);
// A palm: a leaning trunk and a fan of leaves.
void Palm(Image& img, float x, float base, float h, float lean, const Color& c);
// A house with a pitched roof; its windows dark.
void House(Image& img, float x0, float base, float w, float h, const Color& wall,
           const Color& roof);
// A soft round light fading from the centre.
void Light(Image& img, float cx, float cy, float r, const Color& c);
// A hanging spike (stalactite) from the top edge.
void Spike(Image& img, float cx, float w, float h, const Color& c);

}  // namespace artgen::scene
