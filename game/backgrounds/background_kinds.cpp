/*
 * Holds the step tables of the background kinds, the global BackKind built from each, and the list
 * that maps background names to those kinds. Each table function returns a descriptor that its
 * global takes over during static initialization; KindOfBackground later turns a name into a
 * pointer to that global, on which Init and Render then work. Kinds given an empty descriptor have
 * no scenery yet and report built() as false. Node names and family patterns must be spelled the
 * same in a kind's load and draw lists, because draw steps are matched to loaded members by text.
 */
#include "game/backgrounds/background_kinds.h"

namespace tolvarin {
namespace {

// The three clouds are loaded together but drawn far apart: cloud 1 right after the back, clouds 3
// and 2 after the waves, just before the trees and leaves.
BackKindDesc Bonus() {
  BackKindDesc d;
  d.load = {LoadCloud(1, "effect_cloud_cloud_up"),
            LoadCloud(2, "effect_cloud_cloud_down"),
            LoadCloud(3, "effect_cloud_fog_1"),
            LoadWave(1, "effect_wave_fog_big_1"),
            LoadWave(2, "effect_wave_fog_big_2"),
            LoadWave(3, "effect_wave_fog_big_3"),
            LoadNode("gb13_back"),
            LoadNode("gb13_cover")};
  AppendNodes(&d.load, false, "gb13_build_%1%", 1, 3);
  AppendNodes(&d.load, false, "gb13_tree_%1%", 1, 2);
  AppendNodes(&d.load, false, "gb13_leaf_%1%", 1, 2);
  AppendNodes(&d.load, false, "gb13_water_%1%", 1, 2);
  AppendNodes(&d.load, false, "gb13_window_%1%", 1, 6);
  // One step for sixty nodes, kept as a family so that GetFamily can hand them out together under
  // this pattern.
  d.load.push_back(LoadFamily("gb13_flash_%1%", 1, 60));

  // The indices 0 to 59 cover the whole family loaded with numbers 1 to 60.
  d.draw = {DrawNode("gb13_back"), DrawCloud(1), DrawNode("gb13_cover"),
            DrawFamily("gb13_flash_%1%", 0, 59)};
  AppendNodes(&d.draw, true, "gb13_window_%1%", 1, 6);
  AppendNodes(&d.draw, true, "gb13_water_%1%", 1, 2);
  AppendNodes(&d.draw, true, "gb13_build_%1%", 1, 3);
  // Cloud 3 is drawn before cloud 2, the reverse of their load order; slot numbers say nothing
  // about drawing order.
  d.draw.insert(d.draw.end(), {DrawWave(1), DrawWave(2), DrawWave(3), DrawCloud(3), DrawCloud(2)});
  AppendNodes(&d.draw, true, "gb13_tree_%1%", 1, 2);
  AppendNodes(&d.draw, true, "gb13_leaf_%1%", 1, 2);
  return d;
}

// The cloud is loaded before the wave but drawn after it. Sorting the load list to match the draw
// list would change which random numbers each effect receives.
BackKindDesc Cave() {
  BackKindDesc d;
  d.load = {LoadCloud(1, "effect_cloud_cloud_up"),
            LoadWave(1, "effect_wave_cloudbig"),
            LoadNode("gb8_back"),
            LoadNode("gb8_cover_1"),
            LoadNode("gb8_cover_2"),
            LoadNode("gb8_cover_3"),
            LoadNode("gb8_fog_1"),
            LoadNode("gb8_fog_2"),
            LoadNode("gb8_dragon"),
            LoadNode("gb8_light_global")};
  AppendNodes(&d.load, false, "gb8_tree_%1%", 1, 5);
  // Added after the trees, not in the first block, so that the load order stays light, trees,
  // fire, particles node.
  d.load.insert(d.load.end(), {LoadNode("gb8_fire"), LoadNode("gb8_par_1")});

  d.draw = {DrawNode("gb8_back"), DrawWave(1), DrawCloud(1), DrawNode("gb8_cover_1"),
            DrawNode("gb8_fog_1")};
  AppendNodes(&d.draw, true, "gb8_tree_%1%", 1, 5);
  d.draw.insert(d.draw.end(), {DrawNode("gb8_cover_2"), DrawNode("gb8_fog_2"),
                               DrawNode("gb8_cover_3"), DrawNode("gb8_fire"), DrawNode("gb8_par_1"),
                               DrawNode("gb8_dragon"), DrawNode("gb8_light_global")});
  return d;
}

// Seven surf effects are filled from just two tables. Each slot is its own effect with its own
// Load, so slots sharing a table still draw their own random numbers.
BackKindDesc Coast() {
  BackKindDesc d;
  d.load = {LoadCloud(1, "effect_cloud_cloud_up"), LoadWave(1, "effect_wave_cloudbig")};
  // Slots 1 to 4 share one table; if it is absent, Init logs it once and not four times.
  for (int s = 1; s <= 4; ++s) d.load.push_back(LoadSurf(s, "effect_surf_wave1_1"));
  for (int s = 5; s <= 7; ++s) d.load.push_back(LoadSurf(s, "effect_surf_wave2_1"));
  d.load.insert(d.load.end(), {LoadNode("gb9_back"), LoadNode("gb9_cover_1"), LoadNode("gb9_sea"),
                               LoadNode("gb9_trees"), LoadNode("gb9_stones"),
                               LoadNode("gb9_shadow_1"), LoadNode("gb9_shadow_2")});

  d.draw = {DrawNode("gb9_back"), DrawNode("gb9_sea")};
  // Slots 5 to 7 are drawn before 1 to 4, although they are loaded after them.
  for (int s = 5; s <= 7; ++s) d.draw.push_back(DrawSurf(s));
  for (int s = 1; s <= 4; ++s) d.draw.push_back(DrawSurf(s));
  d.draw.insert(d.draw.end(),
                {DrawNode("gb9_shadow_1"), DrawNode("gb9_shadow_2"), DrawNode("gb9_stones"),
                 DrawWave(1), DrawCloud(1), DrawNode("gb9_cover_1"), DrawNode("gb9_trees")});
  return d;
}

// Plain nodes only, so Init asks the factory for thirteen nodes and reads no table from the Lua
// state.
BackKindDesc Ehidna() {
  BackKindDesc d;
  d.load = {LoadNode("gb23_back_0"), LoadNode("gb23_back_back")};
  AppendNodes(&d.load, false, "gb23_back_%1%", 1, 6);
  d.load.push_back(LoadNode("gb23_ehidna"));
  AppendNodes(&d.load, false, "gb23_fog_%1%", 1, 4);

  // Written out one by one because the fogs and the gb23_ehidna node sit between the numbered
  // backs, which AppendNodes can add only as an unbroken run.
  d.draw = {DrawNode("gb23_back_back"), DrawNode("gb23_back_0"), DrawNode("gb23_fog_1"),
            DrawNode("gb23_back_1"),    DrawNode("gb23_ehidna"), DrawNode("gb23_back_2"),
            DrawNode("gb23_back_3"),    DrawNode("gb23_fog_2"),  DrawNode("gb23_back_4"),
            DrawNode("gb23_fog_3"),     DrawNode("gb23_back_5"), DrawNode("gb23_fog_4"),
            DrawNode("gb23_back_6")};
  return d;
}

// Here the effects are loaded after the nodes, while the cloud is drawn second, right after the
// back.
BackKindDesc Favn() {
  BackKindDesc d;
  d.load = {LoadNode("gb24_back"),   LoadNode("gb24_cover"),     LoadNode("gb24_favn"),
            LoadNode("gb24_dust_1"), LoadNode("gb24_flyleaf_1"), LoadNode("gb24_rays_1")};
  AppendNodes(&d.load, false, "gb24_tree_%1%", 1, 8);
  d.load.insert(d.load.end(), {LoadCloud(1, "effectc_cloud_1"), LoadSurf(1, "effects_notes")});

  d.draw = {DrawNode("gb24_back"), DrawCloud(1), DrawNode("gb24_cover"), DrawNode("gb24_favn"),
            DrawNode("gb24_rays_1")};
  // The eight trees are drawn in three parts: 1 to 4, then 8, then 7 down to 5, with the flyleaf
  // node between 8 and 7.
  AppendNodes(&d.draw, true, "gb24_tree_%1%", 1, 4);
  d.draw.insert(d.draw.end(), {DrawNode("gb24_tree_8"), DrawNode("gb24_flyleaf_1")});
  // First is above last on purpose: this gives 7, 6, 5.
  AppendNodes(&d.draw, true, "gb24_tree_%1%", 7, 5);
  d.draw.insert(d.draw.end(), {DrawSurf(1), DrawNode("gb24_dust_1")});
  return d;
}

// Eight surf slots from four tables: 1 to 3 and 4 to 6 share one table per group, while 7 and 8
// have their own. The groups are drawn on different sides of the cover, so a slot's number decides
// where its effect appears in the order.
BackKindDesc Ship() {
  BackKindDesc d;
  for (int s = 1; s <= 3; ++s) d.load.push_back(LoadSurf(s, "effect_surf_wave1_1"));
  for (int s = 4; s <= 6; ++s) d.load.push_back(LoadSurf(s, "effect_surf_wave2_1"));
  d.load.insert(d.load.end(), {LoadSurf(7, "effect_surf_ray1_1"), LoadSurf(8, "effect_surf_ray2_1"),
                               LoadNode("gb12_back"), LoadNode("gb12_cover_1"),
                               LoadNode("gb12_ship_1"), LoadNode("gb12_sail")});
  AppendNodes(&d.load, false, "gb12_bubble_%1%", 1, 3);
  d.load.push_back(LoadNode("gb12_blink_1"));

  // The bubbles go 2, 3, 1, which is neither a rising nor a falling run, so they are listed by
  // hand. Surf 8 closes the list, apart from the other surfs.
  d.draw = {DrawNode("gb12_back"),
            DrawSurf(1),
            DrawSurf(2),
            DrawSurf(3),
            DrawSurf(7),
            DrawNode("gb12_cover_1"),
            DrawSurf(4),
            DrawSurf(5),
            DrawSurf(6),
            DrawNode("gb12_ship_1"),
            DrawNode("gb12_sail"),
            DrawNode("gb12_bubble_2"),
            DrawNode("gb12_bubble_3"),
            DrawNode("gb12_bubble_1"),
            DrawNode("gb12_blink_1"),
            DrawSurf(8)};
  return d;
}

// The same seven nodes in both lists, in different orders: the rock is loaded second but drawn
// last, and the vortex is loaded third but drawn first.
BackKindDesc Vortex() {
  BackKindDesc d;
  d.load = {LoadNode("gb20_moun"),       LoadNode("gb20_rock"),  LoadNode("gb20_vortex"),
            LoadNode("gb20_fog_static"), LoadNode("gb20_fog_1"), LoadNode("gb20_fog_2"),
            LoadNode("gb20_haze_1")};
  d.draw = {DrawNode("gb20_vortex"),     DrawNode("gb20_moun"),  DrawNode("gb20_haze_1"),
            DrawNode("gb20_fog_static"), DrawNode("gb20_fog_1"), DrawNode("gb20_fog_2"),
            DrawNode("gb20_rock")};
  return d;
}

}  // namespace

// With an empty descriptor Init loads nothing and still returns true, and Render draws nothing, so
// callers have to ask built() to tell such a kind from a finished one.
BackKind _G_BACK_ATLANT("_G_BACK_ATLANT", BackKindDesc());
// The table function runs during static initialization, so it and the BackKind constructor must
// not depend on globals of other source files, whose order of construction is not fixed.
BackKind _G_BACK_BONUS("_G_BACK_BONUS", Bonus());
BackKind _G_BACK_CAVE("_G_BACK_CAVE", Cave());
BackKind _G_BACK_COAST("_G_BACK_COAST", Coast());
BackKind _G_BACK_CYCLOP("_G_BACK_CYCLOP", BackKindDesc());
BackKind _G_BACK_EHIDNA("_G_BACK_EHIDNA", Ehidna());
BackKind _G_BACK_FAVN("_G_BACK_FAVN", Favn());
BackKind _G_BACK_HYDRA("_G_BACK_HYDRA", BackKindDesc());
BackKind _G_BACK_LAB("_G_BACK_LAB", BackKindDesc());
BackKind _G_BACK_MEADOW("_G_BACK_MEADOW", BackKindDesc());
BackKind _G_BACK_MINOTAUR("_G_BACK_MINOTAUR", BackKindDesc());
BackKind _G_BACK_OCTOPUS("_G_BACK_OCTOPUS", BackKindDesc());
BackKind _G_BACK_OLIMP("_G_BACK_OLIMP", BackKindDesc());
BackKind _G_BACK_POMPEII("_G_BACK_POMPEII", BackKindDesc());
BackKind _G_BACK_POSEIDON("_G_BACK_POSEIDON", BackKindDesc());
BackKind _G_BACK_SEA_BOATS("_G_BACK_SEA_BOATS", BackKindDesc());
BackKind _G_BACK_SERENE("_G_BACK_SERENE", BackKindDesc());
BackKind _G_BACK_SHIP("_G_BACK_SHIP", Ship());
BackKind _G_BACK_STIMF("_G_BACK_STIMF", BackKindDesc());
BackKind _G_BACK_STIX("_G_BACK_STIX", BackKindDesc());
BackKind _G_BACK_VORTEX("_G_BACK_VORTEX", Vortex());
BackKind _G_BACK_ZEUS("_G_BACK_ZEUS", BackKindDesc());

// Several names may lead to one kind: both sea_boats names share a BackKind, as do zeus_night and
// zeus_day. They share its handles and scenario too, so an Init made for one name replaces what
// the other had loaded. The list is built on the first call and only points to the kinds, without
// owning them.
const std::vector<BackName>& BackgroundNames() {
  static const std::vector<BackName> names = {
      {"g_back_sea_boats", &_G_BACK_SEA_BOATS}, {"g_back_sea_boats_blue", &_G_BACK_SEA_BOATS},
      {"g_back_atlant", &_G_BACK_ATLANT},       {"g_back_zeus_night", &_G_BACK_ZEUS},
      {"g_back_zeus_day", &_G_BACK_ZEUS},       {"g_back_pompeii", &_G_BACK_POMPEII},
      {"g_back_meadow", &_G_BACK_MEADOW},       {"g_back_cave", &_G_BACK_CAVE},
      {"g_back_coast", &_G_BACK_COAST},         {"g_back_lab", &_G_BACK_LAB},
      {"g_back_poseidon", &_G_BACK_POSEIDON},   {"g_back_ship", &_G_BACK_SHIP},
      {"g_back_bonus", &_G_BACK_BONUS},         {"g_back_serene", &_G_BACK_SERENE},
      {"g_back_hydra", &_G_BACK_HYDRA},         {"g_back_stimf", &_G_BACK_STIMF},
      {"g_back_cyclop", &_G_BACK_CYCLOP},       {"g_back_minotaur", &_G_BACK_MINOTAUR},
      {"g_back_stix", &_G_BACK_STIX},           {"g_back_vortex", &_G_BACK_VORTEX},
      {"g_back_octopus", &_G_BACK_OCTOPUS},     {"g_back_olimp", &_G_BACK_OLIMP},
      {"g_back_ehidna", &_G_BACK_EHIDNA},       {"g_back_favn", &_G_BACK_FAVN},
  };
  return names;
}

// The whole name must match, including case. An unknown name gives nullptr, and a known one may
// still lead to a kind that is not built.
BackKind* KindOfBackground(const std::string& name) {
  for (const BackName& n : BackgroundNames())
    if (name == n.name) return n.kind;
  return nullptr;
}

// Walks names, not kinds, so a kind with two names is reset twice; the second pass only replaces
// fresh effects with fresh ones. The Lua state is left alone and has its own reset.
void ResetBackKindsForTests() {
  for (const BackName& n : BackgroundNames()) n.kind->ResetForTests();
}

}  // namespace tolvarin
