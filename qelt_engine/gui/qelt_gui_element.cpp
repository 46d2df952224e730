/*
 * Turns the mouse position and left-button state into an element's cover, uncover, down and up
 * events. ProcessInput tests the mouse against the stored hit rectangle, fires the events, then
 * moves the rectangle to the current world position and hands over to the virtual Process. For
 * each event the element's own sound comes first and the class's hook last.
 */
#include "qelt_engine/gui/qelt_gui_element.h"

#include "qelt_engine/core/qelt_cursor.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/sound/qelt_sound.h"

namespace qelt_engine {
namespace Gui {
namespace {

bool g_button_covered = false;

// The default fade of the sound service.
constexpr int kDefaultFade = -1000;
constexpr int kLeftButton = 1;

void PlayIfSet(const std::string& sound) {
  if (!sound.empty()) Sound::Play(sound, kDefaultFade);
}

// A copy is called, so a callback may replace or clear the one it was called from.
void CallIfSet(const ElementCallback& callback, Element& element) {
  if (!callback) return;
  const ElementCallback call = callback;
  call(element);
}

}  // namespace

Element::Element(const Lua::StackValue& entry) {
  LoadDescriptor(entry);
  width_ = entry["width"].ToFloat();
  height_ = entry["height"].ToFloat();
  cover_sound_ = entry["cover_sound"].ToString();
  uncover_sound_ = entry["uncover_sound"].ToString();
  down_sound_ = entry["down_sound"].ToString();
  up_sound_ = entry["up_sound"].ToString();
  cover_cursor_ = entry["cover_cursor"].ToString();
  name_ = entry["name"].ToString();
}

Element::~Element() = default;

bool Element::ProcessInput() {
  // Unlike shared_from_this, which throws, this gives an empty handle when no shared_ptr owns the
  // element.
  const ElementHandle keep_alive = weak_from_this().lock();
  const hgeVector mouse = Input::GetMousePos();
  if (hit_rect_.TestPoint(mouse.x, mouse.y)) {
    // The flag changes after the event, so a cover callback that asks IsCovered still gets false,
    // and an uncover callback true.
    if (!covered_) OnCover();
    covered_ = true;
  } else {
    if (covered_) OnUncover();
    covered_ = false;
  }
  if (covered_) {
    if (Input::IsKeyPressed(kLeftButton)) OnDown();
    if (Input::IsKeyReleased(kLeftButton)) OnUp();
  }
  const float half_w = width_ * 0.5f, half_h = height_ * 0.5f;
  // With the world position at (100, 50), width 40 and height 20, this spans x 80 to 120 and y 40
  // to 60.
  hit_rect_.Set(world_.x - half_w, world_.y - half_h, world_.x + half_w, world_.y + half_h);
  return Process();
}

void Element::OnCover() {
  PlayIfSet(cover_sound_);
  if (!cover_cursor_.empty()) CursorStack::Push(cover_cursor_);
  CallIfSet(cover_callback_, *this);
  OnCoverHook();
}

void Element::OnUncover() {
  PlayIfSet(uncover_sound_);
  if (!cover_cursor_.empty()) CursorStack::Pop();
  CallIfSet(uncover_callback_, *this);
  OnUncoverHook();
}

void Element::OnDown() {
  PlayIfSet(down_sound_);
  OnDownHook();
}

void Element::OnUp() {
  PlayIfSet(up_sound_);
  OnUpHook();
}

bool IsButtonCovered() { return g_button_covered; }
void SetButtonCovered(bool covered) { g_button_covered = covered; }

}  // namespace Gui
}  // namespace qelt_engine
