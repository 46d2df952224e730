// The story files as the city map reads them: m_event_main.lua's save points, m_man.lua's
// townspeople and m_quest.lua's quests, each run into its own state as at start-up. The roster
// reads the cast and fills its quests from the book, every quest restarts, and the save points
// the file defines are applied in name order, with the one of the profile's progress.
//
// The input is m_event_main.lua; after a line "--file m_man" or "--file m_quest", the text up to
// the next such line is that file. A file the input leaves out is empty.
#include <cstdint>
#include <lua.hpp>
#include <string>
#include <vector>

#include "fuzz/started_game.h"
#include "game/base/game_data.h"
#include "game/profile/player_profile.h"
#include "game/story/quest_book.h"
#include "game/story/save_points.h"
#include "game/story/townspeople.h"

namespace {

constexpr int kMaxSavePoints = 40;

void RunAsFile(tolvarin::MapFile file, const std::string& text) {
  fuzz_support::StartedGame::RunAsFile(tolvarin::MapLua(file).handle(), text,
                                       tolvarin::MapFileName(file));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::StartedGame& game = fuzz_support::StartedGame::Get();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string parts[3];  // m_event_main, m_man, m_quest
  int part = 0;
  std::string::size_type at = 0;
  while (at <= text.size()) {
    std::string::size_type end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    if (line == "--file m_man")
      part = 1;
    else if (line == "--file m_quest")
      part = 2;
    else if (line == "--file m_event_main")
      part = 0;
    else
      parts[part] += line + "\n";
    at = end + 1;
  }
  RunAsFile(tolvarin::kMapEventMain, parts[0]);
  RunAsFile(tolvarin::kMapMan, parts[1]);
  RunAsFile(tolvarin::kMapQuest, parts[2]);

  tolvarin::_QUEST_BOOK::Clear();
  tolvarin::_M_MAN_LIST::Init();
  tolvarin::_M_MAN_LIST::RestartAllQuests();
  std::vector<std::string> points =
      fuzz_support::StartedGame::FileGlobals(tolvarin::MapLua(tolvarin::kMapEventMain).handle());
  if (points.size() > kMaxSavePoints) points.resize(kMaxSavePoints);
  points.push_back(tolvarin::GetSavePointName());
  points.push_back("restored");
  for (const std::string& name : points) tolvarin::ApplySavePoint(name);
  game.Frames(2);
  tolvarin::_M_MAN_LIST::Reset();
  game.hge()->ClearLogLines();
  return 0;
}
