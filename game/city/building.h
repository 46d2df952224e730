// One building of the city map, _M_BUILD: a ruin or restored in one of three variants, each state
// with its look (named nodes pushed into the map's draw queue), its hover area and text and its
// click zones, read from the building's own table in m_builds.lua. It also runs the construction
// of a bought variant and books it in the profile and the story. Its rules are BuildState's
// (m_build_model); this object holds the nodes and talks to the game.
//
// Rules easy to break:
// - restored and variant change in memory at the start of a construction; only Restore writes
//   the profile, so a map reset before it throws the construction away.
// - LoadData (every save point) keeps restored, variant and the loaded look; LoadFromProfile (a
//   map reset) takes them from the profile again.
// - A building whose table m_builds.lua lacks is said once, at Init, and stays an empty ruin that
//   takes no clicks.
// - Look nodes are loaded only when a look is (re)loaded, never per frame.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/city/building_model.h"
#include "platform/hge_vector.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin {

struct LookItem {
  std::string nodeName;
  city_map::LookCode code;
  qelt_engine::NodeHandle node;
};

struct ClickZone {
  std::string intersect;
};

class _M_BUILD {
 public:
  void Init(const std::string& buildName, int buildIndex);
  void LoadFromProfile();
  void LoadData();
  void RebuildLook();
  void Render();
  void Input();
  void Click(bool automatic);
  void Update();
  void ShowPreview(int previewOf);
  void HidePreview() { previewOn = false; }
  void StartConstruction(int bought);
  bool IsConstructing() const { return construction.constructing; }
  void Restore();
  // hoverNode with its texts, while they are shown.
  void RenderCoverText();
  // Nodes dropped, state as before Init.
  void Release();

  bool HasTable() const { return hasTable_; }

  bool restored = false;
  std::string name;
  std::string shortName;
  int index = 0;
  std::string titleRestored;
  std::string titleUnrestored;
  std::array<int, city_map::kBuildVariants> cost{};
  std::string hoverAreaRestored;
  std::string hoverAreaUnrestored;
  std::string constructEffect;
  int variant = 0;
  platform::hgeVector shopPos;
  city_map::HoverState hover;
  qelt_engine::NodeHandle hoverNode;
  std::array<std::shared_ptr<qelt_engine::TextNode>, 2> hoverTexts;
  int lookCount = 0;
  std::array<LookItem, city_map::kMaxLookItems> look;
  bool previewOn = false;
  int previewVariant = 0;
  int previewCount = 0;
  std::array<LookItem, city_map::kMaxLookItems> preview;
  int unbuiltZoneCount = 0;
  std::array<ClickZone, city_map::kMaxClickZones> unbuiltZones;
  int builtZoneCount = 0;
  std::array<ClickZone, city_map::kMaxClickZones> builtZones;
  city_map::ClickBlocks blocks;
  city_map::ConstructionState construction;

 private:
  // Fills items from the look list of that state; an empty look for a variant outside 0..2.
  void LoadLook(std::array<LookItem, city_map::kMaxLookItems>& items, int* count, bool built,
                int lookVariant);
  void ReadZones(const char* key, std::array<ClickZone, city_map::kMaxClickZones>& zones,
                 int* count);

  bool hasTable_ = false;
  // The look lists already said to be too long, so that a reload says it no more.
  unsigned reportedLongLists_ = 0;
};

}  // namespace tolvarin
