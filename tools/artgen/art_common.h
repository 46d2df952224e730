// Pieces several asset groups share: the marble texture, the gold rim, the Greek key band.
#pragma once

#include <cstdint>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"

namespace artgen {

// White marble with faint clouding and thin veins.
Paint MarblePaint(std::uint32_t seed);
// Gold, light at the top of [y0, y1] and dark at the bottom.
Paint GoldPaint(float y0, float y1, float lighten = 0.0f);
// A framed panel: dark outline, bevelled gold rim `rim` pixels wide, marble inside. Answers the
// marble's shape.
Shape DrawMarblePanel(Image& img, const Shape& outer, float rim, std::uint32_t seed);
// The running Greek key between x0 and x1, `h` pixels tall from y0.
Shape GreekKey(float x0, float x1, float y0, float h);

// One round cloud billow centred on (cx, cy): a noisy edge `soft` pixels wide, lit from above,
// blue-grey underneath (`depth` scales the shade). Rows below `floor` fade out (a flat underside).
void DrawPuff(Image& img, float cx, float cy, float r, std::uint32_t seed, float soft,
              float floor = 1e9f, float depth = 1.0f, float opacity = 1.0f);

}  // namespace artgen
