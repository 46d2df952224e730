// The 22 background kinds, each one global runner built before main, and the 24 background names
// that select them. Kinds whose scenery is not built yet have empty descriptors: their
// backgrounds show a still picture (see _G_BACK).
#pragma once

#include <string>
#include <vector>

#include "game/backgrounds/background_kind.h"

namespace tolvarin {

extern BackKind _G_BACK_ATLANT;
extern BackKind _G_BACK_BONUS;
extern BackKind _G_BACK_CAVE;
extern BackKind _G_BACK_COAST;
extern BackKind _G_BACK_CYCLOP;
extern BackKind _G_BACK_EHIDNA;
extern BackKind _G_BACK_FAVN;
extern BackKind _G_BACK_HYDRA;
extern BackKind _G_BACK_LAB;
extern BackKind _G_BACK_MEADOW;
extern BackKind _G_BACK_MINOTAUR;
extern BackKind _G_BACK_OCTOPUS;
extern BackKind _G_BACK_OLIMP;
extern BackKind _G_BACK_POMPEII;
extern BackKind _G_BACK_POSEIDON;
extern BackKind _G_BACK_SEA_BOATS;
extern BackKind _G_BACK_SERENE;
extern BackKind _G_BACK_SHIP;
extern BackKind _G_BACK_STIMF;
extern BackKind _G_BACK_STIX;
extern BackKind _G_BACK_VORTEX;
extern BackKind _G_BACK_ZEUS;

struct BackName {
  const char* name;
  BackKind* kind;
};
// The 24 names in the order they are matched (exactly; at most one matches).
const std::vector<BackName>& BackgroundNames();
// The kind of a background name; nullptr for a name that is none of the 24.
BackKind* KindOfBackground(const std::string& name);

void ResetBackKindsForTests();

}  // namespace tolvarin
