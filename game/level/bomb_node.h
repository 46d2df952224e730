// The game's own node type, 100: a main animated image ("bomb_node") and frame nodes that follow
// its animation, each taking for every frame of the main image a position of its own relative to
// it (a fuse spark that moves with a pulsing body).
//
// Rules easy to break:
// - GetType answers 0, like a base node, not 100: the factory knows it as 100 only while
//   building it.
// - The main node and the frame nodes are in no child list: their parent links are plain
//   pointers (SetParent), so this node steps and draws them itself, frames over the main image.
// - A clone starts from a fresh base node (default position, layer and colour): descriptions of
//   type 100 put their scale and colour on the main node, since the field clones falling elements.
#pragma once

#include <memory>
#include <vector>

#include "platform/hge_vector.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace qelt_engine {
class AnimatedImageNode;
}

namespace tolvarin {

struct BombNodeFrame {
  qelt_engine::NodeHandle node;
  // Relative to the main node, one per animation frame of it; may be empty.
  std::vector<platform::hgeVector> displacements;
};

class BombNode : public qelt_engine::Node {
 public:
  BombNode();
  ~BombNode() override;

  // The node factory's creator of type 100.
  static qelt_engine::NodeHandle Create();
  qelt_engine::NodeHandle Clone() const override;
  // "bomb_node" and "framedata" (each record's "node" and "displacement" list). A list of the
  // wrong shape reads as no frames or as (0, 0), never as a Lua error.
  void Load(const qelt_engine::Lua::StackValue& descriptor) override;
  void Update() override;
  void Render() override;

  const std::shared_ptr<qelt_engine::AnimatedImageNode>& mainNode() const { return mainNode_; }
  const std::vector<BombNodeFrame>& frames() const { return frames_; }

 private:
  void LinkParents();

  std::shared_ptr<qelt_engine::AnimatedImageNode> mainNode_;
  std::vector<BombNodeFrame> frames_;
};

}  // namespace tolvarin
