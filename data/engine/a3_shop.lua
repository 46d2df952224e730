-- The building shop of the map HUD: the four build slots on the buy strip (a3_buy_main), the card
-- that shows over a hovered slot, and the three variant buttons that fly out of a clicked slot to
-- the building's place on the map. Places are relative to each slot's or button's centre; the
-- slots' places and the hit areas buy_slot and shop_slot are in a3_map of qelt_game.lua and
-- config/intersects.lua. Resource group "3" holds the pictures; the building icons are the
-- buildings' own pictures (group "300", loaded with the map), drawn small.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
texts = texts or {}

local function picture(name, file, frames)
  TEXTURES[name] = { file = "images\\" .. file .. ".png", group = "3" }
  IMAGES[name] = {
    name = name, tex = name, texture_bounded = true, frames = frames,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
  }
end
for _, name in ipairs({ "slot_back", "slot_shadow", "slot_light", "slot_nogold", "slot_done_cover",
                        "slot_done", "card", "coin", "plate", "plate_nogold", "plate_shadow",
                        "plate_light" }) do
  picture("a3_shop_" .. name, "hud\\shop_" .. name)
end
picture("a3_shop_sparkle", "hud\\shop_sparkle", 4)

local white = { 255, 255, 255, 255 }

local function at(x, y, scale, color)
  return { x = x, y = y, hscale = scale or 1, vscale = scale or 1, color = color or white }
end
local function image(name, x, y, scale, color)
  return { type = 1, image = name, node_data = at(x, y, scale, color) }
end
local function carrier(x, y, children, fx)
  return { type = 0, fx = fx, node_data = at(x, y), children = children or {} }
end
local function text(font, x, y, line, color, max_width)
  return {
    type = 4, font = font, h_al = 1, v_al = 1, max_width = max_width or 0, text = line,
    node_data = at(x, y, 1, color),
  }
end

------------------------------------------------------------------------------------------------
-- A build slot: body, shadow, hover light, covers and the done mark.

NODES["a3_buy_icon_main"] = carrier(0, 0)
NODES["a3_buy_icon_back"] = carrier(0, 0, { image("a3_shop_slot_back", 0, 0) })
NODES["a3_buy_icon_shadow"] = image("a3_shop_slot_shadow", 0, 3)
NODES["a3_buy_icon_cover"] = image("a3_shop_slot_light", 0, 0)
NODES["a3_buy_icon_nogold_cover"] = image("a3_shop_slot_nogold", 0, 0)
NODES["a3_buy_icon_done"] = image("a3_shop_slot_done", 26, 24)
NODES["a3_buy_icon_done_cover"] = image("a3_shop_slot_done_cover", 0, 0)
-- The done mark's sparkle: four frames round and round, pulsed by its effect.
COUNTER = COUNTER or {}
COUNTER["a3_done_sparkle"] = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 150 }
NODES["a3_buy_icon_done_anim"] = {
  type = 2, image = "a3_shop_sparkle", counter = "a3_done_sparkle", alfa_window = 0.5,
  fx = "a3_done_sparkle", node_data = at(30, -28),
}

-- The building icons: each variant's picture drawn small; the slot shows the third.
local shorts = {
  "tower", "stable", "parfenon", "szeus", "lighthouse", "mill", "theatre", "ztemple", "sathene",
  "sheep", "bridge", "forum", "philosofy", "port", "garden", "wind", "academy", "pottery", "yard",
  "house2", "house1", "house3", "hospital", "road", "well", "paladium", "stadium", "wall",
}
for _, short in ipairs(shorts) do
  for v = 1, 3 do
    NODES["a3_icon_" .. short .. "_v" .. v] = image("m_b_" .. short .. "_" .. v, 0, 30, 0.7)
  end
end

------------------------------------------------------------------------------------------------
-- The card over a hovered slot.

NODES["a3_buy_icon_cover_back"] = image("a3_shop_card", 0, 0)
NODES["nt_a3_slot_cover_title"] = text("font_small_dark", 0, -30, "", white, 220)
NODES["nt_a3_slot_cover_cost"] = text("font_small_dark", 0, 30, "", white)
NODES["nt_a3_slot_cover_cost_nogold"] = text("font_small_dark", 0, 0, "", { 255, 170, 30, 20 })
NODES["n_a3_slot_cover_cost_nogold"] = carrier(0, 30)
NODES["a3_buy_icon_cover_gold"] = image("a3_shop_coin", 0, 30)
NODES["a3_slot_cover_text_nogold"] = text("font_small_dark", 0, 46, "Not enough gold",
                                          { 255, 170, 30, 20 })

local descs = {
  build_tower = "A lookout over the hills and the sea.",
  build_stable = "Horses for the city's messengers.",
  build_parfenon = "The great temple on the hill.",
  build_szeus = "A small shrine to the father of the gods.",
  build_lighthouse = "A fire that guides the ships home.",
  build_mill = "The river turns its wheel and grinds the grain.",
  build_theatre = "Plays and songs for the whole city.",
  build_ztemple = "The temple of Zeus, bright with marble.",
  build_sathene = "A shrine to wise Athena.",
  build_sheep = "Wool and milk for the city.",
  build_bridge = "Stone arches across the river.",
  build_forum = "The market and meeting place.",
  build_garden = "Shade, flowers and fountains.",
  build_hospital = "Healers and herbs for the sick.",
  build_philosofy = "Where thinkers teach the young.",
  build_port = "Quays for the merchant ships.",
  build_pottery = "Kilns for jars and fine vases.",
  build_road = "Paved stones from gate to gate.",
  build_house1 = "A fisher's home by the water.",
  build_house2 = "A weaver's home with a loom.",
  build_house3 = "A merchant's home with a store.",
  build_academy = "Lessons in letters and numbers.",
  build_wind = "Sails that catch the sea wind.",
  build_yard = "Where new ships are built.",
  build_well = "Fresh water for the street.",
  build_paladium = "The statue that guards the city.",
  build_stadium = "Races and games for the people.",
  build_wall = "Strong walls around the city.",
}
for name, line in pairs(descs) do
  NODES["nt_a3_slot_cover_desc_" .. name] = text("font_small_dark", 0, 0, line, white, 220)
end

texts.a3_map = texts.a3_map or {}
texts.a3_map.buy_slot_cover_cost = "%1% - %2%"

------------------------------------------------------------------------------------------------
-- A variant button: a round plate with the variant's icon and its price.

NODES["a3_shop_main"] = carrier(0, 0)
NODES["a3_shop_back"] = image("a3_shop_plate", 0, 0)
NODES["a3_shop_nogold_back"] = image("a3_shop_plate_nogold", 0, 0)
NODES["a3_shop_shadow"] = image("a3_shop_plate_shadow", 2, 4)
NODES["a3_shop_cover"] = image("a3_shop_plate_light", 0, 0)
NODES["a3_shop_nogold_cover"] = image("a3_shop_slot_nogold", 0, 0, 0.8)
NODES["nt_a3_shop_cover_cost"] = text("font_small_light", 0, 40, "", white)
NODES["nt_a3_shop_cover_cost_nogold"] = text("font_small_light", 0, 40, "", { 255, 255, 120, 100 })

------------------------------------------------------------------------------------------------
-- The effects.

local function fade(ms, from, to)
  return {
    stopflags = 1, lifetime = ms,
    pos = { 0, 0, 0, 0 },
    color_a = { type = 1, param = 0, data = { 0, from, from, ms, to, to } },
  }
end
FX["a3_slot_cover"] = fade(150, 0, 255)
FX["a3_slot_uncover"] = fade(150, 255, 0)
-- The card stays while its appearing effect runs: that one never ends.
FX["a3_slot_cover_app"] = fade(200, 0, 255)
FX["a3_slot_cover_app"].stopflags = 0
FX["a3_slot_cover_dis"] = fade(200, 255, 0)
-- A short shake of the price and the no-gold line.
FX["a3_slot_cost_nogold_effect"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 100, 1.25, 1.25, 300, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 100, 1.25, 1.25, 300, 1, 1 } },
}
FX["a3_slot_text_nogold_effect"] = FX["a3_slot_cost_nogold_effect"]
FX["a3_done_sparkle"] = {
  stopflags = 1, lifetime = 1200, restarts = -1,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 80, 80, 600, 255, 255, 1200, 80, 80 } },
}
-- A body moving to its hovered or pressed place.
local move = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 200, 200, 100, 60, 60 } },
}
FX["a3_buy_icon_back_cover"] = move
FX["a3_shop_back_cover"] = move
-- The flight of a variant button at its nominal speed (a3_map.fly_nominal_len in a second).
FX["a3_shop_button_fly_show"] = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 700, 700, 100, 250, 250 } },
}
FX["a3_shop_button_fly_hide"] = FX["a3_shop_button_fly_show"]
FX["a2_shop_button_dis"] = fade(300, 255, 0)
