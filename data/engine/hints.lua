-- Hover hints: the empty holder node, the hint window, its appear and disappear FX and sounds,
-- and the text of each hint of covernode.lua (config/).
--
-- The window is 320 by 64 pixels with its origin at the top left: the corner picture mirrored into
-- the four corners, its outermost column and row stretched into the four edges, and the fill
-- stretched over the middle. A hint's text sits in the window's middle, wrapped to 288 pixels.

TEXTURES["hint_corner"] = { file = "images\\gui\\hint_corner.png", group = "0" }
TEXTURES["hint_fill"] = { file = "images\\gui\\hint_fill.png", group = "0" }

local function hint_image(x, y, w, h, h_flip, v_flip)
  return {
    tex = "hint_corner",
    x = x, y = y, w = w, h = h,
    hot_spot = { 0, 0 },
    blend_mode = 2,
    h_flip = h_flip,
    v_flip = v_flip,
  }
end
IMAGES["hint_corner_lu"] = hint_image(0, 0, 16, 16, false, false)
IMAGES["hint_corner_ru"] = hint_image(0, 0, 16, 16, true, false)
IMAGES["hint_corner_rd"] = hint_image(0, 0, 16, 16, true, true)
IMAGES["hint_corner_ld"] = hint_image(0, 0, 16, 16, false, true)
-- Column 15 of the corner is the top edge, row 15 the left edge.
IMAGES["hint_edge_up"] = hint_image(15, 0, 1, 16, false, false)
IMAGES["hint_edge_down"] = hint_image(15, 0, 1, 16, false, true)
IMAGES["hint_edge_left"] = hint_image(0, 15, 16, 1, false, false)
IMAGES["hint_edge_right"] = hint_image(0, 15, 16, 1, true, false)
IMAGES["hint_fill"] = {
  tex = "hint_fill",
  x = 0, y = 0, w = 4, h = 4,
  hot_spot = { 0, 0 },
  blend_mode = 2,
}

local white = { 255, 255, 255, 255 }

-- An empty node: the root and frame of a hint, and a place holder wherever data needs one.
NODES["noimage"] = {
  type = 0,
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
}

local function piece(image, x, y, hscale, vscale)
  return {
    type = 1,
    image = image,
    vivid = true,
    node_data = { x = x, y = y, hscale = hscale, vscale = vscale, color = white },
  }
end
NODES["hint_window"] = {
  type = 0,
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
  children = {
    piece("hint_fill", 16, 16, 72, 8),
    piece("hint_edge_up", 16, 0, 288, 1),
    piece("hint_edge_down", 16, 48, 288, 1),
    piece("hint_edge_left", 0, 16, 1, 32),
    piece("hint_edge_right", 304, 16, 1, 32),
    piece("hint_corner_lu", 0, 0, 1, 1),
    piece("hint_corner_ru", 304, 0, 1, 1),
    piece("hint_corner_rd", 304, 48, 1, 1),
    piece("hint_corner_ld", 0, 48, 1, 1),
  },
}

local function hint_text(text)
  return {
    type = 4,
    font = "font_small_dark",
    text = text,
    h_al = 1,
    v_al = 1,
    max_width = 288,
    vivid_letters = true,
    node_data = { x = 160, y = 32, hscale = 1, vscale = 1, color = white },
  }
end
NODES["nt_hint_a18_coins"] = hint_text("Coins for the castle's next upgrade")

-- In and out over 150 ms, in place.
FX["hint_app"] = {
  stopflags = 1, lifetime = 150,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } },
}
FX["hint_dis"] = {
  stopflags = 1, lifetime = 150,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 150, 0, 0 } },
}

SOUNDS["hint_app"] = { "sounds\\hover.wav", 0, false, 40 }
SOUNDS["hint_dis"] = { "sounds\\whoosh.wav", 0, false, 25 }
