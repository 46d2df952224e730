#include "game/story/speech_window_nodes.h"

#include <cmath>
#include <set>

#include "game/base/data_reader.h"
#include "game/base/game_data.h"
#include "qelt_engine/core/qelt_lookups.h"
#include "qelt_engine/nodes/qelt_image_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace tolvarin {
namespace {

// Layout tables reported missing, one line per name however often a window of that kind opens.
std::set<std::string> g_missing;
// Openings of every owner's window, so that the newest word is known.
std::int64_t g_openings = 0;

enum Corner { kUpLeft, kUpRight, kDownRight, kDownLeft };
const char* const kCornerNames[] = {"ul", "ur", "dr", "dl"};

// Where the background sits inside the window root, by corner: the guide's stands a little higher.
const int kBackPos[2][4][2] = {
    {{15, -19}, {-15, -19}, {0, -39}, {0, -39}},
    {{15, -25}, {-15, -25}, {0, -45}, {0, -45}},
};

qelt_engine::NodeHandle Named(const std::string& name) {
  return qelt_engine::NodeFactory::Instance().LoadNamedNode(name);
}

void Fx(const qelt_engine::NodeHandle& node, const char* fx) {
  if (node) node->StartFx(fx);
}

void Place(const qelt_engine::NodeHandle& node, const int (&pos)[2]) {
  if (node) node->SetPosition(static_cast<float>(pos[0]), static_cast<float>(pos[1]), true);
}

void ReadPos(const DataReader& table, const char* key, int (&pos)[2]) {
  const DataReader p = table.Sub(key);
  pos[0] = p.Int(1);
  pos[1] = p.Int(2);
}

// The container shows both roots, slot 0 first whatever their age.
void Attach(SpeechWindow& w) {
  if (!w.container) return;
  for (const qelt_engine::NodeHandle& root : w.roots) w.container->AddChild(root, true);
}

// The old window fades out and the other slot becomes the current one.
void FadeOutCurrent(SpeechWindow& w) {
  if (w.container) w.container->RemoveAllChildren(false);
  Fx(w.roots[w.slot], "m_man_dtext_dis");
  w.slot ^= 1;
}

// The size variant that holds the text, tried from the largest; its text node is left in the
// slot. Missing tables are skipped; false when the kind has none at all.
bool ChooseSize(SpeechWindow& w, const DataReader& swin, DataReader& chosen) {
  int sizes = swin.Int("swin_max_sizes");
  if (sizes < 1) sizes = 1;
  bool found = false;
  for (int n = sizes; n >= 1; --n) {
    const std::string name = "swin_" + w.kind + "_s" + std::to_string(n);
    const DataReader variant = swin.Sub(name);
    if (!variant.Exists()) {
      if (g_missing.insert(name).second)
        LogDataError(kGameDataFile, "m_man_swin." + name, "layout table not found, nothing drawn");
      continue;
    }
    found = true;
    chosen = variant;
    w.sizeVariant = name;
    w.textNode = variant.Text("text_node");
    w.maxLines = variant.Int("max_lines");
    std::shared_ptr<qelt_engine::TextNode> text = qelt_engine::GetTextNode(w.textNode);
    text->SetText(w.text);
    w.texts[w.slot] = text;
    if (w.maxLines >= text->GetLineCount()) break;
  }
  return found;
}

void Open(SpeechWindow& w, const SpeechSpeaker& speaker) {
  const bool guide = speaker.owner == SpeechOwner::kGuide;
  const DataReader swin = DataReader::Global(GameLua(), "m_man_swin", kGameDataFile).Quiet();
  DataReader variant = swin.Sub("");
  // Without a layout the window opens empty, and its owner's timing runs as ever.
  w.roots[w.slot] = Named("empty");
  w.backs[w.slot].reset();
  if (!ChooseSize(w, swin, variant)) {
    Fx(w.roots[w.slot], "m_man_dtext_app");
    return;
  }

  w.titlePos[0] = w.titlePos[1] = 0;
  w.titleNode = variant.Text("title_node");
  if (w.titleNode.empty()) {
    w.titles[w.slot] = qelt_engine::GetTextNode("nt_empty");
  } else {
    std::shared_ptr<qelt_engine::TextNode> title = qelt_engine::GetTextNode(w.titleNode);
    title->SetText(speaker.displayName);
    w.titles[w.slot] = title;
  }

  w.facePos[0] = w.facePos[1] = 0;
  const DataReader face = variant.Sub("face");
  const bool hasFace = face.Length() >= 1;
  if (hasFace) {
    const bool good = guide || speaker.good;
    w.faceNode = "m_man_face_" + speaker.faceNode + (good ? "_good_" : "_bad_") + face.Text(1);
  } else {
    w.faceNode = "empty";
  }
  w.faces[w.slot] = Named(w.faceNode);

  // Truncation towards zero never moves a position across a whole threshold, so the floats
  // compare as they are.
  const float threshold = guide && speaker.menuMode ? 280.0f : 150.0f;
  const bool right = std::trunc(speaker.x) >= 512.0f;
  const bool down = std::trunc(speaker.y) >= threshold;
  const int corner = down ? (right ? kDownRight : kDownLeft) : (right ? kUpRight : kUpLeft);
  const char* const name = kCornerNames[corner];
  w.backNode = variant.Text("back_node") + "_" + name;
  w.backPos[0] = kBackPos[guide ? 1 : 0][corner][0];
  w.backPos[1] = kBackPos[guide ? 1 : 0][corner][1];
  ReadPos(variant.Sub("text_dpos"), name, w.textPos);
  if (hasFace) {
    const DataReader at = face.Sub(corner + 2);
    w.facePos[0] = at.Int(1);
    w.facePos[1] = at.Int(2);
  }
  if (!w.titleNode.empty()) ReadPos(variant.Sub("title_dpos"), name, w.titlePos);

  const qelt_engine::NodeHandle back = Named(w.backNode);
  w.backs[w.slot] = back;
  Place(back, w.backPos);
  Place(w.faces[w.slot], w.facePos);
  Place(w.titles[w.slot], w.titlePos);
  Place(w.texts[w.slot], w.textPos);
  back->AddChild(w.faces[w.slot], true);
  back->AddChild(w.titles[w.slot], true);
  back->AddChild(w.texts[w.slot], true);

  w.roots[w.slot]->AddChild(back, true);
  Fx(w.roots[w.slot], "m_man_dtext_app");
}

}  // namespace

void LoadSpeechWindow(SpeechWindow& window, const std::string& container_name) {
  window = SpeechWindow{};
  window.container = Named(container_name);
  window.container->RemoveAllChildren(false);
  for (qelt_engine::NodeHandle& root : window.roots) root = Named("empty");
}

void ShowSpeechWindow(SpeechWindow& window, const SpeechSpeaker& speaker, const SpeechTimes& times,
                      const std::string& text, const std::string& kind, int time) {
  // A record its owner never loaded keeps only state and timing.
  const bool nodes = static_cast<bool>(window.container);
  if (text == "empty") {
    window.open = false;
    FadeOutCurrent(window);
    if (!nodes) return;
    window.roots[window.slot] = Named("empty");
    Fx(window.roots[window.slot], "m_man_dtext_app_fast");
    Attach(window);
    return;
  }

  window.open = true;
  window.opening = ++g_openings;
  FadeOutCurrent(window);
  if (speaker.owner == SpeechOwner::kTownsperson && window.roots[window.slot])
    window.roots[window.slot]->RemoveAllChildren(false);
  window.text = text;
  window.kind = kind;
  window.displayTime = SpeechDisplayTime(time, text.size(), times);
  window.elapsed = 0;
  if (!nodes) return;
  Open(window, speaker);
  Attach(window);
  if (speaker.owner == SpeechOwner::kGuide) qelt_engine::Sound::Play("m_edip_monolog", -1000);
}

bool SpeechWindowArea(const SpeechWindow& w, float x, float y, SpeechArea* area) {
  if (!w.open) return false;
  const auto* back = dynamic_cast<const qelt_engine::ImageNode*>(w.backs[w.slot].get());
  const qelt_engine::NodeHandle& root = w.roots[w.slot];
  if (back == nullptr || !root) return false;
  // The panel hangs from its hot spot: the root's place in the container plus its own in the root.
  const qelt_engine::Sprite& sprite = back->GetSprite();
  area->x0 = x + root->GetLocalData().x + back->GetLocalData().x - sprite.GetHotSpotX();
  area->y0 = y + root->GetLocalData().y + back->GetLocalData().y - sprite.GetHotSpotY();
  area->x1 = area->x0 + sprite.GetWidth();
  area->y1 = area->y0 + sprite.GetHeight();
  area->opening = w.opening;
  return true;
}

void ForgetSpeechLogForTests() { g_missing.clear(); }

}  // namespace tolvarin
