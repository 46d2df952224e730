/*
 * Keeps hero_name for other modules to read and writes each level step's qualified name to the
 * call log, which thus shows the steps called and their order.
 */
#include "game/minigames/hidden_object.h"

#include "game/base/call_log.h"

namespace tolvarin::_G_GAME_ISPY {

std::string hero_name;

void Start() { CallLog::Record("_G_GAME_ISPY::Start"); }
void Input() { CallLog::Record("_G_GAME_ISPY::Input"); }
void Update() { CallLog::Record("_G_GAME_ISPY::Update"); }
void Render() { CallLog::Record("_G_GAME_ISPY::Render"); }
void Close() { CallLog::Record("_G_GAME_ISPY::Close"); }
void HideMenu() { CallLog::Record("_G_GAME_ISPY::HideMenu"); }
void ShowMenu() { CallLog::Record("_G_GAME_ISPY::ShowMenu"); }

}  // namespace tolvarin::_G_GAME_ISPY
