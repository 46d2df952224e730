FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
-- Textures and sprites of the engine's own pictures (data/images/, made by tools/artgen; their
-- sizes and hot spots are in images/art_index.lua). Each sprite covers its whole picture.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}

local function picture(name, file, hot_spot, relative)
  TEXTURES[name] = { file = file, group = "engine" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = hot_spot,
    hot_stop_relative = relative,
    blend_mode = 2,
  }
end

-- Mouse pointers: the hot spot is the pixel that points.
picture("cursor_arrow", "images\\cursors\\cursor_arrow.png", { 2, 2 }, false)
picture("cursor_hand", "images\\cursors\\cursor_hand.png", { 12, 1 }, false)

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
CURSOR["forced"] = { node = "cursor_hand", system_icon = "wait", force_custom = true }
