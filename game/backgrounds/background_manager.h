// The level background manager: one global that owns the background of the level being played.
// Load runs the background's file into BackLua, loads the texture groups it names, draws its
// ambient sounds' first intervals and initialises the one kind the name selects (picked once,
// here); Update plays the ambient sounds; Render hands the drawing to the kind.
//
// Rules easy to break:
// - A file that does not run goes on empty (no groups, sounds or kind) but counts as loaded, so
//   the level plays on; earlier files' globals are never cleared for a file that does run.
// - Unload stops no sound that is playing.
// - A background whose kind has no scenery yet shows its still picture: the NODES entry named
//   like the background.
#pragma once

#include <array>
#include <string>

#include "qelt_engine/nodes/qelt_node.h"

namespace tolvarin {

class BackKind;

struct BackSounds {
  static constexpr int kMax = 20;
  int count = 0;
  std::array<std::string, kMax> names;
  std::array<int, kMax> minMs{}, maxMs{}, intervalMs{}, elapsedMs{};
};

struct BackState {
  static constexpr int kMaxGroups = 20;
  bool loaded = false;
  std::string name;
  int scenario = 0;
  bool texturesLoaded = false;
  int textureGroupCount = 0;
  std::array<int, kMaxGroups> textureGroups{};
  BackSounds sounds;
  BackKind* kind = nullptr;
  qelt_engine::NodeHandle stillPicture;
};

namespace _G_BACK {

// The previous background unloaded, the named one loaded with that scenario.
void Load(const std::string& name, int scenario);
void Unload();
void Input();
void Update();
void Render();

// The background and scenario of the last Load; empty and 0 after Unload.
const std::string& LoadedName();
int LoadedScenario();
const BackState& State();
void ResetForTests();

}  // namespace _G_BACK
}  // namespace tolvarin
