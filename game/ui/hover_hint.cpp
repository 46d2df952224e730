/*
 * Opens a small window beside the pointer after a rest over a hit area and closes it with an
 * animation. Load reads the hint's data from the Lua state that LoadCoverNodes fills, so that must
 * run first. Each frame Update tests the area, runs the rest timer and calls Show, and Render
 * draws the tree. Three flags carry the state: waiting_ while the timer runs, shown_ while the
 * hint is open, and drawn_ from the opening until the disappear effect is over.
 */
#include "game/ui/hover_hint.h"

#include <boost/format.hpp>
#include <memory>
#include <vector>

#include "game/base/data_reader.h"
#include "game/base/unset.h"
#include "game/ui/hit_areas.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {

using qelt_engine::NodeFactory;
using qelt_engine::NodeHandle;

namespace {

const char* const kModule = "cover_node";
const char* const kFile = "covernode.lua";
// The order must follow CoverQuadrant, whose values index these keys and the arrays filled from
// them.
const char* const kQuadrantKeys[kCoverQuadrants] = {"left_up", "right_up", "right_down",
                                                    "left_down"};

std::unique_ptr<qelt_engine::Lua::State> g_lua;

// The closing animation is over. An FX that can never end (one that FX lacks, say) would keep a
// closed window on the screen for good, so it counts as over at once.
bool ClosingOver(const qelt_engine::Node& frame) {
  const qelt_engine::FXHandle& fx = frame.GetFx();
  if (!fx || fx->IsFinished()) return true;
  const int flags = fx->GetStopFlags();
  // A lifetime stop is enough alone; a stop at the motion's end counts only when there is a motion
  // to end.
  const bool can_end = (flags & qelt_engine::kFxStopAtLifetime) != 0 ||
                       ((flags & qelt_engine::kFxStopAtMotionEnd) != 0 && fx->GetMotion());
  return !can_end;
}

}  // namespace

qelt_engine::Lua::State& CoverNodesLua() {
  if (!g_lua) g_lua = std::make_unique<qelt_engine::Lua::State>();
  return *g_lua;
}

void ResetCoverNodesForTests() { g_lua.reset(); }

void LoadCoverNodes() {
  try {
    const std::string folder =
        DataReader::Globals(qelt_engine::Lua::State::Instance(), kEngineDataFile)
            .Text("shared_config_dir");
    CoverNodesLua().DoFile(folder + kFile);
  } catch (const qelt_engine::Lua::Error&) {
    qelt_engine::Log(qelt_engine::LogLevel::Error, kModule, __LINE__,
                     "covernode.lua could not be read");
  }
}

CoverQuadrant ChooseCoverQuadrant(float x, float y, int width, int height) {
  const float hw = static_cast<float>(width / 2);
  const float hh = static_cast<float>(height / 2);
  // On 1024 by 768 the halves are 512 and 384: (512, 100) gives right up, (512, 500) left down. A
  // y of exactly 384 belongs to the lower half.
  if (y < hh) return x < hw ? kCoverLeftUp : kCoverRightUp;
  return x <= hw ? kCoverLeftDown : kCoverRightDown;
}

bool CoverNode::Load(const std::string& group, const std::string& name) {
  // Everything is read before anything changes, so a hint the data lacks leaves no half state.
  std::string intersect_group, intersect, win, node, fx_app, fx_dis, sound_app, sound_dis;
  int ttime = 0;
  std::array<std::string, kCoverQuadrants> window_names;
  std::array<qelt_engine::hgeVector, kCoverQuadrants> hotspots;
  try {
    const DataReader globals = DataReader::Globals(CoverNodesLua(), kFile);
    const DataReader g = globals.Sub("covernodes").Sub(group);
    const DataReader hint = g.Sub(name);
    const auto text = [&](const char* key) {
      // A key the hint lacks comes from the group under the prefix, so win falls back to
      // default_win.
      return hint.Text(key, g.Text(std::string("default_") + key));
    };
    ttime = hint.Int("ttime", g.Int("default_ttime"));
    win = text("win");
    intersect_group = text("intersect_group");
    intersect = hint.Text("intersect");
    node = hint.Text("node");
    fx_app = text("fx_app");
    fx_dis = text("fx_dis");
    sound_app = g.Text("sound_app_name");
    sound_dis = g.Text("sound_dis_name");
    const DataReader style = globals.Sub("windows").Sub(win);
    const DataReader nodes = style.Sub("node");
    const DataReader spots = style.Sub("hotspot");
    // Outer tables come before the ones inside them: with the group missing, the hint is missing
    // too, but the message names the group.
    std::vector<DataReader> needed = {g, hint, style, nodes, spots};
    for (int q = 0; q < kCoverQuadrants; ++q) {
      window_names[static_cast<std::size_t>(q)] = nodes.Text(kQuadrantKeys[q]);
      needed.push_back(spots.Sub(kQuadrantKeys[q]));
      if (needed.back().Exists())
        hotspots[static_cast<std::size_t>(q)] = spots.Vector(kQuadrantKeys[q]);
    }
    // The first table the hint needs and the data lacks is the one to name.
    for (const DataReader& table : needed) {
      if (table.Exists()) continue;
      LogDataError(
          kFile, table.path(),
          (boost::format("table not found: hover hint [%1%].[%2%] not loaded") % group % name)
              .str());
      enabled_ = shown_ = waiting_ = drawn_ = false;
      return false;
    }
  } catch (const qelt_engine::Lua::Error&) {
    // Only a Lua stack without room gets here.
    qelt_engine::LogF(qelt_engine::LogLevel::Error, kModule, __LINE__,
                      boost::format("hover hint [%1%].[%2%] could not be read") % group % name);
    enabled_ = shown_ = waiting_ = drawn_ = false;
    return false;
  }

  group_ = group;
  name_ = name;
  intersect_group_ = intersect_group;
  intersect_ = intersect;
  ttime_ = ttime;
  win_ = win;
  node_ = node;
  fx_app_ = fx_app;
  fx_dis_ = fx_dis;
  windowNames_ = window_names;
  hotspots_ = hotspots;
  sound_app_name_ = sound_app;
  sound_dis_name_ = sound_dis;

  NodeFactory& factory = NodeFactory::Instance();
  root_ = factory.LoadNamedNode("noimage");
  frame_ = factory.LoadNamedNode("noimage");
  // Only a first window to hold the content; Show replaces it with the one for the pointer's
  // quadrant at each opening.
  window_ = factory.LoadNamedNode(windowNames_[kCoverLeftUp]);
  content_ = factory.LoadNamedNode(node_);
  spare_ = factory.LoadNamedNode("noimage");
  window_->AddChild(content_, false);
  window_->AddChild(spare_, false);
  frame_->AddChild(window_, false);
  root_->AddChild(frame_, false);

  restTimer_ = 0;
  enabled_ = true;
  shown_ = waiting_ = drawn_ = false;
  return true;
}

bool CoverNode::Update() {
  if (!enabled_) return false;
  const bool inside = TestMouseIntersect(intersect_group_, intersect_, kNoPosition, kNoPosition);
  if (inside) {
    // The timer starts only on entering, not on each frame inside. With a ttime of 50 and frames
    // of 16 ms it reads 16, 32, 48, 64, and the hint opens in the fourth frame.
    if (!shown_ && !waiting_) {
      waiting_ = true;
      restTimer_ = 0;
    }
  } else {
    if (shown_) Show(false);
    waiting_ = false;
  }
  // This also drops a wait begun while the window was closing; a pointer still inside starts again
  // from 0 at the next Update.
  if (drawn_ && !shown_ && ClosingOver(*frame_)) waiting_ = shown_ = drawn_ = false;
  if (waiting_) {
    restTimer_ += qelt_engine::GetFrameDeltaMs();
    if (restTimer_ > ttime_) Show(true);
  }
  return inside;
}

void CoverNode::Show(bool open) {
  if (!root_) return;  // never loaded: no tree to show
  if (open) {
    if (shown_) return;
    waiting_ = false;
    shown_ = drawn_ = true;
    const qelt_engine::hgeVector mouse = qelt_engine::Input::GetMousePos();
    // The content and the spare node are taken off the old window first, so the same nodes, with
    // whatever callers hung under the content, move to the new one.
    frame_->RemoveChild(window_, false);
    window_->RemoveChild(content_, false);
    window_->RemoveChild(spare_, false);
    const CoverQuadrant q =
        ChooseCoverQuadrant(mouse.x, mouse.y, qelt_engine::EngineSettings.screen_width,
                            qelt_engine::EngineSettings.screen_heigth);
    const std::size_t i = static_cast<std::size_t>(q);
    window_ = NodeFactory::Instance().LoadNamedNode(windowNames_[i]);
    window_->SetPosition(hotspots_[i].x, hotspots_[i].y, true);
    window_->AddChild(content_, false);
    window_->AddChild(spare_, false);
    frame_->AddChild(window_, false);
    frame_->StartFx(fx_app_);
    qelt_engine::Sound::Play(sound_app_name_, kUnset);
    return;
  }
  if (!shown_) return;
  frame_->StartFx(fx_dis_);
  // drawn_ stays set so that Render goes on showing the disappear effect until Update finds it
  // over.
  shown_ = waiting_ = false;
  qelt_engine::Sound::Play(sound_dis_name_, kUnset);
}

void CoverNode::Render() {
  if (!enabled_ || !drawn_) return;
  // Once closing, the window stays at its last place instead of following the pointer.
  if (shown_) {
    const qelt_engine::hgeVector mouse = qelt_engine::Input::GetMousePos();
    root_->SetPosition(mouse.x, mouse.y, true);
  }
  qelt_engine::UpdateAndDrawTree(root_);
}

void CoverNode::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) shown_ = waiting_ = drawn_ = false;
}

// If the pointer is still over the area, the next Update starts a new wait and the hint can open
// again.
void CoverNode::Hide() { shown_ = drawn_ = false; }

void CoverNode::Reset() {
  shown_ = waiting_ = drawn_ = false;
  restTimer_ = 0;
}

}  // namespace tolvarin
