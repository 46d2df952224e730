// The menu (GUI type 6): a group of elements loaded together by the GUI names in the array part of
// its entry. A screen loads one menu, takes the controls inside it by their element names, and
// processes the whole group with one call per frame.
//
// Rules easy to break:
// - Items are matched by their element "name", not by their key in GUI; when several share a
//   name the last one wins.
// - The items are fixed at construction and are also the menu's children, after the entry's own
//   "children". An item that does not load is left out: never processed, never found.
// - Items are processed in array order, so an earlier item's callbacks run first in a frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/gui/qelt_gui_element.h"

namespace qelt_engine {
namespace Gui {

class Menu;
using MenuHandle = std::shared_ptr<Menu>;

class Menu : public Element {
 public:
  explicit Menu(const Lua::StackValue& entry);
  ~Menu() override;

  // The last item whose element name is name; empty when none has it.
  ElementHandle GetItem(const std::string& name) const;
  const std::vector<ElementHandle>& GetItems() const { return items_; }

 protected:
  bool Process() override;

 private:
  std::vector<ElementHandle> items_;
};

}  // namespace Gui
}  // namespace qelt_engine
