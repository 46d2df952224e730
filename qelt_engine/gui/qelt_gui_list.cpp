/*
 * Builds a caption selector from a Lua entry and steps it with two arrow buttons. Process feeds
 * input to the arrows, whose click callbacks call Next or Previous; both go through SetIndex,
 * which wraps the index, shows the caption and calls the change callback. The constructor shows
 * the first caption directly, without SetIndex.
 */
#include "qelt_engine/gui/qelt_gui_list.h"

#include "qelt_engine/gui/qelt_gui_loaders.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace Gui {
namespace {

constexpr float kBackgroundZ = -0.1f;
constexpr float kTextZ = 0.0f;
constexpr float kButtonZ = 0.1f;

}  // namespace

List::List(const Lua::StackValue& entry) : Element(entry) {
  const Lua::StackValue background = entry["background"];
  if (background.IsTable()) background_ = LoadPlacedNode(background);
  left_ = LoadPlacedButton(entry["button_left"]);
  right_ = LoadPlacedButton(entry["button_right"]);
  text_ = LoadPlacedText(entry["text"]);

  // Capturing the plain pointer avoids an ownership cycle: a shared handle kept in the button
  // would hold the list that holds the button.
  if (right_) right_->SetClickCallback([this](Button&) { Next(); });
  if (left_) left_->SetClickCallback([this](Button&) { Previous(); });

  const Lua::StackValue captions = entry["caption"];
  if (captions.IsTable()) {
    count_ = captions.Length();
    captions_.reserve(static_cast<std::size_t>(count_));
    for (int i = 1; i <= count_; ++i) captions_.push_back(captions[i].ToString());
  }
  if (count_ > 0) text_->SetText(captions_[0]);

  if (background_) {
    background_->SetZ(kBackgroundZ);
    AddChild(background_, true);
  }
  text_->SetZ(kTextZ);
  AddChild(text_, true);
  for (const ButtonHandle& button : {left_, right_}) {
    if (!button) continue;
    button->SetZ(kButtonZ);
    AddChild(button, true);
  }
}

// The arrows may outlive the list (a handle held elsewhere): they must not call into it.
List::~List() {
  if (right_) right_->SetClickCallback(nullptr);
  if (left_) left_->SetClickCallback(nullptr);
}

void List::Next() { SetIndex(index_ + 1); }

// Adding the count keeps the sum from going negative: from index 0 with 4 captions it passes 3.
void List::Previous() { SetIndex(index_ + count_ - 1); }

void List::SetIndex(int i) {
  if (count_ <= 0) return;
  index_ = i % count_;
  // The remainder keeps the sign of i: with 4 captions, -1 stays -1 and becomes 3 here, while -4
  // gives 0.
  if (index_ < 0) index_ += count_;
  text_->SetText(captions_[static_cast<std::size_t>(index_)]);
  if (!callback_) return;
  const Callback call = callback_;
  call(*this, index_);
}

bool List::Process() {
  if (right_) right_->ProcessInput();
  if (left_) left_->ProcessInput();
  return false;
}

}  // namespace Gui
}  // namespace qelt_engine
