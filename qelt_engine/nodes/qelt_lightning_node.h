// The lightning node (type 7): a procedural bolt between two screen points, built once at load as
// a chain of quads (segments) that walks from the start towards the end, turned by a smooth shape
// wave and a random jitter and kept inside a cone around the straight line. Every frame its joints
// sway with two travelling cosine waves, and it grows in from its start, stays, then fades out from
// its start, segment after segment.
//
// The bolt lies in screen coordinates: the node's own transform and colour neither move nor tint
// it; only world visibility switches it. The sprite is shared (with clones too) and its texture is
// not loaded here but with its resource group, which should be loaded before the node so that the
// sprite's texture coordinates are computed on the real texture size.
#pragma once

#include <memory>
#include <vector>

#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/core/qelt_vector.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/resources/qelt_sprite.h"

namespace qelt_engine {

// p0 and p1 are the near edge (B and A, on either side of the chain), p2 and p3 the far edge (A'
// and B'). c0 and c1 carry the near edge's alpha, c2 and c3 the far edge's.
struct LightningSegment {
  hgeVector p[4];
  Color c[4];
};

enum LightningState : int {
  kLightningAppearing = 0,
  kLightningStaying = 1,
  kLightningVanishing = 2,
  kLightningDone = 3,
};

class LightningNode : public Node {
 public:
  // No bolt yet; an untextured 1 by 1 sprite.
  LightningNode();

  int GetType() const override { return 7; }
  // Settings, state, times, segments and offsets; the sprite handle is shared.
  NodeHandle Clone() const override;
  // Reads the bolt's keys and builds the bolt.
  void Load(const Lua::StackValue& descriptor) override;
  void Update() override;
  void Render() override;

  static NodeHandle Create();

  // Builds the chain anew from the settings; draws two random numbers per step.
  void GenerateBolt();

  int GetState() const { return state_; }
  float GetTime() const { return time_; }
  float GetFadeTime() const { return fade_time_; }
  const std::vector<LightningSegment>& GetSegments() const { return segments_; }
  const std::vector<hgeVector>& GetOffsets() const { return offsets_; }
  const SpriteHandle& GetSprite() const { return sprite_; }

 private:
  // The alpha ramp from the start of the bolt: near and far edge of segment g at
  // (t - g * alfa2) * alfa1 and (t - (g + 1) * alfa2) * alfa1, clamped to 0..1, or one minus
  // those while vanishing. Answers the last segment's far alpha.
  float Ramp(float t, bool vanishing);

  float segment_length_ = 0.0f;
  float segment_width_ = 0.0f;
  float shape_amplitude_ = 0.0f;  // radians once loaded
  float shape_freq_ = 0.0f;
  float shape_phase_ = 0.0f;
  float delta_angle_ = 0.0f;  // radians once loaded
  float alfa1_ = 0.0f;
  float alfa2_ = 0.0f;
  float amplitude_ = 0.0f, frequency_ = 0.0f, velocity_ = 0.0f;
  float amplitude2_ = 0.0f, frequency2_ = 0.0f, velocity2_ = 0.0f;
  float start_x_ = 0.0f, start_y_ = 0.0f, end_x_ = 0.0f, end_y_ = 0.0f;
  int state_ = kLightningAppearing;
  float time_ = 0.0f;
  float fade_time_ = 0.0f;
  float stay_time_ = 0.0f;
  std::vector<LightningSegment> segments_;
  std::vector<hgeVector> offsets_;
  SpriteHandle sprite_;
};

}  // namespace qelt_engine
