// The hover hints of one interface (a screen or a panel): up to 50 hints of covernode.lua's
// managers list, updated once per frame so that at most one is open, and drawn by the screen.
//
// Rule easy to break: slots follow the managers list, and while a hint is open only the hints in
// earlier slots are tested, so the list order decides between overlapping areas; the hints after
// the open one are not updated at all until it closes.
#pragma once

#include <array>
#include <string>

#include "game/ui/hover_hint.h"

namespace tolvarin {

class CoverManager {
 public:
  static constexpr int kSlots = 50;

  // Clears every slot, then loads managers[interface_name] from slot 0 upwards, up to the first
  // entry that is not a table. An interface the data lacks gives an Error line and no hints.
  void Load(const std::string& interface_name);
  // Into the first free slot; nothing when all are taken or the data lacks the hint.
  void AddCover(const std::string& group, const std::string& name);
  // Once per frame, from the screen's input handler.
  void Input();
  // From the screen's render handler.
  void Render();
  void SetEnabled(bool enabled);
  // Every hint stops showing at once, without FX or sound.
  void HideAll();
  void ShowAll(bool open);
  void SetCoverEnabled(const std::string& group, const std::string& name, bool enabled);
  // The slot of the first present hint with these names, or -1.
  int FindCover(const std::string& group, const std::string& name) const;
  void SetCoverParam(const std::string& group, const std::string& name,
                     const std::string& intersectName);

  bool IsPresent(int slot) const { return slot >= 0 && slot < kSlots && present_[Index(slot)]; }
  // slot in 0..kSlots - 1.
  CoverNode& GetCover(int slot) { return covers_[Index(slot)]; }
  const CoverNode& GetCover(int slot) const { return covers_[Index(slot)]; }

 private:
  static std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }

  std::array<CoverNode, kSlots> covers_;
  std::array<bool, kSlots> present_{};
};

}  // namespace tolvarin
