#include "qelt_engine/gui/qelt_gui_menu.h"

#include <boost/format.hpp>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/gui/qelt_gui_factory.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace Gui {
namespace {

const char* const kModule = "qelt_gui_menu";

// Menus that name each other as items in a cycle would otherwise nest without end.
constexpr int kMaxNesting = 200;
int g_nesting = 0;

struct NestingGuard {
  NestingGuard() { ++g_nesting; }
  ~NestingGuard() { --g_nesting; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  bool TooDeep() const { return g_nesting > kMaxNesting; }
};

}  // namespace

Menu::Menu(const Lua::StackValue& entry) : Element(entry) {
  const NestingGuard nesting;
  const int n = entry.Length();
  for (int i = 1; i <= n; ++i) {
    const std::string name = entry[i].ToString();
    if (nesting.TooDeep()) {
      LogF(LogLevel::Error, kModule, __LINE__,
           boost::format("gui element [%1%] nested too deeply") % name);
      continue;
    }
    ElementHandle item = GuiFactory::Instance().LoadElement(name);
    if (!item) continue;
    items_.push_back(item);
    AddChild(item, true);
  }
}

Menu::~Menu() = default;

ElementHandle Menu::GetItem(const std::string& name) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if ((*it)->GetName() == name) return *it;
  return ElementHandle();
}

bool Menu::Process() {
  // By index: the items never change, and a callback may drop the last outside handle to the menu
  // (ProcessInput keeps it alive until it returns).
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->ProcessInput();
  return false;
}

}  // namespace Gui
}  // namespace qelt_engine
