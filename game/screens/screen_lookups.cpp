/*
 * Turns names from the engine's Lua tables into typed objects for the screens. GetMenu checks the
 * GUI entry and builds a Menu, which loads its own items; GetChildButton then picks one of them by
 * name. The failures handled here end in an empty handle or a blank node rather than an exception.
 */
#include "game/screens/screen_lookups.h"

#include <boost/format.hpp>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/gui/qelt_gui_factory.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

namespace tolvarin::lookups {
namespace {

using qelt_engine::LogLevel;
namespace Gui = qelt_engine::Gui;

const char* const kModule = "screen_lookups";
constexpr int kImageNodeType = 1;

}  // namespace

// An element that does not load is skipped, so positions in items_ can differ from the Lua array:
// with the second of three missing, the third becomes items_[1].
Menu::Menu(const qelt_engine::Lua::StackValue& entry) : Element(entry) {
  const int n = entry.Length();
  for (int i = 1; i <= n; ++i) {
    Gui::ElementHandle item = qelt_engine::GuiFactory::Instance().LoadElement(entry[i].ToString());
    if (!item) continue;
    items_.push_back(item);
    AddChild(item, true);
  }
}

Gui::ElementHandle Menu::GetItem(const std::string& name) const {
  // Searched from the back, so that of two items with the same name the later one wins.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if ((*it)->GetName() == name) return *it;
  return Gui::ElementHandle();
}

bool Menu::Process() {
  // By index: a callback may drop the last outside handle to the menu (ProcessInput keeps it).
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->ProcessInput();
  return false;
}

MenuHandle GetMenu(const std::string& name) {
  using qelt_engine::LogF;
  try {
    const qelt_engine::Lua::StackValue gui = qelt_engine::Lua::State::Instance().GetGlobal("GUI");
    // When GUI is no table it stands in for the entry itself, fails the next test and gives the
    // same "not found" line.
    const qelt_engine::Lua::StackValue entry = gui.IsTable() ? gui[name] : gui;
    if (!entry.IsTable()) {
      LogF(LogLevel::Error, kModule, __LINE__, boost::format("gui element [%1%] not found") % name);
      return MenuHandle();
    }
    if (entry["type"].ToInt() != qelt_engine::kGuiMenu) {
      LogF(LogLevel::Error, kModule, __LINE__,
           boost::format("gui element [%1%] is not a menu") % name);
      return MenuHandle();
    }
    return std::make_shared<Menu>(entry);
  } catch (const qelt_engine::Lua::Error&) {
    // Covers the Menu constructor too, so a Lua error halfway through the items gives an empty
    // handle and not a partly filled menu.
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("gui element [%1%] has a malformed descriptor") % name);
    return MenuHandle();
  }
}

std::shared_ptr<Gui::Button> GetChildButton(const MenuHandle& menu, const std::string& name) {
  if (!menu) return nullptr;
  return std::dynamic_pointer_cast<Gui::Button>(menu->GetItem(name));
}

std::shared_ptr<qelt_engine::ImageNode> GetImageNode(const std::string& name) {
  // The cast gives null for a node of another class as well as for an empty handle; both become
  // the blank node below.
  std::shared_ptr<qelt_engine::ImageNode> node = std::dynamic_pointer_cast<qelt_engine::ImageNode>(
      qelt_engine::NodeFactory::Instance().LoadTypedNode(kImageNodeType, name));
  return node ? node : std::make_shared<qelt_engine::ImageNode>();
}

bool IsFxFinished(const qelt_engine::NodeHandle& node) {
  if (!node || !node->GetFx()) return true;
  return node->GetFx()->IsFinished();
}

}  // namespace tolvarin::lookups
