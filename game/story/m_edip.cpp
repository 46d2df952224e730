/*
 * Reads one quest name from the map's data in Init and returns it through QuestForRestore. The
 * calls that give orders or report events only leave an entry in CallLog, and the frame and reset
 * calls do nothing.
 */
#include "game/story/m_edip.h"

#include "game/shell/call_log.h"
#include "game/shell/data_reader.h"
#include "game/shell/game_start.h"

namespace tolvarin::_M_EDIP {
namespace {

std::string g_quest_for_restore;

}  // namespace

void Init() {
  g_quest_for_restore =
      DataReader::Globals(MapLua(kMapEdip), MapFileName(kMapEdip)).Text("quest_for_restore");
}
void Input() {}
void Update() {}
void Render() {}
void RenderSpeechWindow() {}
void RenderCoverText() {}
void Reset() {}
void ResetOnMapReset() {}
// The restored flag is not recorded, so both cases of an event look alike in the log.
void OnMapEvent(const std::string& event, bool) { CallLog::Record("_M_EDIP::OnMapEvent", event); }

// The reference is to the module's own string, so its text changes with Init and ResetForTests.
const std::string& QuestForRestore() { return g_quest_for_restore; }
void RunQuest(const std::string& quest) { CallLog::Record("_M_EDIP::RunQuest", quest); }
void Interrupt() { CallLog::Record("_M_EDIP::Interrupt"); }
void ChooseBehaviour() { CallLog::Record("_M_EDIP::ChooseBehaviour"); }
void ApplySavePoint(const std::string& name) { CallLog::Record("_M_EDIP::ApplySavePoint", name); }
void ClearPriorityQuests() { CallLog::Record("_M_EDIP::ClearPriorityQuests"); }
void SayInstantText(const std::string& textName) {
  CallLog::Record("_M_EDIP::SayInstantText", textName);
}

void ResetForTests() { g_quest_for_restore.clear(); }

}  // namespace tolvarin::_M_EDIP
