/*
 * Keeps the building records in a fixed array and lets the rest of the game reach them by name or
 * position. ReadNames fills the name list; Init reads it again, takes its length as the number in
 * use and sets up one record per name. NameAt and PositionOf work on the name list and so answer
 * before Init, whereas Find and the loops see only records in use. ReleaseNodes sets that number
 * back to 0, after which the loops do nothing until the next Init.
 */
#include "game/city/buildings.h"

#include <algorithm>
#include <array>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/city/building.h"
#include "game/profile/player_profile.h"

namespace tolvarin::_M_BUILD_LIST {
namespace {

std::array<std::string, kMaxBuilds> g_names;
// Set by ReadNames, while g_count follows only in Init, so the two may differ between those calls.
int g_name_count = 0;
bool g_said_too_many = false;
int g_count = 0;
std::array<_M_BUILD, kMaxBuilds> g_builds;
std::string g_last_auto_click;
int g_auto_clicks = 0;

// The first building in use of that name; nullptr when none has it.
_M_BUILD* Find(const std::string& name) {
  for (int i = 0; i < g_count; ++i)
    if (g_builds[static_cast<std::size_t>(i)].name == name) return &g_builds[i];
  return nullptr;
}

}  // namespace

void ReadNames() {
  const DataReader list =
      DataReader::Global(MapLua(kMapBuilds), "different_builds", MapFileName(kMapBuilds));
  const int length = list.Length();
  // ReadNames runs more than once, and the flag keeps a long list from being reported each time.
  if (length > kMaxBuilds && !g_said_too_many) {
    g_said_too_many = true;
    LogDataWarning(MapFileName(kMapBuilds), "different_builds",
                   std::to_string(length) + " names, only the first 36 kept");
  }
  g_name_count = std::clamp(length, 0, kMaxBuilds);
  // Slots past the count are blanked, so a shorter list leaves no old names behind.
  for (int i = 0; i < kMaxBuilds; ++i)
    g_names[static_cast<std::size_t>(i)] = i < g_name_count ? list.Text(i + 1) : std::string();
}

std::string NameAt(int index) {
  return index >= 0 && index < g_name_count ? g_names[static_cast<std::size_t>(index)]
                                            : std::string();
}

int PositionOf(const std::string& name) {
  for (int i = 0; i < g_name_count; ++i)
    if (g_names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

int IndexOf(const std::string& name) { return std::max(PositionOf(name), 0); }

int Count() { return g_count; }

_M_BUILD& At(int index) {
  // The clamp is to the array, not to the buildings in use, so a position past Count() can give a
  // record that Init has not filled.
  return g_builds[static_cast<std::size_t>(std::clamp(index, 0, kMaxBuilds - 1))];
}

void Init() {
  ReadNames();
  g_count = g_name_count;
  for (int i = 0; i < g_count; ++i) g_builds[static_cast<std::size_t>(i)].Init(g_names[i], i);
}

void Input() {
  for (int i = g_count - 1; i >= 0; --i) g_builds[static_cast<std::size_t>(i)].Input();
}

void Update() {
  for (int i = 0; i < g_count; ++i) g_builds[static_cast<std::size_t>(i)].Update();
}

void Render() {
  for (int i = 0; i < g_count; ++i) g_builds[static_cast<std::size_t>(i)].Render();
}

void RenderCoverTexts() {
  for (int i = 0; i < g_count; ++i) g_builds[static_cast<std::size_t>(i)].RenderCoverText();
}

// LoadData loads no look nodes; ReloadAll does, and also takes restored and variant from the
// profile.
void ResetAll() {
  for (int i = 0; i < g_count; ++i) g_builds[static_cast<std::size_t>(i)].LoadData();
}

void ReloadAll() {
  for (int i = 0; i < g_count; ++i) g_builds[static_cast<std::size_t>(i)].LoadFromProfile();
}

// Looks at every record in use instead of stopping at the first of that name, so one restored
// record suffices. StartConstruction already sets restored, so a building under construction
// counts as built.
bool IsBuilt(const std::string& name) {
  for (int i = 0; i < g_count; ++i) {
    const _M_BUILD& b = g_builds[static_cast<std::size_t>(i)];
    if (b.restored && b.name == name) return true;
  }
  return false;
}

bool IsClickEventRunning() { return false; }
void ClearEventChances() {}
void SetEventChance(const std::string&, int) {}

void AutoClick(const std::string& name) {
  // Noted before the lookup, so a call with an unknown name is counted too.
  g_last_auto_click = name;
  ++g_auto_clicks;
  if (_M_BUILD* b = Find(name)) b->Click(true);
}

// The step is the variant, 0..2. An answer of 0 can also mean an unknown name or a step out of
// range.
int GetCost(const std::string& name, int step) {
  const _M_BUILD* b = Find(name);
  if (b == nullptr || step < 0 || step >= city_map::kBuildVariants) return 0;
  return b->cost[static_cast<std::size_t>(step)];
}

int GetLastCost(const std::string& name) { return GetCost(name, city_map::kBuildVariants - 1); }

// The record serves the present and the profile later LoadData calls. LoadData takes the stored
// set only if c1 is not 0: after (0, 50, 80) the next LoadData brings the table's prices back.
void SetCosts(const std::string& name, int c1, int c2, int c3) {
  _M_BUILD* b = Find(name);
  if (b == nullptr) return;
  b->cost = {c1, c2, c3};
  CurrentProfile.build_need_res_gold[static_cast<std::size_t>(b->index)] = {c1, c2, c3};
}

platform::hgeVector GetShopPos(const std::string& name) {
  const _M_BUILD* b = Find(name);
  return b != nullptr ? b->shopPos : platform::hgeVector();
}

void ShowPreview(const std::string& name, int variant) {
  if (_M_BUILD* b = Find(name)) b->ShowPreview(variant);
}

void HidePreview(const std::string& name) {
  if (_M_BUILD* b = Find(name)) b->HidePreview();
}

void StartConstruction(const std::string& name, int variant) {
  if (_M_BUILD* b = Find(name)) b->StartConstruction(variant);
}

bool IsConstructing(const std::string& name) {
  const _M_BUILD* b = Find(name);
  return b != nullptr && b->IsConstructing();
}

void Restore(const std::string& name) {
  if (_M_BUILD* b = Find(name)) b->Restore();
}

const std::string& LastAutoClick() { return g_last_auto_click; }
int AutoClickCount() { return g_auto_clicks; }

void ReleaseNodes() {
  // Goes over the whole array, not just the records in use, so no record keeps its nodes. The name
  // list stays, and NameAt and PositionOf still answer.
  for (_M_BUILD& b : g_builds) b.Release();
  g_count = 0;
}

void ResetForTests() {
  ReleaseNodes();
  g_names = {};
  g_name_count = 0;
  g_said_too_many = false;
  g_last_auto_click.clear();
  g_auto_clicks = 0;
}

}  // namespace tolvarin::_M_BUILD_LIST
