// The line bonuses' spawn schedules: which of kinds 26..30 the refill may drop, how often, and for
// how many waves each phase lasts.
//
// Rules easy to break:
// - bon_global, when it is a table, gives all five slots the same phases and cap, but each slot
//   draws its own first length, in slot order.
// - A line bonus without a table gets one phase {0, 1, 0} and cap 0: it is never dropped. Its
//   first length is then 0, drawn without a random number.
// - The fourth value of a phase belongs to the black chips and feathers; it is left alone here.
#include "game/field/game_field.h"

namespace tolvarin {

void _G_GAMEFIELD::LoadBonusSchedule(int firstSlot) {
  const bool global = layout_.bonusGlobal.present;
  for (int i = 0; i < kLineBonusKinds; ++i) {
    const int slot = firstSlot + i;
    if (slot < 0 || slot >= kSpawnSlots) continue;
    const SpawnTable& t = global ? layout_.bonusGlobal : layout_.bonusLines[i];
    if (t.present) {
      // The layout keeps 1..10 phases, so the arrays are never read past their end.
      spawnRules.phaseCount[slot] = t.phaseCount;
      spawnRules.limit[slot] = t.limit;
      for (int p = 0; p < t.phaseCount && p < kSpawnPhases; ++p) {
        SpawnPhase& phase = spawnRules.phases[slot][p];
        phase.minDrops = t.phases[p][0];
        phase.maxDrops = t.phases[p][1];
        phase.chance = t.phases[p][2];
      }
    } else {
      spawnRules.phaseCount[slot] = 1;
      spawnRules.limit[slot] = 0;
      SpawnPhase& phase = spawnRules.phases[slot][0];
      phase.minDrops = 0;
      phase.maxDrops = 1;
      phase.chance = 0;
    }
    const SpawnPhase& first = spawnRules.phases[slot][0];
    spawnRules.dropsDue[slot] = Random(first.minDrops, first.maxDrops);
    spawnRules.dropsCounted[slot] = 0;
    spawnRules.phase[slot] = 0;
  }
}

}  // namespace tolvarin
