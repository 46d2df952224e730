/*
 * Builds the top panel's caption once, in Init, from the profile's chapter and level and the
 * current level's mode. Those must therefore be set before Init; later changes do not reach the
 * text. Show and Hide only start effects on the main node, and Render draws it once Init has run.
 */
#include "game/level/hud/caption_panel.h"

#include <boost/format.hpp>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/level/current_level.h"
#include "game/level/hud/hud_panel.h"
#include "game/profile/player_profile.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin::_G_INT_UP {

bool inited = false;
qelt_engine::NodeHandle back;
qelt_engine::NodeHandle main;
std::shared_ptr<qelt_engine::TextNode> caption;

namespace {

DataReader Texts() {
  return DataReader::Global(qelt_engine::Lua::State::Instance(), "g_int_common", kEngineDataFile)
      .Sub("texts");
}

}  // namespace

std::string CaptionText(const std::string& up_text, int chapter, int level_common,
                        const std::string& mode_name) {
  boost::format format;
  // Errors are switched off before parsing, so neither a malformed text nor a wrong number of
  // arguments throws. With "%1%-%2% %3%", chapter 0, level 2 and "Normal", the result is "1-3
  // Normal".
  format.exceptions(boost::io::no_error_bits);
  format.parse(up_text);
  format % (chapter + 1) % (level_common + 1) % mode_name;
  return format.str();
}

std::string ModeName(const std::string& mode) {
  // Only listed modes are looked up, "bonus" under the key "bonus_mode"; a new mode needs an entry
  // here as well as in the texts.
  for (const char* known : {"normal", "bonus", "puzzle", "crash"})
    if (mode == known) return Texts().Text(mode + "_mode");
  return std::string();
}

void Init() {
  CallLog::Record("_G_INT_UP::Init");
  inited = true;
  main = hud_panel::Load("g_int_up_main");
  back = hud_panel::Load("g_int_up_back");
  caption = qelt_engine::GetTextNode("nt_g_int_up_text");
  if (caption)
    caption->SetText(CaptionText(Texts().Text("up_text"), CurrentProfile.chapter,
                                 CurrentProfile.level_common, ModeName(CurrentLevel.mode)));
  // Without the flag the caption still gets its text but is not attached to the main node, which
  // is all that Render draws.
  if (DebugFlags.gamefield_up_panel) {
    hud_panel::AddTo(main, back);
    hud_panel::AddTo(main, caption);
  }
}

void Show() {
  CallLog::Record("_G_INT_UP::Show");
  if (main) main->StartFx("g_int_up_show");
}

void Hide() {
  CallLog::Record("_G_INT_UP::Hide");
  if (main) main->StartFx("g_int_up_hide");
}

void Input() {}

void Render() {
  if (inited) hud_panel::Draw(main);
}

void ResetForTests() {
  inited = false;
  back = main = nullptr;
  caption = nullptr;
}

}  // namespace tolvarin::_G_INT_UP
