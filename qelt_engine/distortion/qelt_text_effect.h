// Text effects: animations that move, scale, turn or fade each letter of a text node on its own.
// A text node holds its effect through a shared handle, updates it once per node update and gives
// a cloned node a clone of it. CreateTextEffect picks the type by the descriptor's "name"; every
// text effect then runs with its built-in defaults, whatever else the descriptor holds.
//
// The rule that is easy to break: an effect reaches the letters only through
// TextNode::GetLetterCount and TextNode::SetLetterData, and it must work on the current letter
// count at every update, because every new text throws the letters away. Each update gives every
// letter a whole fresh NodeData: while an effect runs it owns the letters' free transform.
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
class TextNode;
class TextEffect;
using TextEffectHandle = std::shared_ptr<TextEffect>;

class TextEffect {
 public:
  // --- virtual operations, in slot order ---
  // Lua table text that CreateTextEffect takes back (selecting the same type).
  virtual std::string Save() const = 0;
  // Nothing calls it; no effect needs it.
  virtual void Attach(Node*) {}
  virtual ~TextEffect() = default;
  virtual std::string GetName() const = 0;
  // The text effects take nothing from their descriptor.
  virtual void Load(const Lua::StackValue&) {}
  virtual void Reset() {}
  // Advances the effect's clock by dt seconds and applies the effect to the node's letters.
  virtual void Update(TextNode& node, float dt) = 0;
  virtual bool IsFinished() const { return false; }
  // A copy with the same parameters and clock.
  virtual TextEffectHandle Clone() const = 0;
};

// The effect named by descriptor["name"]; empty, without a message, for a name that no effect
// type is registered under.
TextEffectHandle CreateTextEffect(const Lua::StackValue& descriptor);

// Letters slide one after another, delay seconds apart at velocity pixels a second: with mode 0
// from the offset (dx, dy) to their places, with any other mode from their places to the offset.
class MoveTextEffect final : public TextEffect, public FieldParametrized {
 public:
  std::string Save() const override;
  std::string GetName() const override { return "move"; }
  void Reset() override { clock_ = 0.0f; }
  void Update(TextNode& node, float dt) override;
  TextEffectHandle Clone() const override { return std::make_shared<MoveTextEffect>(*this); }

  static std::unique_ptr<TextEffect> Create() { return std::make_unique<MoveTextEffect>(); }

 private:
  // "delta_x" and "delta_y" are dx and dy.
  std::vector<ParamField> Params() override;

  float clock_ = 0.0f;
  float dx_ = 0.0f, dy_ = -300.0f;
  float delay_ = 0.2f;
  float velocity_ = 200.0f;
  int mode_ = 0;
};

// Each letter swells once to scale and back, delay seconds after the one before it.
class ZoomTextEffect final : public TextEffect, public FieldParametrized {
 public:
  std::string Save() const override;
  std::string GetName() const override { return "zoom"; }
  void Reset() override { clock_ = 0.0f; }
  void Update(TextNode& node, float dt) override;
  TextEffectHandle Clone() const override { return std::make_shared<ZoomTextEffect>(*this); }

  static std::unique_ptr<TextEffect> Create() { return std::make_unique<ZoomTextEffect>(); }

 private:
  std::vector<ParamField> Params() override;

  float clock_ = 0.0f;
  float scale_ = 3.0f;
  float delay_ = 0.5f;
  float velocity_ = 1.0f;  // radians of the swell per second
};

// Letters bob on a sine; velocity is the phase step from one letter to the next.
class WaveTextEffect final : public TextEffect, public FieldParametrized {
 public:
  std::string Save() const override;
  std::string GetName() const override { return "wave"; }
  void Reset() override { clock_ = 0.0f; }
  void Update(TextNode& node, float dt) override;
  TextEffectHandle Clone() const override { return std::make_shared<WaveTextEffect>(*this); }

  static std::unique_ptr<TextEffect> Create() { return std::make_unique<WaveTextEffect>(); }

 private:
  std::vector<ParamField> Params() override;

  float clock_ = 0.0f;
  float frequency_ = 5.0f;
  float amplitude_ = 10.0f;
  float velocity_ = 200.0f;
};

}  // namespace qelt_engine
