// Where things were drawn in the last frame of the headless back end, as screen rectangles: a
// quad's bounding box, and the boxes of a text node's letters or of an image node, each taken
// only when the frame's recorded quads hold it (so a node that was not drawn gives nothing).
#pragma once

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/hge.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace qelt_test {

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x0 << ", " << b.y0 << ") - (" << b.x1 << ", " << b.y1 << ")";
}

inline Box BoxOf(const platform::hgeQuad& q) {
  Box b{q.v[0].x, q.v[0].y, q.v[0].x, q.v[0].y};
  for (const platform::hgeVertex& v : q.v) {
    b.x0 = std::min(b.x0, v.x);
    b.y0 = std::min(b.y0, v.y);
    b.x1 = std::max(b.x1, v.x);
    b.y1 = std::max(b.y1, v.y);
  }
  return b;
}

// Half a pixel of rounding either way.
inline bool Inside(const Box& inner, const Box& outer) {
  constexpr float e = 0.5f;
  return inner.x0 >= outer.x0 - e && inner.y0 >= outer.y0 - e && inner.x1 <= outer.x1 + e &&
         inner.y1 <= outer.y1 + e;
}

// More than touching.
inline bool Overlap(const Box& a, const Box& b) {
  constexpr float e = 0.5f;
  return a.x0 < b.x1 - e && b.x0 < a.x1 - e && a.y0 < b.y1 - e && b.y0 < a.y1 - e;
}

inline bool SameQuad(const platform::hgeQuad& a, const platform::hgeQuad& b) {
  if (a.tex != b.tex) return false;
  for (int i = 0; i < 4; ++i)
    if (a.v[i].x != b.v[i].x || a.v[i].y != b.v[i].y) return false;
  return true;
}

// The sprite's quad as it was last drawn, when the frame holds it.
inline bool DrawnIn(const platform::hgeQuad& quad, const std::vector<platform::hgeQuad>& frame) {
  return std::any_of(frame.begin(), frame.end(),
                     [&quad](const platform::hgeQuad& q) { return SameQuad(q, quad); });
}

inline std::vector<Box> DrawnBoxes(const qelt_engine::ImageNode* image,
                                   const std::vector<platform::hgeQuad>& frame) {
  if (image == nullptr) return {};
  const platform::hgeQuad& quad = image->GetSprite().GetQuad();
  if (!DrawnIn(quad, frame)) return {};
  return {BoxOf(quad)};
}

// The boxes of the text's letters drawn in the frame.
inline std::vector<Box> LetterBoxes(const qelt_engine::TextNode* text,
                                    const std::vector<platform::hgeQuad>& frame) {
  std::vector<Box> out;
  if (text == nullptr) return out;
  for (int i = 0; i < text->GetLetterCount(); ++i) {
    const qelt_engine::NodeHandle letter = text->GetLetter(i);
    if (!letter || letter->GetChildCount() == 0) continue;
    const auto* glyph = dynamic_cast<const qelt_engine::ImageNode*>(letter->GetChild(0).get());
    for (const Box& b : DrawnBoxes(glyph, frame)) out.push_back(b);
  }
  return out;
}

}  // namespace qelt_test
