// Reading an image grid node's vertices back from the quads it draws: cell (c, r) is quad
// r x (columns - 1) + c, its corners top-left, top-right, bottom-right, bottom-left.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/hge.h"
#include "qelt_engine/nodes/qelt_image_grid_node.h"
#include "tests/qelt_engine/resources/engine_data_test.h"

namespace qelt_test {

// The drawn vertex (c, r) of a grid of rows x columns, from any cell that has it as a corner.
inline platform::hgeVertex DrawnVertex(const std::vector<platform::hgeQuad>& quads, int rows,
                                       int columns, int c, int r) {
  const int cc = std::min(c, columns - 2), cr = std::min(r, rows - 2);
  const bool right = c > cc, below = r > cr;
  const int corner = below ? (right ? 2 : 3) : (right ? 1 : 0);
  return quads.at(static_cast<std::size_t>(cr) * (columns - 1) + cc).v[corner];
}

class GridTest : public EngineDataTest {
 protected:
  // The node's quads with its current local data as world data.
  std::vector<platform::hgeQuad> Draw(qelt_engine::ImageGridNode& node) const {
    return Drawn([&node] {
      node.UpdateWorld(false);
      node.Render();
    });
  }
  platform::hgeVertex Vertex(qelt_engine::ImageGridNode& node, int c, int r) const {
    const auto quads = Draw(node);
    return DrawnVertex(quads, node.GetRows(), node.GetColumns(), c, r);
  }
};

}  // namespace qelt_test
