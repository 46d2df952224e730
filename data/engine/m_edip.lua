-- The guide Edip: his name (m_edip.lua's "name" indexes texts.man_names), what he says
-- (texts.man_edip: each key a list of groups, each group up to five lines said one after another),
-- his figure, shadow and the signs over his house, and his walk.

texts = texts or {}
texts.man_names = texts.man_names or {}
texts.man_names[64] = "Edip"

local e = {}
texts.man_edip = e

-- Monologs on the map, and what he says behind the main menu.
e.mon_walk = {
  { "What a fine day to rebuild a city!" },
  { "Every stone we lay makes Tolvarin stronger." },
  { "The people trust you, builder.", "Do not let them down!" },
  { "I remember when these streets were full of life.", "They will be again." },
  { "Play a level to earn gold for the next building." },
}
e.mon_story = {
  { "The gods watch over us.", "But we must help ourselves." },
  { "Each chapter brings new buildings to restore." },
  { "Look after the olive tree: it is the heart of the city." },
}
e.mon_menu = {
  { "Welcome back!", "The city has waited for you." },
  { "Ready for the next level?" },
  { "Press Play when you are ready." },
}
-- Behind the main menu, to a player who has not won a level yet.
e.mon_menu_newcomer = {
  { "Welcome to Tolvarin!", "The city waits for its builder." },
  { "Ready for your first level?" },
  { "Press Play when you are ready." },
}
e.mon_idle = {
  { "Yawn... I will rest a little." },
  { "Wake me when there is work to do." },
  { "A short nap never hurt anyone." },
}
e.mon_click = {
  { "Yes? How can I help?" },
  { "Hello, builder!" },
  { "Careful, you will wear out my tunic!" },
  { "Keep going, the city grows!" },
}
e.mon_welcome = {
  { "Welcome to Tolvarin!", "I am Edip, your guide." },
}
e.mon_olive = {
  { "The olive tree grows with every building you restore." },
  { "Our sacred olive tree! Take good care of it." },
}
e.mon_olive_water = {
  { "A little water for the old tree..." },
}
e.mon_fromhome = {
  { "I am coming, I am coming!" },
  { "You called?" },
}
e.mon_tohome = {
  { "Time for a rest at home." },
}
e.mon_treasure_first = {
  { "A treasure! Well found!", "Treasures bring you gold." },
}
e.mon_bvariant = {
  { "Choose well: every look has its own price." },
}
e.mon_restore = {
  { "Look, they are building!", "It will be ready soon." },
}
e.mon_firstbuild = {
  { "Your first house stands!", "The city has begun to live again." },
  { "Now earn gold in the levels", "and restore the next building." },
}
e.mon_point_chapter = {
  { "A new chapter, new buildings!", "Let us see what the city needs." },
  { "The shop has new buildings for you." },
}
e.mon_point_level = {
  { "Well played! The city is proud of you." },
  { "Another level won. On to the next!" },
}
e.mon_parfenon_u = {
  { "The Parthenon lies in ruins.", "One day it will shine again." },
}
e.mon_parfenon_b = {
  { "The Parthenon shines over the city!" },
}

-- Every building of the city: his word on it standing, missing, clicked standing or not, and
-- restored.
local buildings = {
  river = "the river", sea = "the sea", stadium = "the stadium", bridge = "the bridge",
  well = "the well", academy = "the academy", forum = "the forum", garden = "the garden",
  hospital = "the hospital", lighthouse = "the lighthouse", paladium = "the palladium",
  mill = "the mill", parfenon = "the Parthenon", philosofy = "the school of philosophy",
  port = "the port", pottery = "the pottery", sathene = "the temple of Athena",
  sheep = "the sheepfold", stable = "the stable", szeus = "the statue of Zeus",
  theatre = "the theatre", tower = "the tower", wall = "the city wall", wind = "the windmill",
  yard = "the shipyard", ztemple = "the temple of Zeus", house1 = "the first house",
  house2 = "the second house", house3 = "the third house", edip = "my house",
}
local function cap(s) return (s:gsub("^%l", string.upper)) end
for short, name in pairs(buildings) do
  local b = "build_" .. short
  e[b .. "_good"] = {
    { cap(name) .. " stands proud again." },
    { "The people love " .. name .. "!" },
  }
  e[b .. "_bad"] = {
    { "We still miss " .. name .. ".", "Restore it when you have the gold." },
    { cap(name) .. " is only ruins..." },
  }
  e[b .. "_b_click"] = {
    { cap(name) .. ": restored and full of life." },
    { "Do you like " .. name .. "? I do!" },
  }
  e[b .. "_u_click"] = {
    { cap(name) .. " waits for your gold." },
    { "Restore " .. name .. " and the city will thank you." },
  }
  e[b .. "_restored"] = {
    { cap(name) .. " is restored!", "Well done, builder!" },
  }
end

-- The figure: one sheet of three rows of four 32 x 40 frames (walk, stand, talk) facing right;
-- the left-facing nodes flip the same frames; he stands on his feet (hot spot bottom middle).
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
COUNTER = COUNTER or {}
FX = FX or {}

local white = { 255, 255, 255, 255 }
local function at(x, y) return { x = x, y = y, hscale = 1, vscale = 1, color = white } end

TEXTURES["m_edip"] = { file = "images\\map\\people\\edip.png", group = "300" }
COUNTER["m_edip_walk"] = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 140 }
COUNTER["m_edip_stand"] = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 450 }
COUNTER["m_edip_talk"] = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 180 }
for row, stem in ipairs({ "walk", "stand", "talk" }) do
  for _, side in ipairs({ { "l", true }, { "r", false } }) do
    local name = "m_man_edip_" .. stem .. "_" .. side[1]
    IMAGES[name] = {
      tex = "m_edip", x = 0, y = (row - 1) * 40, w = 32, h = 40, frames = 4,
      hot_spot = { 0.5, 1 }, hot_stop_relative = true, blend_mode = 2, h_flip = side[2],
    }
    NODES[name] = { type = 2, image = name, counter = "m_edip_" .. stem, node_data = at(0, 0) }
  end
end

TEXTURES["m_edip_shadow"] = { file = "images\\map\\people\\edip_shadow.png", group = "300" }
IMAGES["m_edip_shadow"] = {
  tex = "m_edip_shadow", texture_bounded = true,
  hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}
NODES["m_edip_shadow"] = { type = 1, image = "m_edip_shadow", node_data = at(0, 0) }

-- The signs over the door while he is at home: asleep (zzz) or resting; they stand a little above
-- his place and sway.
for _, sign in ipairs({ "zzz", "rest" }) do
  local name = "m_edip_home_" .. sign
  TEXTURES[name] = { file = "images\\map\\people\\edip_" .. sign .. ".png", group = "300" }
  IMAGES[name] = {
    tex = name, texture_bounded = true,
    hot_spot = { 0.5, 1 }, hot_stop_relative = true, blend_mode = 2,
  }
  NODES[name] = { type = 1, image = name, node_data = at(6, -44) }
end
FX["m_edip_home_zzz_dis"] = {
  stopflags = 1, lifetime = 400,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } },
}

-- The speech window's holder: it follows him and is drawn after the city.
NODES["m_edip_dtext_main"] = NODES["m_edip_dtext_main"] or { type = 0, node_data = at(0, 0) }

-- His walk: straight and even, a little brisker than the townspeople.
FX["m_edip_walk"] = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 55, 55, 100, 55, 55 } },
}
