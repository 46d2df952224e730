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

-- Play on the field. The pictures of play are white: a tinted picture sits as the child of a bare
-- node, and the effects run on the bare node (an effect sets the colour of the node it runs on).
local tints = {
  [0] = { 255, 204, 42, 62 }, { 255, 38, 82, 196 }, { 255, 62, 159, 69 }, { 255, 248, 218, 60 },
  { 255, 156, 72, 200 }, { 255, 234, 108, 22 }, { 255, 60, 206, 220 }, { 255, 221, 227, 234 },
}
tints[20] = white
local dark = { 255, 70, 70, 80 }

picture("g_field_arrow", "images\\field\\arrow.png")
picture("g_field_glow", "images\\field\\glow.png")
picture("g_field_ring", "images\\field\\ring.png")
for v = 1, 3 do
  picture("g_field_shard_" .. v, "images\\field\\shard_" .. v .. ".png")
end

local function holder(name, children, extra)
  NODES[name] = {
    type = 0,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
    children = children,
  }
  for k, v in pairs(extra or {}) do
    NODES[name][k] = v
  end
end

local function child(image, colour, x, y, angle, scale)
  return {
    type = 1,
    image = image,
    node_data = {
      x = x or 0, y = y or 0, angle = angle or 0, hscale = scale or 1, vscale = scale or 1,
      color = colour,
    },
  }
end

-- The chain arrows: on a cell, pointing at the next cell of the chain (directions u, u_r, d_r, d,
-- d_l, u_l), in the chain's colour, white while the chain has none.
local headings = { -90, -30, 30, 90, 150, -150 }
for d = 0, 5 do
  local a = math.rad(headings[d + 1])
  for skin, colour in pairs(tints) do
    holder("strelka_" .. d .. "_" .. skin,
      { child("g_field_arrow", colour, 30 * math.cos(a), 30 * math.sin(a), a) })
  end
end

-- A chip under the resting mouse glows once; a chip flying off is the chip itself; a black chip
-- is the chip darkened; a chip turning black shows a dark ring.
for skin, colour in pairs(tints) do
  holder("mig_el_" .. skin, { child("g_field_glow", colour) })
end
for skin, colour in ipairs(chips) do
  image_node("element_fly_0_" .. (skin - 1), "g_field_chip_" .. colour)
  NODES["element_bl_0_" .. (skin - 1)] = {
    type = 1,
    image = "g_field_chip_" .. colour,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = dark },
  }
  holder("ch_f_poyavl_rom_" .. (skin - 1), { child("g_field_ring", dark) })
end

-- The coin a long chain leaves, as it appears.
holder("rom_poyavl_moneta", { child("g_field_ring", { 255, 255, 214, 90 }) })

-- Debris: every family shares the three shards, tinted and sized by what broke.
local function debris(prefix, variants, colour)
  for p = 1, variants do
    local v = (p - 1) % 3 + 1
    holder(prefix .. p, { child("g_field_shard_" .. v, colour, 0, 0, p * 0.7, 0.7 + 0.1 * (p % 4)) })
  end
end
debris("oskolok_kam_", 6, { 255, 150, 140, 128 })
debris("oskolok_zam_", 6, { 255, 214, 178, 70 })
debris("oskolok_mono_0_", 13, { 255, 128, 120, 140 })
debris("oskolok_mono_1_", 8, { 255, 128, 120, 140 })
debris("oskolok_mono_2_", 8, { 255, 128, 120, 140 })
debris("oskolok_megamono_", 17, { 255, 100, 96, 150 })
debris("oskolok_ch_f_", 14, dark)

-- Black shells for the skins past the eight chip pictures wear those pictures again.
for skin = #chips, 14 do
  NODES["element_bl_0_" .. skin] = {
    type = 1,
    image = "g_field_chip_" .. chips[skin % #chips + 1],
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = dark },
  }
end

-- Blockers and pickups: stones by look, gems by number (the first level's gems are the same
-- pictures), the chest, keys and their doors by colour, monoliths by the steps left (whatever
-- they hide), locks by count, and the coin that flies onto a chip.
for v = 0, 4 do
  field_picture("kamen_" .. v, "stone_" .. v)
end
for n = 0, 9 do
  field_picture("gem_" .. n, "gem_" .. n)
  image_node("gem_a_" .. n, "g_field_gem_" .. n)
end
field_picture("sunduk", "chest")
image_node("sunduk_show", "g_field_chest")
for n = 1, 3 do
  field_picture("klyuch_" .. n, "key_" .. n)
  image_node("rom_klyuch_" .. n, "g_field_key_" .. n)
  field_picture("dver_" .. n, "door_" .. n)
end
local hidden_keys = {}
for k = 0, 12 do hidden_keys[#hidden_keys + 1] = k end
for _, range in ipairs({ { 20, 35 }, { 40, 55 }, { 60, 64 }, { 70, 72 }, { 80, 84 }, { 90, 91 },
  { 100, 102 }, { 105, 107 } }) do
  for k = range[1], range[2] do hidden_keys[#hidden_keys + 1] = k end
end
for size = 0, 2 do
  picture("g_field_monolith_" .. size, "images\\field\\monolith_" .. size .. ".png")
  for _, k in ipairs(hidden_keys) do
    image_node("monolit_" .. size .. "_" .. k, "g_field_monolith_" .. size)
  end
end
field_picture("monolit_mega", "monolith_mega")
for count = 1, 5 do
  field_picture("zamok_" .. (count - 1), "lock_" .. count)
  field_picture("zamok_select_" .. (count - 1), "lock_select_" .. count)
end
field_picture("moneta_fly", "coin_fly")
picture("g_field_coin_land", "images\\field\\coin_land.png")

-- A broken tile layer lifts off its cell and fades.
FX["tile_razbit"] = {
  stopflags = 1, lifetime = 450,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.3, 1.3 } },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.3, 1.3 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 450, 0, 0 } },
}
-- A stone sinks out of the field, fading.
FX["kamen_vniz"] = {
  stopflags = 1, lifetime = 700,
  pos = { 0, 0, 0, 0 },
  motion = { type = 2, data = { type = 1, param = 0, data = { 0, 90, 90, 700, 90, 90 } } },
  velocity = { type = 1, param = 0, data = { 0, 60, 60, 700, 420, 420 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 255, 255, 700, 0, 0 } },
}
-- A chest or key flies from its cell to the middle of the screen, growing; from the top rows the
-- way is short and quick.
local function to_middle(speed, grow)
  return {
    stopflags = 2,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, speed, speed, 500, speed * 1.6, speed * 1.6 } },
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 500, grow, grow } },
    vscale = { type = 1, param = 0, data = { 0, 1, 1, 500, grow, grow } },
  }
end
for _, side in ipairs({ "right", "left" }) do
  FX["sunduk_show_" .. side] = to_middle(500, 1.6)
  FX["sunduk_show_" .. side .. "_short"] = to_middle(350, 1.6)
  FX["key_show_" .. side] = to_middle(520, 1.4)
  FX["key_show_" .. side .. "_short"] = to_middle(360, 1.4)
end
-- A coin comes down onto its chip and flashes there.
FX["moneta_fly"] = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 700, 700, 600, 1100, 1100 } },
}
NODES["g_moneta_land"] = {
  type = 1,
  image = "g_field_coin_land",
  fx = "g_field_flash",
  die_with_fx_stop = true,
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
}

-- Flashes that end with their own effect (the field adds them without one).
FX["g_field_flash"] = {
  stopflags = 1, lifetime = 400,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 400, 1.4, 1.4 } },
  vscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 400, 1.4, 1.4 } },
}
local flash = { fx = "g_field_flash", die_with_fx_stop = true }
holder("g_monolith_expl", { child("g_field_glow", { 255, 200, 190, 220 }) }, flash)
holder("g_blackchip_dis", { child("g_field_glow", dark) }, flash)
holder("g_port_el_v_port", { child("g_field_ring", { 255, 120, 220, 255 }) }, flash)
holder("g_port_el_iz_port", { child("g_field_ring", { 255, 120, 220, 255 }) }, flash)

-- No move left: the caption, then the chips change colour.
FX["g_int_caption_no_moves"] = {
  stopflags = 1, lifetime = 1500,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255, 1200, 255, 255, 1500, 0, 0 } },
}
caption("nt_g_int_no_moves", "font_large_light", 330, "No moves left", "g_int_caption_no_moves")
NODES["nt_g_int_no_moves"].die_with_fx_stop = true

-- The hint: the chips of a move swell twice.
FX["g_tip"] = {
  stopflags = 1, lifetime = 1200,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 300, 1.15, 1.15, 600, 1, 1, 900, 1.15, 1.15, 1200, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 300, 1.15, 1.15, 600, 1, 1, 900, 1.15, 1.15, 1200, 1, 1 } },
}
-- The chain's cells tremble until they go or the chain is dropped; so do a hero's targets.
FX["droj_videlen_el"] = {
  stopflags = 1, lifetime = 240, restarts = -1,
  pos = { 0, 0, 0, 0 },
  angle = { type = 1, param = 0, data = { 0, 0, 0, 60, 6, 6, 180, -6, -6, 240, 0, 0 } },
  hscale = { type = 1, param = 0, data = { 0, 1.06, 1.06 } },
  vscale = { type = 1, param = 0, data = { 0, 1.06, 1.06 } },
}
FX["Droj_ot_Geroya"] = {
  stopflags = 1, lifetime = 160, restarts = -1,
  pos = { 0, 0, 0, 0 },
  angle = { type = 1, param = 0, data = { 0, 0, 0, 40, 9, 9, 120, -9, -9, 160, 0, 0 } },
}
-- The hover glow.
FX["mig_el"] = {
  stopflags = 1, lifetime = 450,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.85, 0.85, 200, 1.05, 1.05, 450, 0.9, 0.9 } },
  vscale = { type = 1, param = 0, data = { 0, 0.85, 0.85, 200, 1.05, 1.05, 450, 0.9, 0.9 } },
}

-- Falling: down to the cell, faster and faster; the landing bounce; into a teleport entrance,
-- shrinking; out below its exit, growing.
FX["padenie_el_na_pole"] = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 250, 250, 500, 1400, 1400 } },
}
FX["padenie_el_na_pole_podskok"] = {
  stopflags = 1, lifetime = 180,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 70, 1.12, 1.12, 180, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 70, 0.86, 0.86, 180, 1, 1 } },
}
FX["padenie_el_v_port"] = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 300, 300, 400, 900, 900 } },
  hscale = { type = 1, param = 1, data = { 0, 1, 1, 1, 0.3, 0.3 } },
  vscale = { type = 1, param = 1, data = { 0, 1, 1, 1, 0.3, 0.3 } },
}
FX["padenie_el_iz_porta"] = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 300, 300, 400, 900, 900 } },
  hscale = { type = 1, param = 1, data = { 0, 0.3, 0.3, 1, 1, 1 } },
  vscale = { type = 1, param = 1, data = { 0, 0.3, 0.3, 1, 1, 1 } },
}

-- A heading that turns from `from` to `to` degrees while the thing flies, slowing, spinning and
-- shrinking away.
local function flight(lifetime, speed, from, to, spin)
  return {
    stopflags = 1, lifetime = lifetime,
    pos = { 0, 0, 0, 0 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, from, from, lifetime, to, to } } },
    velocity = { type = 1, param = 0, data = { 0, speed, speed, lifetime, speed * 0.3, speed * 0.3 } },
    angle = { type = 1, param = 0, data = { 0, 0, 0, lifetime, spin, spin } },
    hscale = { type = 1, param = 0, data = { 0, 1, 1, lifetime, 0.2, 0.2 } },
    vscale = { type = 1, param = 0, data = { 0, 1, 1, lifetime, 0.2, 0.2 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, lifetime * 0.6, 255, 255, lifetime, 0, 0 } },
  }
end
-- A knocked-out chip drops off the field, one of eight ways.
for n = 0, 7 do
  local from = -60 - 8 * n
  if n % 2 == 1 then from = -180 - from end
  FX["padenie_free_el_" .. n] = flight(700, 380, from, 90, (n % 2 == 0) and 200 or -200)
end
-- A chip beside a bomb is thrown away from it.
for d, side in ipairs(sides) do
  FX["razlet_el_ot_bombi_" .. side] = flight(600, 520, headings[d], headings[d], 300)
end
-- The ten motions every debris family shares.
for m = 1, 10 do
  FX["g_debris_lock_" .. m] = flight(650, 220 + 12 * m, m * 36 - 18, m * 36 + 30, 360)
end

-- A coin appears: its ring swells and fades; a chip turns black with a shudder.
FX["rom_poyavl_moneta"] = {
  stopflags = 1, lifetime = 450,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 450, 1.3, 1.3 } },
  vscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 450, 1.3, 1.3 } },
}
FX["ch_f_poyavlenie_rom"] = FX["rom_poyavl_moneta"]
FX["ch_f_poyavlenie"] = {
  stopflags = 1, lifetime = 350,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1.25, 1.25, 350, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 1.25, 1.25, 350, 1, 1 } },
}
