// Mesh distortion effects: every node step they bend the vertex grid of an image grid node and,
// for "wave" and "flag", shade it. An effect is made by CreateMeshEffect from the node's
// "algorithm" table and held by the node alone; a cloned node gets a clone, clock included.
//
// An effect touches only the inner vertices, border rows and columns in from each edge, and only
// through SetDisplacement and SetVertexColor. Its one changing state is the clock; the amplitude
// follows the clock through the fade envelope and rests at 0 after a fade out, when the effect
// keeps writing rest positions (and full brightness).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/fx/qelt_factory_lua.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

class Node;
class ImageGridNode;
class MeshEffect;
using MeshEffectHandle = std::shared_ptr<MeshEffect>;

class MeshEffect {
 public:
  // --- virtual operations, in slot order ---
  // The descriptor text that CreateMeshEffect reads back.
  virtual std::string Save() const = 0;
  // Nothing calls it; no effect needs it.
  virtual void Attach(Node*) {}
  virtual ~MeshEffect() = default;
  virtual std::string GetName() const = 0;
  virtual void Load(const Lua::StackValue&) {}
  virtual void Reset() {}
  // Advances the clock by dt seconds and applies the effect to the node's grid.
  virtual void Update(ImageGridNode& node, float dt) = 0;
  virtual bool IsFinished() const { return false; }
  // Same parameters and the same clock.
  virtual MeshEffectHandle Clone() const = 0;
};

// The effect registered under descriptor["name"], loaded from the descriptor; empty, without a log
// line, for a name that is not registered.
MeshEffectHandle CreateMeshEffect(const Lua::StackValue& descriptor);

// What the four effects share: the strength and how it fades in and out. Times in seconds; a
// negative fade time means no fade, a fade_out_start of 0 or less no fade out.
struct MeshEnvelope {
  float fade_in_time = -1.0f;
  float fade_out_start = -1.0f;
  float fade_out_time = -1.0f;

  // The amplitude at clock t of an effect of full amplitude A.
  float Apply(float t, float A) const;
};

// Circular ripples from the grid's centre, shaded.
class WaveMeshEffect final : public MeshEffect, public FieldParametrized {
 public:
  std::string Save() const override;
  std::string GetName() const override { return "wave"; }
  void Load(const Lua::StackValue& descriptor) override;
  void Reset() override { clock_ = 0.0f; }
  void Update(ImageGridNode& node, float dt) override;
  MeshEffectHandle Clone() const override { return std::make_shared<WaveMeshEffect>(*this); }

  static std::unique_ptr<MeshEffect> Create() { return std::make_unique<WaveMeshEffect>(); }

 private:
  std::vector<ParamField> Params() override;

  float clock_ = 0.0f;
  float frequency_ = 5.0f;  // radians per second
  float amplitude_ = 10.0f;
  MeshEnvelope envelope_;
  float velocity_ = 100.0f;  // pixels per second outwards
  float darkness_ = 0.1f;
  int border_ = 1;
};

// The sides of the picture breathe in and out while its corners stay.
class RectMeshEffect final : public MeshEffect, public FieldParametrized {
 public:
  std::string Save() const override;
  std::string GetName() const override { return "rect"; }
  void Load(const Lua::StackValue& descriptor) override;
  void Reset() override { clock_ = 0.0f; }
  void Update(ImageGridNode& node, float dt) override;
  MeshEffectHandle Clone() const override { return std::make_shared<RectMeshEffect>(*this); }

  static std::unique_ptr<MeshEffect> Create() { return std::make_unique<RectMeshEffect>(); }

 private:
  std::vector<ParamField> Params() override;

  float clock_ = 0.0f;
  float frequency_ = 7.0f;
  float amplitude_ = 0.4f;  // a share of the distance from the centre
  MeshEnvelope envelope_;
  int border_ = 0;
};

// The picture swirls about its centre, the further out the more.
class TwistMeshEffect final : public MeshEffect, public FieldParametrized {
 public:
  std::string Save() const override;
  std::string GetName() const override { return "twist"; }
  void Load(const Lua::StackValue& descriptor) override;
  void Reset() override { clock_ = 0.0f; }
  void Update(ImageGridNode& node, float dt) override;
  MeshEffectHandle Clone() const override { return std::make_shared<TwistMeshEffect>(*this); }

  static std::unique_ptr<MeshEffect> Create() { return std::make_unique<TwistMeshEffect>(); }

 private:
  std::vector<ParamField> Params() override;

  float clock_ = 0.0f;
  float frequency_ = 5.0f;
  float amplitude_ = 2.0f;
  MeshEnvelope envelope_;
  float twist_ = 0.003f;  // radians per pixel from the centre, at amplitude 1
  int border_ = 0;
};

// Straight waves travelling across the picture in the direction angle, shaded.
class FlagMeshEffect final : public MeshEffect, public FieldParametrized {
 public:
  std::string Save() const override;
  std::string GetName() const override { return "flag"; }
  void Load(const Lua::StackValue& descriptor) override;
  void Reset() override { clock_ = 0.0f; }
  void Update(ImageGridNode& node, float dt) override;
  MeshEffectHandle Clone() const override { return std::make_shared<FlagMeshEffect>(*this); }

  // "angle" is in whole degrees as text; the field keeps radians.
  std::vector<std::string> GetParamNames() const override;
  std::string GetParam(const std::string& name) const override;
  void SetParam(const std::string& name, const std::string& value) override;

  static std::unique_ptr<MeshEffect> Create() { return std::make_unique<FlagMeshEffect>(); }

 private:
  std::vector<ParamField> Params() override;

  float clock_ = 0.0f;
  float frequency_ = 5.0f;
  float amplitude_ = 10.0f;
  MeshEnvelope envelope_;
  float velocity_ = 200.0f;
  float darkness_ = 0.1f;
  int border_ = 0;
  float angle_ = 0.0f;  // radians
};

}  // namespace qelt_engine
