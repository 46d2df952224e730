// Layer operations on an Image: fills, strokes, shadows, glows, bevels and erasing. Each one
// composes over what is there already (source-over), so an asset is drawn bottom layer first.
#pragma once

#include "tools/artgen/paint.h"
#include "tools/artgen/raster.h"
#include "tools/artgen/shape.h"

namespace artgen {

// `softness` as for Rasterize; `opacity` multiplies the paint's alpha.
void Fill(Image& img, const Shape& s, const Paint& paint, float softness = 1.0f,
          float opacity = 1.0f);
void Fill(Image& img, const Mask& m, const Paint& paint, float opacity = 1.0f);
void FillAll(Image& img, const Paint& paint);
// An edge line of `width` pixels centred on the shape's edge.
void Stroke(Image& img, const Shape& s, float width, const Paint& paint);
// A smooth falloff from full at `radius` inside the edge to none at `radius` outside it.
void SoftFill(Image& img, const Shape& s, const Paint& paint, float radius, float opacity = 1.0f);
// The shape's soft shadow, offset by (dx, dy), `blur` pixels either side of its edge.
void DropShadow(Image& img, const Shape& s, float dx, float dy, float blur, const Color& c);
// Light outside the shape, fading out over `radius` pixels.
void Glow(Image& img, const Shape& s, float radius, const Color& c);
// Light on the edges that face the upper left and shade on the others, in a band `width` pixels
// deep inside the shape. Inset swaps them: the shape looks pressed in.
void Bevel(Image& img, const Shape& s, float width, const Color& light, const Color& shade,
           float strength, bool inset = false);
void Erase(Image& img, const Shape& s, float softness = 1.0f);
// A box blur run three times (close to a Gaussian of sigma ~ radius / 1.2).
Mask Blur(const Mask& m, int radius);

}  // namespace artgen
