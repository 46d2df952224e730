// Text effects: animations that move, scale, turn or fade each letter of a text node on its own.
// A text node holds its effect through a shared handle (its copies share it), updates it once per
// node update and copies it when the node is cloned.
//
// The rule that is easy to break: an effect reaches the letters only through
// TextNode::GetLetterCount and TextNode::SetLetterData, and it must work on the current letter
// count at every update, because every new text throws the letters away.
#pragma once

#include <memory>

namespace qelt_engine {

namespace Lua {
class StackValue;
}

class TextNode;
class TextEffect;
using TextEffectHandle = std::shared_ptr<TextEffect>;

class TextEffect {
 public:
  virtual ~TextEffect() = default;
  // Advances the effect's clock by dt seconds and applies the effect to the node's letters.
  virtual void Update(TextNode& node, float dt) = 0;
  // A copy with the same parameters and clock.
  virtual TextEffectHandle Clone() const = 0;
};

// The effect named by descriptor["name"]; empty, without a message, for a name that no effect
// type is registered under.
TextEffectHandle CreateTextEffect(const Lua::StackValue& descriptor);

}  // namespace qelt_engine
