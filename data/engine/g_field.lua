-- The level field's pictures (resource group "100"), its named effects, and the captions of the
-- level's start, win and failure. The field loads every node by name; sizes are those of
-- images/art_index.lua. Cells are flat-topped hexagons 72 x 62, so pictures are placed by their
-- centres.
--
-- An outline side is a bare node (the field places it at the cell's centre and plays its effects
-- on it) with the edge picture as its child, moved out to that side and turned along it. The child
-- carries no effect of its own: the field tints it with the background's border colour, and an
-- effect would overwrite that colour.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}

local white = { 255, 255, 255, 255 }

local function picture(name, file)
  TEXTURES[name] = { file = file, group = "100" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = { 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end

local function image_node(name, image, x, y, angle)
  NODES[name] = {
    type = 1,
    image = image,
    node_data = {
      x = x or 0, y = y or 0, angle = angle or 0, hscale = 1, vscale = 1, color = white,
    },
  }
end

local function field_picture(node, file)
  picture("g_field_" .. file, "images\\field\\" .. file .. ".png")
  image_node(node, "g_field_" .. file)
end

-- Floors: plain, then under one to three stone layers.
for layers = 0, 3 do
  field_picture("tile_" .. layers, "tile_" .. layers)
end
-- The chain's highlight and the blast preview of a bomb in the chain.
field_picture("videlenniy", "selected")
field_picture("videlen_bomboyy", "blast")

-- Chips by skin.
local chips = { "red", "blue", "green", "yellow", "purple", "orange", "cyan", "white" }
for skin, colour in ipairs(chips) do
  picture("g_field_chip_" .. colour, "images\\chips\\chip_" .. colour .. ".png")
  image_node("element_0_" .. (skin - 1), "g_field_chip_" .. colour)
end

field_picture("moneta", "coin")
field_picture("moneta_sv", "coin_bundle")
field_picture("time", "time")

-- Teleports by the number an entrance shares with its exit.
for id = 1, 3 do
  field_picture("port_zakrit_" .. id, "port_closed_" .. id)
  field_picture("port_otkrit_" .. id, "port_open_" .. id)
  field_picture("port_vihod_" .. id, "port_exit_" .. id)
end

-- The outline: the sides by direction, clockwise from the top, each 31 pixels from the centre.
for v = 1, 3 do
  picture("g_field_border_" .. v, "images\\field\\border_" .. v .. ".png")
end
local sides = { "u", "u_r", "d_r", "d", "d_l", "u_l" }
for d, side in ipairs(sides) do
  local angle = (d - 1) * math.pi / 3
  NODES["border_" .. side] = {
    type = 0,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
  }
  for v = 1, 3 do
    image_node("border2_" .. side .. "_" .. v, "g_field_border_" .. v, 31 * math.sin(angle),
      -31 * math.cos(angle), angle)
  end
end

-- The field's effects. A cell appears growing out of nothing, and vanishes shrinking at the end of
-- a level, won or lost; it stays gone until it appears again.
FX["Poyavlenie"] = {
  stopflags = 1, lifetime = 350,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 250, 1.08, 1.08, 350, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 250, 1.08, 1.08, 350, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } },
}
FX["Poyavl_LevelFailed"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 300, 0.2, 0.2 } },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 300, 0.2, 0.2 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0 } },
}
-- The view button fades the field out and in again, in place.
FX["Poyavl_Show"] = {
  stopflags = 1, lifetime = 250,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } },
}
FX["Poyavl_Hide"] = {
  stopflags = 1, lifetime = 250,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } },
}
-- An outline side between two cells that now both exist fades where it stands (the field holds it
-- first, longer the farther it lies from the cell that opened the field).
FX["ugasanie_bordyura"] = {
  stopflags = 1, lifetime = 600,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 0, 0 } },
}

-- The level's captions, centred over the field. Each brings its own effect: the scene adds them
-- without one, and frees a caption when its effect has finished.
local function caption(name, font, y, words, fx)
  NODES[name] = {
    type = 4,
    font = font,
    h_al = 1,
    v_al = 1,
    text = words,
    fx = fx,
    node_data = { x = 512, y = y, hscale = 1, vscale = 1, color = white },
  }
end

-- The start: in with a bounce while the start sound plays, held, gone before the level runs.
FX["g_int_caption_start"] = {
  stopflags = 1, lifetime = 1700,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 300, 1.3, 1.3, 450, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 300, 1.3, 1.3, 450, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255, 1300, 255, 255, 1700, 0, 0 } },
}
-- The end of a level: in, and held until the next screen takes over.
FX["g_int_caption_end"] = {
  stopflags = 1, lifetime = 3000,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 350, 1.1, 1.1, 500, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 350, 1.1, 1.1, 500, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 2600, 255, 255, 3000, 0, 0 } },
}
FX["g_int_caption_failed"] = {
  stopflags = 1, lifetime = 5200,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255, 4700, 255, 255, 5200, 0, 0 } },
}

caption("nt_g_int_level_start_go", "font_large_light", 330, "Let the game begin!",
  "g_int_caption_start")
-- A castle level starts without the start window: its mode above the start caption.
caption("nt_g_int_level_start_castle_normal", "font_small_light", 280, "Castle challenge",
  "g_int_caption_start")
caption("nt_g_int_level_start_castle_puzzle", "font_small_light", 280, "Castle puzzle",
  "g_int_caption_start")
caption("nt_g_int_level_start_go_castle", "font_large_light", 330, "Defend the castle!",
  "g_int_caption_start")
caption("nt_g_int_level_win", "font_large_light", 330, "Level complete!", "g_int_caption_end")
caption("nt_g_int_failed_normal", "font_large_light", 330, "Level failed", "g_int_caption_failed")
caption("nt_g_int_failed_puzzle", "font_large_light", 330, "Puzzle not solved",
  "g_int_caption_failed")
caption("g_int_timer_failed", "font_small_light", 384, "No time or moves left",
  "g_int_caption_failed")
