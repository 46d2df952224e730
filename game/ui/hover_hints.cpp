/*
 * Keeps a fixed set of hover hints for one interface and lets a lower slot take over from a higher
 * one. Load fills the slots from the managers list of covernode.lua, so LoadCoverNodes must have
 * run. Input steps the hints once per frame and Render draws them. present_ guards the slots,
 * because a hint object outlives the interface it was loaded for.
 */
#include "game/ui/hover_hints.h"

#include <boost/format.hpp>

#include "game/base/data_reader.h"
#include "qelt_engine/core/qelt_log.h"

namespace tolvarin {

namespace {

const char* const kModule = "cover_manager";

// Above every slot: no hint is open, so every hint is tested.
constexpr int kNoLimit = 1000;

}  // namespace

void CoverManager::Load(const std::string& interface_name) {
  present_.fill(false);
  try {
    const DataReader list =
        DataReader::Global(CoverNodesLua(), "managers", "covernode.lua").RequireSub(interface_name);
    for (int i = 1; i <= kSlots; ++i) {
      const DataReader entry = list.Sub(i);
      // The list ends at its first gap: with entries 1, 2 and 4 the last is not read.
      if (!entry.Exists()) break;
      AddCover(entry.Text(1), entry.Text(2));
    }
  } catch (const qelt_engine::Lua::Error&) {
    // Only a Lua stack without room gets here.
    qelt_engine::LogF(qelt_engine::LogLevel::Error, kModule, __LINE__,
                      boost::format("interface [%1%] could not be read") % interface_name);
  }
}

void CoverManager::AddCover(const std::string& group, const std::string& name) {
  for (int i = 0; i < kSlots; ++i) {
    if (present_[Index(i)]) continue;
    // A hint that fails to load leaves its slot free for the next entry. With no free slot the
    // call does nothing.
    present_[Index(i)] = covers_[Index(i)].Load(group, name);
    return;
  }
}

void CoverManager::Input() {
  int limit = kNoLimit;
  for (int i = 0; i < kSlots; ++i) {
    if (!present_[Index(i)] || !covers_[Index(i)].IsShown()) continue;
    covers_[Index(i)].Update();
    // With slot 2 open only slots 0 and 1 are tested below; the limit holds even if Update has
    // just closed that hint.
    limit = i;
  }
  for (int i = 0; i < kSlots && i < limit; ++i) {
    if (!present_[Index(i)] || covers_[Index(i)].IsShown()) continue;
    if (!covers_[Index(i)].Update()) continue;
    // A pointer inside the area is enough to close the others, even though hint i may still be
    // waiting.
    for (int j = 0; j < kSlots; ++j)
      if (j != i && present_[Index(j)] && covers_[Index(j)].IsShown())
        covers_[Index(j)].Show(false);
    break;
  }
}

void CoverManager::Render() {
  for (int i = 0; i < kSlots; ++i)
    if (present_[Index(i)]) covers_[Index(i)].Render();
}

void CoverManager::SetEnabled(bool enabled) {
  for (int i = 0; i < kSlots; ++i)
    if (present_[Index(i)]) covers_[Index(i)].SetEnabled(enabled);
}

void CoverManager::HideAll() {
  for (int i = 0; i < kSlots; ++i)
    if (present_[Index(i)]) covers_[Index(i)].Hide();
}

void CoverManager::ShowAll(bool open) {
  for (int i = 0; i < kSlots; ++i)
    if (present_[Index(i)]) covers_[Index(i)].Show(open);
}

void CoverManager::SetCoverEnabled(const std::string& group, const std::string& name,
                                   bool enabled) {
  const int slot = FindCover(group, name);
  if (slot >= 0) covers_[Index(slot)].SetEnabled(enabled);
}

int CoverManager::FindCover(const std::string& group, const std::string& name) const {
  for (int i = 0; i < kSlots; ++i) {
    const CoverNode& c = covers_[Index(i)];
    // The present_ test keeps out names left from an earlier Load.
    if (present_[Index(i)] && c.GetGroup() == group && c.GetName() == name) return i;
  }
  return -1;
}

void CoverManager::SetCoverParam(const std::string& group, const std::string& name,
                                 const std::string& intersectName) {
  const int slot = FindCover(group, name);
  if (slot >= 0) covers_[Index(slot)].SetParam(intersectName);
}

}  // namespace tolvarin
