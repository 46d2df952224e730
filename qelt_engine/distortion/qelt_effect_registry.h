// The registries of the distortion effects, one for text effects and one for mesh effects: maps
// from the registered name to a creator that makes the effect with its default parameters.
//
// RegisterEffectTypes fills both once at engine start-up. A name registered again keeps its first
// creator, so a second start (or a tool registering its own types first) changes nothing.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace qelt_engine {

class TextEffect;
class MeshEffect;

template <class Effect>
using EffectCreator = std::unique_ptr<Effect> (*)();

template <class Effect>
class EffectRegistry {
 public:
  using Creator = EffectCreator<Effect>;

  EffectRegistry(const EffectRegistry&) = delete;
  EffectRegistry& operator=(const EffectRegistry&) = delete;

  static EffectRegistry& Instance() {
    static EffectRegistry registry;
    return registry;
  }

  // False, keeping the registered creator, when name already has one (or creator is null).
  bool Register(const std::string& name, Creator creator) {
    if (creator == nullptr) return false;
    return creators_.emplace(name, creator).second;
  }
  // Null for a name that is not registered.
  Creator Find(const std::string& name) const {
    const auto it = creators_.find(name);
    return it != creators_.end() ? it->second : nullptr;
  }

 private:
  EffectRegistry() = default;
  std::unordered_map<std::string, Creator> creators_;
};

using TextEffectRegistry = EffectRegistry<TextEffect>;
using MeshEffectRegistry = EffectRegistry<MeshEffect>;

// The engine's mesh effects "flag", "twist", "rect", "wave" and text effects "wave", "zoom",
// "move", in that order.
void RegisterEffectTypes();

}  // namespace qelt_engine
