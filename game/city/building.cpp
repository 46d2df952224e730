/*
 * Runs one building of the city map, from reading its data table to showing it, answering the
 * pointer and booking a purchase. Init reads the fixed data and ends in LoadFromProfile; after
 * that LoadData refreshes prices, titles, timers and zones, while LoadLook fills either the
 * current look or the preview. In a frame, Input feeds the pointer to StepHover and ClickGate,
 * Update advances the construction clock and Render hands nodes to the shared draw queue. The
 * fields restored and variant choose title, zones and look, so the look has to be reloaded when
 * they change. Init must come first, because later reads go by name and index.
 */
#include "game/city/building.h"

#include <algorithm>
#include <boost/format.hpp>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/game_log.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/city/buildings.h"
#include "game/city/city_map.h"
#include "game/city/draw_queue.h"
#include "game/city/map_hud.h"
#include "game/profile/player_profile.h"
#include "game/story/disasters.h"
#include "game/story/guide.h"
#include "game/story/save_points.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {
namespace {

const char* const kGroup = "map";
// LoadLook indexes this by state: entry 0 is the ruin and entry v + 1 the restored variant v, so
// variant 2 reads gra_build_3.
const char* const kLookLists[] = {"gra_unbuild", "gra_build_1", "gra_build_2", "gra_build_3"};

const char* BuildsFile() { return MapFileName(kMapBuilds); }

DataReader BuildTable(const std::string& name) {
  return DataReader::Global(MapLua(kMapBuilds), name, BuildsFile());
}

// An item without a node, or with a code that decodes to kNone, is skipped. Code 1205 goes to
// PushAtRow with row 205, while code 500 stays loaded but undrawn.
void PushLook(const LookItem& item) {
  if (!item.node) return;
  switch (item.code.call) {
    case city_map::DrawCall::kBottom: _M_DRAWQUEUE.PushBottom(item.node); break;
    case city_map::DrawCall::kByY: _M_DRAWQUEUE.PushByY(item.node); break;
    case city_map::DrawCall::kTop: _M_DRAWQUEUE.PushTop(item.node); break;
    case city_map::DrawCall::kAtRow: _M_DRAWQUEUE.PushAtRow(item.node, item.code.row); break;
    case city_map::DrawCall::kNone: break;
  }
}

}  // namespace

void _M_BUILD::Init(const std::string& buildName, int buildIndex) {
  name = buildName;
  // The profile arrays are indexed with this value without a further check, so it is bounded once
  // here: 40 becomes 35.
  index = std::clamp(buildIndex, 0, city_map::kMaxBuildRecords - 1);
  const DataReader texts =
      DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", kEngineDataFile);
  titleRestored = texts.Sub("build_restored_names").Text(name);
  titleUnrestored = texts.Sub("build_notrestored_names").Text(name);
  hoverTexts[0] = qelt_engine::GetTextNode("nt_m_covertext_default_left");
  hoverTexts[1] = qelt_engine::GetTextNode("nt_m_covertext_default_right");
  // Both texts hang on one carrier node, so Render has a single node to move to the pointer and
  // RenderCoverText a single tree to draw.
  hoverNode = qelt_engine::NodeFactory::Instance().LoadNamedNode("empty");
  if (hoverNode)
    for (const auto& text : hoverTexts)
      if (text) hoverNode->AddChild(text, true);

  const DataReader table = BuildTable(name);
  // Has to be set before LoadFromProfile below, which refuses the restored state to a building
  // without a table. Input and Click test the same flag.
  hasTable_ = table.Exists();
  if (!hasTable_)
    LogDataError(BuildsFile(), name, "building table missing: an empty ruin that takes no clicks");
  hoverAreaRestored = table.Text("intersect_b");
  hoverAreaUnrestored = table.Text("intersect_u");
  shopPos = table.Vector("shop_pos");
  shortName = MapView::GetBuildShortName(name);
  // Built from shortName, so it has to follow that line. The name itself is the effect at the
  // start of a construction; with "_2" appended it is the later one.
  constructEffect = "m_b_construct_" + shortName;
  LoadFromProfile();
}

// Sets restored and variant before the two loads, since LoadData picks the title and LoadLook the
// list by them.
void _M_BUILD::LoadFromProfile() {
  restored = hasTable_ && CurrentProfile.is_map_build[static_cast<std::size_t>(index)];
  variant = CurrentProfile.build_variant[static_cast<std::size_t>(index)];
  LoadData();
  LoadLook(look, &lookCount, restored, variant);
}

// Works like LoadFromProfile but from the state in memory, which lets StartConstruction show a
// variant the profile does not hold yet.
void _M_BUILD::RebuildLook() {
  LoadData();
  LoadLook(look, &lookCount, restored, variant);
}

// Besides rereading prices and zones this clears hover, construction, click blocks and preview. A
// call in the middle of a construction therefore drops its clock, and a new clock may be started
// only afterwards.
void _M_BUILD::LoadData() {
  const DataReader prices =
      DataReader::Global(MapLua(kMapBuilds), "cost_gold", BuildsFile()).Quiet().Sub(name);
  // Lua lists count from 1, so the price of variant 0 is entry 1.
  for (int k = 0; k < city_map::kBuildVariants; ++k) cost[k] = prices.Int(k + 1);
  const std::array<int, 3>& chosen =
      CurrentProfile.build_need_res_gold[static_cast<std::size_t>(index)];
  // A first price other than 0 marks a set stored by SetCosts, which then replaces all three table
  // prices: a stored {300, 0, 0} gives costs of 300, 0 and 0. If the first is 0, the table's
  // prices stand.
  if (chosen[0] != 0) std::copy(chosen.begin(), chosen.end(), cost.begin());

  // Clearing the state forgets a text that is on screen without a hideSide step, so both texts are
  // put on "noalpha" here instead of fading out through m_covertext_dis.
  hover = city_map::HoverState();
  for (const auto& text : hoverTexts) {
    if (!text) continue;
    text->StartFx("noalpha");
    text->SetText(restored ? titleRestored : titleUnrestored);
  }
  construction = city_map::ConstructionState();

  ReadZones("cuevent_table", unbuiltZones, &unbuiltZoneCount);
  ReadZones("cbevent_table", builtZones, &builtZoneCount);
  blocks = city_map::ClickBlocks();
  previewOn = false;
}

// Zones past the count keep their old area names, so readers must go by the count. Of 20 listed
// zones the first 15 are kept.
void _M_BUILD::ReadZones(const char* key, std::array<ClickZone, city_map::kMaxClickZones>& zones,
                         int* count) {
  const DataReader list = BuildTable(name).Quiet().Sub(key);
  *count = std::clamp(list.Length(), 0, city_map::kMaxClickZones);
  for (int k = 0; k < *count; ++k) zones[k].intersect = list.Sub(k + 1).Text("intersect");
}

// The count is zeroed first, so the early return for a bad variant leaves nothing to draw,
// although old items remain in the array.
void _M_BUILD::LoadLook(std::array<LookItem, city_map::kMaxLookItems>& items, int* count,
                        bool built, int lookVariant) {
  *count = 0;
  int list = 0;
  if (built) {
    if (lookVariant < 0 || lookVariant >= city_map::kBuildVariants) return;
    list = lookVariant + 1;
  }
  const DataReader table = BuildTable(name).Quiet().Sub(kLookLists[list]);
  const int length = table.Length();
  // One bit stands for each look list: gra_build_2 is list 2 and sets the value 4, so reloading it
  // stays silent while gra_build_3 can still be reported.
  if (length > city_map::kMaxLookItems && !(reportedLongLists_ & (1u << list))) {
    reportedLongLists_ |= 1u << list;
    LogDataWarning(BuildsFile(), name + "." + kLookLists[list],
                   std::to_string(length) + " look items, only the first 30 kept");
  }
  *count = std::min(length, city_map::kMaxLookItems);
  for (int i = 0; i < *count; ++i) {
    const DataReader item = table.Sub(i + 1);
    LookItem& target = items[static_cast<std::size_t>(i)];
    target.nodeName = item.Text(1);
    target.code = city_map::DecodeLookCode(item.Int(2));
    target.node = qelt_engine::NodeFactory::Instance().LoadNamedNode(target.nodeName);
  }
}

// Nodes are only queued here and appear when MapView::Render flushes the queue. The hover node is
// moved now although RenderCoverText draws it later in the frame; a preview replaces the look and
// skips that move.
void _M_BUILD::Render() {
  if (previewOn) {
    for (int i = 0; i < previewCount; ++i) PushLook(preview[static_cast<std::size_t>(i)]);
    return;
  }
  for (int i = 0; i < lookCount; ++i) PushLook(look[static_cast<std::size_t>(i)]);
  if (hoverNode) {
    const qelt_engine::hgeVector mouse = qelt_engine::Input::GetMousePos();
    hoverNode->SetPosition(mouse.x, mouse.y, false);
  }
}

void _M_BUILD::RenderCoverText() {
  // textVisible stays true through the fade-out tail, so the text is still drawn while it leaves.
  if (hover.textVisible && hoverNode) qelt_engine::UpdateAndDrawTree(hoverNode);
}

void _M_BUILD::Input() {
  // Both early returns come before StepHover, so the hover clock and a running fade-out tail stand
  // still meanwhile.
  if (IsScreenOpen(ScreenId::MainMenu) && _M_CRASH::IsRunning()) return;
  if (construction.constructing) return;
  const std::string& area = restored ? hoverAreaRestored : hoverAreaUnrestored;
  // The first building hit sets hoverTaken, so those asked after it in the same frame get over as
  // false. StepHover still runs for them, because it also times the fade-out.
  const bool over = hasTable_ && !_M_MAIN.hoverTaken && TestMouseIntersect(kGroup, area);
  if (over) {
    _M_MAIN.hoverTaken = true;
    // Danger holds back only the click; claiming the pointer and showing the text go on.
    if (!_A3_MAP::danger) Click(false);
  }
  const city_map::HoverChange change =
      city_map::StepHover(hover, over, qelt_engine::Input::GetMousePos().x,
                          qelt_engine::EngineSettings.screen_width, qelt_engine::GetFrameDeltaMs());
  // A side is reported in one frame per hover, so the effect and the sound start once.
  if (change.showSide >= 0) {
    if (hoverTexts[change.showSide]) hoverTexts[change.showSide]->StartFx("m_covertext_app");
    qelt_engine::Sound::Play("city_covertext_app");
  }
  if (change.hideSide >= 0 && hoverTexts[change.hideSide])
    hoverTexts[change.hideSide]->StartFx("m_covertext_dis");
}

// A manual call comes in each frame the pointer rests on the building, not just on a press. An
// automatic one skips the pointer test, the cursor and the wait for the button, and is accepted on
// zone 0.
void _M_BUILD::Click(bool automatic) {
  if (!hasTable_) return;
  const auto& zones = restored ? builtZones : unbuiltZones;
  city_map::ClickRequest request;
  request.building = name;
  request.lastSavePoint = LastSavePoint();
  request.automatic = automatic;
  request.zoneCount = restored ? builtZoneCount : unbuiltZoneCount;
  if (!automatic) {
    // The first hit ends the search, so the table's order decides between overlapping zones.
    for (int k = 0; k < request.zoneCount; ++k) {
      if (TestMouseIntersect(kGroup, zones[static_cast<std::size_t>(k)].intersect)) {
        request.hitZone = k;
        break;
      }
    }
  }
  const city_map::ClickVerdict verdict = city_map::ClickGate(request, blocks);
  if (!verdict.accepted) return;
  if (!automatic) {
    // Set after the gate, so a locked building shows no hand, and before the release test, so the
    // hand is there while the pointer merely hovers.
    SetFrameCursor("cursor_hand");
    if (!KeyClick.IsReleased()) return;
  }
  GameLog((boost::format(automatic ? "+++ AUTO CBE BUILD: name = %1%, pos = %2% +++"
                                   : "+++ CLICK BUILD: name = %1%, pos = %2% +++") %
           name % verdict.zone)
              .str());
  _M_EDIP::OnMapEvent(name, restored);
  // The click event of the zone comes with the buildings' events.
}

void _M_BUILD::Update() {
  // The end of the phase needs no action here: StepConstruction clears constructing, and others
  // learn of it through IsConstructing.
  if (construction.constructing) {
    const city_map::ConstructionStep step =
        city_map::StepConstruction(construction, qelt_engine::GetFrameDeltaMs());
    if (step.secondEffect) _M_MAIN.highEffects.Add(constructEffect + "_2", "");
    return;
  }
  // The buildings' automatic events and their scripts run here once they exist.
}

// Fills the separate preview array and passes built as true, so even a ruin can show a restored
// variant. The look, restored and variant stay untouched, which is why HidePreview need only clear
// a flag.
void _M_BUILD::ShowPreview(int previewOf) {
  previewOn = true;
  previewVariant = previewOf;
  LoadLook(preview, &previewCount, true, previewOf);
  for (int i = 0; i < previewCount; ++i) {
    const LookItem& item = preview[static_cast<std::size_t>(i)];
    if (item.node && !item.code.noEffect) item.node->StartFx("m_build_demo");
  }
}

// Charges nothing and leaves the profile alone; Restore later books the variant kept here.
void _M_BUILD::StartConstruction(int bought) {
  restored = true;
  variant = bought;
  // Must come before the clock starts, because LoadData inside it resets the construction state.
  // It also loads the new nodes on which m_build_app is started below.
  RebuildLook();
  _M_MAIN.lowEffects.Add(constructEffect, "");
  city_map::StartConstructionClock(construction);
  for (int i = 0; i < lookCount; ++i) {
    const LookItem& item = look[static_cast<std::size_t>(i)];
    if (item.node && !item.code.noEffect) item.node->StartFx("m_build_app");
  }
  _M_EDIP::RunQuest(_M_EDIP::QuestForRestore());
  _M_MAIN.Disable();
  qelt_engine::Sound::Play("m_build_app");
}

// Books the construction in the profile, then chooses the save point that follows. The chapter
// check goes through IsBuilt, which reads restored in memory, so this building already counts.
void _M_BUILD::Restore() {
  PlayerProfile& p = CurrentProfile;
  const std::size_t at = static_cast<std::size_t>(index);
  // A variant outside 0..2 has no price and costs 0.
  const int paid = variant >= 0 && variant < city_map::kBuildVariants ? cost[variant] : 0;
  p.is_map_build[at] = true;
  p.build_variant[at] = variant;
  p.gold -= paid;
  GameLog((boost::format(
               "+++ BUILD RESTORED: name = %1%, variant = %2%, cost = %3%, common_gold = %4% +++") %
           name % variant % paid % p.gold)
              .str());
  _M_EDIP::Interrupt();
  _M_EDIP::ChooseBehaviour();

  // The profile counts chapters from 0 and the level tables from 1: profile chapter 0 reads
  // chapter_1.
  const int chapter = p.chapter + 1;
  const DataReader levels = DataReader::Require(GameLua(), "levels_levels", kGameDataFile);
  const std::string key = (boost::format("chapter_%1%") % chapter).str();
  const DataReader chapterTable = levels.Sub(key);
  bool complete = chapterTable.Exists();
  // Logged only if levels_levels itself exists, since Require reports the lack of the whole table.
  if (!complete && levels.Exists())
    LogDataError(kGameDataFile, "levels_levels." + key,
                 "chapter table missing: the chapter counts as not complete");
  const DataReader open = chapterTable.Sub("build_open");
  for (int i = 1; complete && i <= 4; ++i)
    if (!_M_BUILD_LIST::IsBuilt(open.Text(i))) complete = false;

  // ApplySavePoint reloads every building, this one too: what follows uses copies.
  const std::string own = name;
  if (complete) {
    p.level_type = "level_final";
    p.level_num = 0;
    ApplySavePoint(city_map::ChapterFinalSavePoint(chapter));
    _A3_MAP::AllowFinalBuyPanel();
    return;
  }
  // IsTutorialSavePoint lists build_house1, so while that is the last save point the click gate
  // stays shut for buildings other than build_edip.
  ApplySavePoint(own == "build_house1" ? "build_house1" : "restored");
  _M_EDIP::ClearPriorityQuests();
  _M_EDIP::SayInstantText(own + "_restored");
}

// Assigning a fresh object lets go of the node handles and also clears the name, the table flag
// and the record of reported lists.
void _M_BUILD::Release() { *this = _M_BUILD(); }

}  // namespace tolvarin
