/*
 * Builds, copies, steps and draws a main animated image with frame nodes placed by its current
 * frame. Load and Clone fill the parts and then call LinkParents; after that Update moves the
 * frame nodes and Render draws what Update has placed. The main image is used without a null test
 * throughout, so each way of building a node has to supply one.
 */
#include "game/level/bomb_node.h"

#include <memory>
#include <string>

#include "game/base/data_reader.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_animated_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin {

using qelt_engine::AnimatedImageNode;
using qelt_engine::NodeHandle;

BombNode::BombNode() : mainNode_(std::make_shared<AnimatedImageNode>()) {}

BombNode::~BombNode() {
  frames_.clear();
  // Someone else may still hold the main image: it must not point back at a node that is gone.
  if (mainNode_ && mainNode_->GetParent() == this) mainNode_->SetParent(nullptr);
  mainNode_.reset();
}

NodeHandle BombNode::Create() { return std::make_shared<BombNode>(); }

NodeHandle BombNode::Clone() const {
  auto copy = std::make_shared<BombNode>();
  copy->mainNode_ = std::static_pointer_cast<AnimatedImageNode>(mainNode_->CloneTree(true));
  copy->frames_.resize(frames_.size());
  // A frame without a node stays in the copy with its displacements, so the indices of both lists
  // match.
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    if (frames_[i].node) copy->frames_[i].node = frames_[i].node->CloneTree(true);
    copy->frames_[i].displacements = frames_[i].displacements;
  }
  // Ties the cloned parts to the copy and its own main image, not to this node's.
  copy->LinkParents();
  return copy;
}

void BombNode::Load(const qelt_engine::Lua::StackValue& descriptor) {
  const DataReader d(descriptor, "NODES", kEngineDataFile);
  mainNode_ = qelt_engine::GetAnimNode(d.Text("bomb_node"));
  // An empty image stands in for a missing one, since LinkParents dereferences the pointer at
  // once.
  if (!mainNode_) mainNode_ = std::make_shared<AnimatedImageNode>();
  const DataReader list = d.Sub("framedata");
  const int n = list.Length();
  frames_.assign(n, BombNodeFrame());
  for (int i = 0; i < n; ++i) {
    const DataReader record = list.Sub(i + 1);
    frames_[i].node = qelt_engine::NodeFactory::Instance().LoadNamedNode(record.Text("node"));
    const DataReader shifts = record.Sub("displacement");
    const int m = shifts.Length();
    frames_[i].displacements.resize(m);
    for (int k = 0; k < m; ++k) {
      const DataReader pair = shifts.Sub(k + 1);
      frames_[i].displacements[k] = platform::hgeVector(pair.Float(1), pair.Float(2));
    }
  }
  LinkParents();
}

void BombNode::LinkParents() {
  mainNode_->SetParent(this);
  for (BombNodeFrame& f : frames_)
    if (f.node) f.node->SetParent(mainNode_.get());
}

void BombNode::Update() {
  mainNode_->Step(true);
  // Read after the step, so the positions match the image that Render draws next.
  const int frame = mainNode_->GetCounter().GetFrame();
  for (BombNodeFrame& f : frames_)
    if (f.node) f.node->Step(true);
  for (BombNodeFrame& f : frames_) {
    if (!f.node) continue;
    // A list shorter than the animation repeats: with m = 3, frame 7 takes entry 1. An empty list
    // leaves d as constructed.
    const int m = static_cast<int>(f.displacements.size());
    platform::hgeVector d;
    // A frame number below 0 never comes from a counter; the guard keeps the index in range.
    if (m > 0) d = f.displacements[((frame % m) + m) % m];
    f.node->SetPosition(d.x, d.y, true);
  }
}

void BombNode::Render() {
  // Goes first: the frame nodes have the main image as parent and build their world transforms on
  // its own.
  mainNode_->UpdateWorld(true);
  mainNode_->Draw(true);
  for (BombNodeFrame& f : frames_) {
    if (!f.node) continue;
    f.node->UpdateWorld(true);
    f.node->Draw(true);
  }
}

}  // namespace tolvarin
