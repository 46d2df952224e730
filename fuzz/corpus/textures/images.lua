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

TEXTURES["fx_lightning"] = { file = "images\\effects\\fx_lightning.png", group = "effects" }
TEXTURES["numbered"] = { file = "images\\cursors\\cursor_hand.png", group = 100 }
TEXTURES["no_file"] = 5
