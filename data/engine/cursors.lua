-- Mouse pointers, pushed by name: "node" is the custom picture (a NODES entry whose origin is the
-- mouse point), "system_icon" the system cursor shown instead when custom cursors are off.
CURSOR = CURSOR or {}
NODES = NODES or {}

NODES["cursor_arrow"] = {
  type = 1,
  image = "cursor_arrow",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
NODES["cursor_hand"] = {
  type = 1,
  image = "cursor_hand",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}

-- The game shows the menu pointer, and the hand while a button is under the mouse.
CURSOR["cursor_menu"] = { node = "cursor_arrow", system_icon = "arrow" }
CURSOR["cursor_hand"] = { node = "cursor_hand", system_icon = "hand" }
