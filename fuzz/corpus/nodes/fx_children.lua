FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
-- FX: animations of a node's position, angle, scales and colour, started by name. Times are in
-- milliseconds; "pos" is the start and end point {x0, y0, x1, y1} that a caller's -1000 falls back
-- to (a node passes its own position as the start).
FX = {
  -- Invisible where the node stands, for good: nodes that start hidden until their own effect.
  noalpha = {
    stopflags = 1, lifetime = 0,
    pos = { 0, 0, 0, 0 },
    color_a = { type = 1, param = 0, data = { 0, 0, 0 } },
  },
  -- From transparent to opaque in half a second, in place.
  fade_in = {
    stopflags = 1, lifetime = 500,
    pos = { 0, 0, 0, 0 },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255 } },
  },
  -- From the start to the end point in a straight line, fast at first and slowing down towards
  -- the end (the speed follows the share of the way done); finished on arrival.
  slide = {
    stopflags = 2,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, 1600, 1600, 100, 200, 200 } },
  },
}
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


NODES["with_children"] = {
  type = 1, image = "cursor_arrow", fx = "slide", fx_end_coords = { 300, 200 },
  die_with_fx_stop = true, layer = 2, vivid = true, id = "parent",
  node_data = { x = 10, y = 20, z = 0.5, angle = 0.3, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
  children = {
    "cursor_hand",
    { type = 0, node_data = { x = 5, y = 5, hscale = 2, vscale = 2, color = { 128, 255, 0, 0 } },
      children = { "cursor_hand" } },
  },
}
NODES["cursor_hand"] = {
  type = 1, image = "cursor_hand", fx = "fade_in",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
