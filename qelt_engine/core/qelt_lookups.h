// Typed loaders that game code calls by the hundred: a scene node or GUI element of a required
// type made from its descriptor name, a typed item of a menu, and whether a node's animation has
// ended. They keep no state.
//
// Rules easy to break:
// - Each loader makes a new object from its descriptor; none looks up an existing one.
// - A wrong or missing name is logged by the factory; node loaders then give an unloaded node of
//   the class, GUI loaders an empty handle.
// - A menu item of another class than asked for gives an empty handle, never a wrong cast.
// - A node without an FX counts as finished, so that a wait on it ends.
#pragma once

#include <memory>
#include <string>

#include "qelt_engine/nodes/qelt_node.h"

namespace qelt_engine {

class TextNode;
class AnimatedImageNode;
class ParticleNode;

namespace Gui {
class Button;
class Menu;
class Edit;
}  // namespace Gui

// NODES entries of type 4, 2 and 3.
std::shared_ptr<TextNode> GetTextNode(const std::string& name);
std::shared_ptr<AnimatedImageNode> GetAnimNode(const std::string& name);
std::shared_ptr<ParticleNode> GetParticleNode(const std::string& name);

// GUI entries of type 1 and 6.
std::shared_ptr<Gui::Button> GetButton(const std::string& name);
std::shared_ptr<Gui::Menu> GetMenu(const std::string& name);

// The menu's item of that element name; empty when it has none, or the item is of another class.
std::shared_ptr<Gui::Button> GetChildButton(const std::shared_ptr<Gui::Menu>& menu,
                                            const std::string& name);
std::shared_ptr<Gui::Edit> GetChildEdit(const std::shared_ptr<Gui::Menu>& menu,
                                        const std::string& name);

// True when the node's FX has finished, and when it has no FX (or there is no node).
bool IsFxFinished(const NodeHandle& node);

}  // namespace qelt_engine
