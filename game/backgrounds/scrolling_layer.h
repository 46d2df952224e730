// The scrolling layer: one image shifted endlessly in one of four directions (fog, water, cloud
// bands), drawn in up to two parts on either side of the seam so that it tiles within its own
// rectangle.
//
// Rules easy to break:
// - Time is spent in whole 10 ms steps; the remainder is carried to the next frame, so the speed
//   is vel pixels per 10 ms at any frame rate.
// - The size and the texture origin are taken once, at Init: the node's sprite keeps the last
//   rectangle drawn, so reading them later would shrink the layer.
// - The offset stays within 0 .. the size whatever vel is (a negative vel, one past the size);
//   an image of no size draws nothing. A missing table, or one without start_pos, leaves the
//   layer inactive.
#pragma once

#include <memory>
#include <string>

#include "game/base/data_reader.h"
#include "qelt_engine/nodes/qelt_image_node.h"

namespace tolvarin {

class _EFFECT_WAVE {
 public:
  static constexpr int kStepMs = 10;

  _EFFECT_WAVE();
  ~_EFFECT_WAVE();
  _EFFECT_WAVE(const _EFFECT_WAVE&) = delete;
  _EFFECT_WAVE& operator=(const _EFFECT_WAVE&) = delete;

  // Keys node, start_pos {x, y}, vel, dir (1 left, 2 right, 3 up, 4 down).
  void Load(const DataReader& table);
  void Init(const std::string& node, float x, float y, float vel, int dir);
  // Update, then the two parts drawn; nothing while inactive.
  void Render();
  // The scroll step; Render calls it.
  void Update();

  bool IsActive() const { return active_; }
  float GetOffset() const { return offset_; }
  int GetElapsedMs() const { return elapsedMs_; }
  const std::shared_ptr<qelt_engine::ImageNode>& GetNode() const { return node_; }

  // As constructed: inactive, the node released.
  void ResetForTests();

 private:
  void DrawPart(float tx, float ty, float w, float h, float px, float py);

  bool active_ = false;
  int elapsedMs_ = 0;
  std::shared_ptr<qelt_engine::ImageNode> node_;
  int dir_ = 0;
  float x_ = 0.0f, y_ = 0.0f;
  float vel_ = 0.0f;
  float offset_ = 0.0f;
  float height_ = 0.0f;
  float width_ = 0.0f;
  float texX_ = 0.0f, texY_ = 0.0f;
};

}  // namespace tolvarin
