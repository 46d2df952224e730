// The base of every GUI element: a scene node that adds input. An element has a hit area of its
// width and height centred on its world position, knows whether the mouse is over it (covered),
// sees left-button presses and releases while covered, and plays a sound, changes the cursor and
// calls a callback for these events. Everything it shows is drawn by its child nodes.
//
// Rules easy to break:
// - An element gets input only from ProcessInput, which its screen (or its composite parent)
//   calls once per frame; an element nobody processes is inert and keeps its covered state.
// - Each test uses the hit rectangle placed by the previous call, so the very first call never
//   hits and a moving element is hit one call late.
// - The rectangle counts its left and top edges inside, its right and bottom edges outside;
//   rotation and scale are ignored.
// - A callback may drop the last handle to its element (a screen that closes itself): the element
//   stays alive until ProcessInput returns.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "qelt_engine/core/qelt_vector.h"
#include "qelt_engine/nodes/qelt_node.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

namespace Gui {

class Element;
using ElementHandle = std::shared_ptr<Element>;
using ElementCallback = std::function<void(Element&)>;

class Element : public Node, public std::enable_shared_from_this<Element> {
 public:
  // The common node keys, then the element keys of a GUI entry. May throw Lua::Error on a
  // malformed entry (the factory catches it).
  explicit Element(const Lua::StackValue& entry);
  ~Element() override;

  // The per-frame input step; answers what Process answers.
  bool ProcessInput();

  bool IsCovered() const { return covered_; }
  const std::string& GetName() const { return name_; }
  float GetWidth() const { return width_; }
  float GetHeight() const { return height_; }
  const hgeRect& GetHitRect() const { return hit_rect_; }
  void SetCoverCallback(ElementCallback f) { cover_callback_ = std::move(f); }
  void SetUncoverCallback(ElementCallback f) { uncover_callback_ = std::move(f); }

 protected:
  // The class's own per-frame input work, after the events and the new hit rectangle.
  virtual bool Process() { return false; }
  // The class's reactions to the four events, after the element's own.
  virtual void OnCoverHook() {}
  virtual void OnUncoverHook() {}
  virtual void OnDownHook() {}
  virtual void OnUpHook() {}

 private:
  void OnCover();
  void OnUncover();
  void OnDown();
  void OnUp();

  bool covered_ = false;
  float width_ = 0.0f, height_ = 0.0f;
  hgeRect hit_rect_;  // empty until the first ProcessInput places it
  std::string cover_sound_, uncover_sound_, down_sound_, up_sound_, cover_cursor_;
  ElementCallback cover_callback_, uncover_callback_;
  std::string name_;
};

// Whether a processed button had the mouse over it during this frame so far. The engine clears it
// at the start of every frame, before the game's frame callback.
bool IsButtonCovered();
void SetButtonCovered(bool covered);

}  // namespace Gui
}  // namespace qelt_engine
