/*
 * Shows the credits scroll and moves its text lines by effects that the window itself owns. Open
 * builds the frame, hangs the lines and the OK button on it, and starts the effects. Each frame
 * Update advances the effects and Render copies their colour and place onto the line nodes before
 * the frame is drawn. When the last effect has finished, StartLines begins the round again. Once
 * the close animation ends, Update unblocks the options window and lets the nodes go.
 */
#include "game/menus/credits.h"

#include <array>
#include <memory>
#include <string>

#include "game/base/call_log.h"
#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "game/base/key_bindings.h"
#include "game/base/screen_flags.h"
#include "game/city/city_map.h"
#include "game/menus/options_window.h"
#include "game/ui/scroll_window.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/gui/qelt_gui_button.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace tolvarin::_A12_CREDITS {
namespace {

const char* const kLineFx = "a12_string";

// One index ties a line's node to its effect. Only the first lineCount entries of both arrays are
// in use.
struct Window : ScrollWindow {
  qelt_engine::NodeHandle content;
  qelt_engine::Gui::ButtonHandle ok;
  int lineCount = 0;
  std::array<std::shared_ptr<qelt_engine::TextNode>, kMaxLines> lines;
  std::array<qelt_engine::FX, kMaxLines> lineFx;
  // Without the line effect the lines stand where their nodes put them.
  bool linesStill = false;
  bool open = false;
};
// The effects are large; the window lives once, outside any stack.
Window g;

// Counts the strings in the texts table, cut to kMaxLines so that no loop runs past the arrays:
// 120 strings give 100 lines and one warning.
int ReadLineCount() {
  const int n = DataReader::Global(qelt_engine::Lua::State::Instance(), "texts", "texts")
                    .Sub("a12_credits")
                    .Sub("strings")
                    .Length();
  if (n > kMaxLines) {
    LogDataWarning("texts", "a12_credits.strings",
                   "more than " + std::to_string(kMaxLines) + " lines, the rest left out");
    return kMaxLines;
  }
  return n;
}

int StringPause() {
  return DataReader::Global(GameLua(), "a12_credits", kGameDataFile).Quiet().Int("string_pause");
}

void OnOk() { Close(); }

}  // namespace

void Open() {
  CallLog::Scope log("_A12_CREDITS::Open");
  OpenScreen(ScreenId::Credits);
  _M_MAIN.CloseSpeechWindows();
  g.frame.reset();
  g.shadow.reset();
  g.logo.reset();
  g.content.reset();
  g.ok.reset();
  g.lines = {};
  g.open = true;
  g.lineCount = ReadLineCount();
  for (int i = 0; i < g.lineCount; ++i)
    g.lines[i] = qelt_engine::GetTextNode("nt_a12_string_" + std::to_string(i + 1));

  g.LoadFrame("win_scrool_1_dark");
  g.LoadLogo();
  g.content = qelt_engine::NodeFactory::Instance().LoadNamedNode("a12_win");
  g.frame->AddChild(g.content, false);
  g.LoadShadow();
  // Lines and button become children of the frame, so drawing the frame draws them too. A line
  // whose node was not found is passed over.
  for (int i = 0; i < g.lineCount; ++i)
    if (g.lines[i]) g.frame->AddChild(g.lines[i], false);

  g.ok = qelt_engine::GetButton("a12_ok");
  BindButton(g.ok, OnOk);
  if (g.ok) g.frame->AddChild(g.ok, false);

  g.Appear();
  _A5_OPTIONS::blocked = true;

  // Settled once per opening and before StartLines, which does nothing when it is set.
  g.linesStill = !IsFxDescribed(kLineFx);
  if (g.linesStill && g.lineCount > 0)
    LogDataError(kEngineDataFile, std::string("FX.") + kLineFx,
                 "not found; the credit lines stand still");
  StartLines();
}

void StartLines() {
  if (g.linesStill) return;
  int delay = 0;
  for (int i = 0; i < g.lineCount; ++i) {
    g.lineFx[i].LoadByName(kLineFx, -1000.0f, -1000.0f, -1000.0f, -1000.0f);
    g.lineFx[i].SetPause(static_cast<float>(delay), 0.0f);
    delay += StringPause();
  }
}

void Input() {
  if (g.IsBusy()) return;
  if (KeyCancel.IsReleased()) {
    Close();
    return;
  }
  // A copy: the click closes the window.
  const qelt_engine::Gui::ButtonHandle held = g.ok;
  if (held) held->ProcessInput();
}

void Update() {
  // True once the close animation has ended; until then the lines keep moving on the closing
  // scroll.
  if (g.Update()) {
    g.RestoreModal();
    _A5_OPTIONS::blocked = false;
    CloseScreen(ScreenId::Credits);
    Release();
    return;
  }
  // Without lines the loop below would find all of them finished and restart the round every
  // frame.
  if (g.lineCount <= 0 || g.linesStill) return;
  bool all_finished = true;
  for (int i = 0; i < g.lineCount; ++i) {
    g.lineFx[i].Update(-1.0f);
    if (!g.lineFx[i].IsFinished()) all_finished = false;
  }
  // The slowest line decides: lines that finish early wait for it, so the whole round starts
  // together and the spacing stays the same.
  if (all_finished) StartLines();
}

void Render() {
  if (!g.open) return;
  if (!g.linesStill) {
    for (int i = 0; i < g.lineCount; ++i) {
      const qelt_engine::FX& fx = g.lineFx[i];
      // A finished effect is not copied, so its line keeps its last colour and place.
      if (!g.lines[i] || fx.IsFinished()) continue;
      const qelt_engine::Color c = fx.GetColor();
      g.lines[i]->SetColor(c.r, c.g, c.b, c.a);
      g.lines[i]->SetPosition(fx.GetX(), fx.GetY(), false);
    }
  }
  // Comes after the loop, so that the lines are drawn with this frame's values.
  g.Render();
}

void Close() {
  CallLog::Scope log("_A12_CREDITS::Close");
  // A second call during the animation changes nothing, so a close under way is not started over.
  if (!g.open || g.closing) return;
  g.Close();
}

int LineCountForTests() { return g.lineCount; }
const qelt_engine::FX& LineFxForTests(int i) { return g.lineFx.at(i); }
std::shared_ptr<qelt_engine::TextNode> LineNodeForTests(int i) { return g.lines.at(i); }
bool IsAppearingForTests() { return g.appearing; }
int AppearStageForTests() { return g.appearStage; }

// Drops the nodes and clears the state, but leaves the modal flag and the options window's block
// alone; on a normal close Update has dealt with both before calling this.
void Release() {
  g.frame.reset();
  g.shadow.reset();
  g.logo.reset();
  g.content.reset();
  g.ok.reset();
  g.menu.reset();
  g.lines = {};
  g.lineCount = 0;
  g.appearing = false;
  g.closing = false;
  g.open = false;
}

void ResetForTests() {
  Release();
  g.savedModal = false;
  g.linesStill = false;
  // Release leaves the effects as they are, since StartLines loads those in use again; only a full
  // reset clears them.
  for (qelt_engine::FX& fx : g.lineFx) fx = qelt_engine::FX();
}

}  // namespace tolvarin::_A12_CREDITS
