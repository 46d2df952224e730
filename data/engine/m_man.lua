-- The townspeople's names (m_man.lua's "name" indexes them, 1 to 63) and what they say: each
-- man_status entry is a list of texts, each text a list of lines (at most 5).

texts = texts or {}
texts.man_names = {
  "Fisher Doros",
  "Fisher Nikon",
  "Potter Lykos",
  "Baker Ione",
  "Baker Thea",
  "Builder Kleon",
  "Builder Milo",
  "Elder Aristos",
  "Elder Phaidon",
  "Healer Zoe",
  "Singer Melia",
  "Runner Ikaros",
  "Gardener Rhea",
  "Guard Brasidas",
  "Trader Hermon",
  "Trader Chloe",
  "Little Nysa",
  "Little Timon",
  "Priest Sophron",
  "Miller Glaukos",
  "Shepherd Daphnis",
  "Sheep",
  "Old horse",
  "Stable horse",
  "Townsperson 25",
  "Townsperson 26",
  "Townsperson 27",
  "Townsperson 28",
  "Townsperson 29",
  "Townsperson 30",
  "Townsperson 31",
  "Townsperson 32",
  "Townsperson 33",
  "Townsperson 34",
  "Townsperson 35",
  "Townsperson 36",
  "Townsperson 37",
  "Townsperson 38",
  "Townsperson 39",
  "Townsperson 40",
  "Townsperson 41",
  "Townsperson 42",
  "Townsperson 43",
  "Townsperson 44",
  "Townsperson 45",
  "Townsperson 46",
  "Townsperson 47",
  "Townsperson 48",
  "Townsperson 49",
  "Townsperson 50",
  "Townsperson 51",
  "Townsperson 52",
  "Townsperson 53",
  "Townsperson 54",
  "Townsperson 55",
  "Townsperson 56",
  "Townsperson 57",
  "Townsperson 58",
  "Townsperson 59",
  "Townsperson 60",
  "Townsperson 61",
  "Townsperson 62",
  "Townsperson 63",
}
texts.man_status = {
  -- A chat says its first two texts, one after the other; the houses' one only once the first
  -- house stands (q_chat_houses).
  chat = {
    { "Fine weather for the harbour.", "The boats are out early." },
    { "They say a builder has come", "to raise our city again." },
  },
  chat_houses = {
    { "Have you seen the new houses?" },
    { "Our city grows every day!" },
  },
  greet = {
    { "Welcome, builder!", "The city waits for you." },
  },
  -- Remarks on a click: one string each.
  status_chat = "Just passing the time.",
  status_greet = "Good day to you.",
}

-- The remarks of the town's mood that the map hands every townsperson: by its kind (m_man.lua's
-- stype), general_<stype>_good_1..3 and _bad_1..3, and by a building that stands or is missed,
-- general_<building>_good_1..2 and _bad_1..2.
do
  local trades = {
    fisher = "the nets", potter = "the wheel", baker = "the ovens", builder = "the scaffolds",
    elder = "the council", healer = "the sick", singer = "my songs", runner = "the roads",
    gardener = "the flowers", guard = "the gates", trader = "the market", child = "our games",
    priest = "the temples", miller = "the grain", shepherd = "the flock", animal = "the meadow",
  }
  local good = { "All goes well with %s today!", "I have never seen %s so fine.",
                 "The gods smile on %s." }
  local bad = { "Times are hard for %s.", "Nobody cares for %s any more.",
                "I worry about %s, builder." }
  for stype, what in pairs(trades) do
    for n = 1, 3 do
      texts.man_status["general_" .. stype .. "_good_" .. n] = string.format(good[n], what)
      texts.man_status["general_" .. stype .. "_bad_" .. n] = string.format(bad[n], what)
    end
  end
  local names = texts.build_restored_names or {}
  for _, short in ipairs({
    "tower", "stable", "parfenon", "szeus", "lighthouse", "mill", "theatre", "ztemple", "sathene",
    "sheep", "bridge", "forum", "philosofy", "port", "garden", "wind", "academy", "pottery", "yard",
    "house2", "house1", "house3", "hospital", "road", "well", "paladium", "stadium", "wall",
  }) do
    local building = "build_" .. short
    local name = names[building] or "the old building"
    texts.man_status["general_" .. building .. "_good_1"] = "What a joy, the " .. name .. " stands again!"
    texts.man_status["general_" .. building .. "_good_2"] = "I walk past the " .. name .. " every day."
    texts.man_status["general_" .. building .. "_bad_1"] = "If only the " .. name .. " stood again..."
    texts.man_status["general_" .. building .. "_bad_2"] = "We miss the " .. name .. " so much."
  end
end

-- The townspeople's walks: straight from where they stand to the target at an even pace, and the
-- fixed visits their quests make; finished on arrival.
FX = FX or {}
FX.m_man_walk = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 40, 40, 100, 40, 40 } },
}
FX.m_man_walk_slow = {
  stopflags = 2,
  pos = { 0, 0, 0, 0 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 20, 20, 100, 20, 20 } },
}
FX.m_man_visit = {
  stopflags = 2,
  pos = { 420, 470, 470, 430 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 40, 40, 100, 40, 40 } },
}
FX.m_man_visit_back = {
  stopflags = 2,
  pos = { 470, 430, 420, 470 },
  motion = { type = 1 },
  velocity = { type = 1, param = 1, data = { 0, 40, 40, 100, 40, 40 } },
}
-- A short fade out and back in while the townsperson stands.
FX.m_man_fade = {
  stopflags = 1, lifetime = 2000,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 1000, 120, 120, 2000, 255, 255 } },
}

-- The townspeople's figures (resource group "300", with the map): one sheet per look, rows walk,
-- stand and work of four frames facing right; the left-facing nodes flip the same frames. Every
-- figure stands on its feet: the hot spot is the middle of the bottom edge.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
COUNTER = COUNTER or {}

local white = { 255, 255, 255, 255 }
local function at(x, y, color)
  return { x = x, y = y, hscale = 1, vscale = 1, color = color or white }
end
local function texture(name)
  TEXTURES["m_man_" .. name] = { file = "images\\map\\people\\" .. name .. ".png", group = "300" }
end

COUNTER["m_man_walk"] = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 140 }
COUNTER["m_man_stand"] = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 450 }
COUNTER["m_man_work"] = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 200 }
COUNTER["m_man_still"] = { 0, 0, 0, 0, 0, -10000, 0, 1, false, 1000 }

local stems = { { "walk", 0 }, { "stand", 1 }, { "work", 2 } }
for _, look in ipairs({ "man_m_1", "man_m_2", "man_w_1", "man_w_2", "man_old_1", "sheep_m_1",
                        "horse_m_1", "horse_m_2" }) do
  texture(look)
  for _, stem in ipairs(stems) do
    for _, side in ipairs({ { "l", true }, { "r", false } }) do
      local name = "m_man_" .. look .. "_" .. stem[1] .. "_" .. side[1]
      IMAGES[name] = {
        tex = "m_man_" .. look, x = 0, y = stem[2] * 40, w = 32, h = 40, frames = 4,
        hot_spot = { 0.5, 1 }, hot_stop_relative = true, blend_mode = 2, h_flip = side[2],
      }
      NODES[name] = { type = 2, image = name, counter = "m_man_" .. stem[1], node_data = at(0, 0) }
    end
  end
end

-- What a figure is before its first walk or stand: drawn, but invisible.
IMAGES["m_man_empty"] = {
  tex = "m_man_tools", x = 0, y = 0, w = 1, h = 1, hot_spot = { 0, 0 }, blend_mode = 2,
}
NODES["empty_anim"] = {
  type = 2, image = "m_man_empty", counter = "m_man_still", node_data = at(0, 0, { 0, 255, 255, 255 }),
}

-- Ground shadows, centred under the feet.
for _, shadow in ipairs({ { "m_man_shadow", "shadow_man" }, { "m_sheep_shadow", "shadow_sheep" },
                          { "m_horse_shadow", "shadow_horse" } }) do
  texture(shadow[2])
  IMAGES[shadow[1]] = {
    tex = "m_man_" .. shadow[2], texture_bounded = true,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
  }
  NODES[shadow[1]] = { type = 1, image = shadow[1], node_data = at(0, 0) }
end

-- The builders' tool pile (qa_freenode), placed beside the figure.
texture("tools")
IMAGES["m_man_tools"] = {
  tex = "m_man_tools", texture_bounded = true,
  hot_spot = { 0.5, 1 }, hot_stop_relative = true, blend_mode = 2,
}
NODES["m_man_tools"] = { type = 1, image = "m_man_tools", node_data = at(14, 2) }

-- The speech window's holder: it follows its townsperson and is drawn above the city.
NODES["m_man_dtext_main"] = { type = 0, node_data = at(0, 0) }

-- The status icons over a townsperson's head (one sheet: five good, five bad, two for a missing
-- building), cross-faded at each change under their main node.
texture("icons")
local icon_names = {}
for n = 1, 5 do icon_names[#icon_names + 1] = "good_" .. n end
for n = 1, 5 do icon_names[#icon_names + 1] = "bad_" .. n end
for n = 1, 2 do icon_names[#icon_names + 1] = "build_bad_" .. n end
for i, name in ipairs(icon_names) do
  local node = "m_man_icon_" .. name
  IMAGES[node] = {
    tex = "m_man_icons", x = (i - 1) * 24, y = 0, w = 24, h = 24,
    hot_spot = { 0.5, 1 }, hot_stop_relative = true, blend_mode = 2,
  }
  NODES[node] = { type = 1, image = node, node_data = at(0, 0) }
end
NODES["m_man_icon_main"] = { type = 0, node_data = at(0, -42) }
FX["m_man_icon_app"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
}
FX["m_man_icon_dis"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0 } },
}

-- The speech windows (m_man_swin of qelt_game.lua lays them out): a rounded panel per size and
-- corner whose tail points at the speaker. The hot spot is the tail's tip, which the window puts
-- beside the figure (upper corners, tail on the side) or over its head (lower corners, tail
-- below). Sizes 1 to 3 hold 1, 3 and 5 lines under the title.
local swin_w = { 260, 300, 340 }
local swin_h = { 60, 104, 148 }
local swin_tail = 14
for n = 1, 3 do
  local w, h = swin_w[n], swin_h[n]
  local hot = {
    ul = { 0, 20 }, ur = { w + swin_tail, 20 }, dr = { w - 24, h + swin_tail }, dl = { 24, h + swin_tail },
  }
  for corner, at_tip in pairs(hot) do
    local name = "m_man_swin_s" .. n .. "_" .. corner
    TEXTURES[name] = { file = "images\\map\\people\\swin_s" .. n .. "_" .. corner .. ".png", group = "300" }
    IMAGES[name] = { tex = name, texture_bounded = true, hot_spot = at_tip, blend_mode = 2 }
    NODES[name] = { type = 1, image = name, node_data = at(0, 0) }
  end
  NODES["nt_m_man_swin_text_s" .. n] = {
    type = 4, font = "font_small_dark", text = "", h_al = 0, v_al = 0, max_width = w - 68,
    node_data = at(0, 0),
  }
end
NODES["nt_m_man_swin_title"] = {
  type = 4, font = "font_small_dark", text = "", h_al = 0, v_al = 0,
  node_data = at(0, 0, { 255, 150, 70, 20 }),
}
-- A window without a title shows this one: no text.
NODES["nt_empty"] = { type = 4, font = "font_small_dark", text = "", node_data = at(0, 0) }

-- The speakers' faces (m_man.lua's and m_edip.lua's face_node), good and bad, 40 x 40 in one
-- sheet, centred: "m_man_face_" .. face_node .. "_good_std" / "_bad_std".
texture("faces")
local faces = { "face_man_m_1", "face_man_m_2", "face_man_w_1", "face_man_w_2", "face_man_old_1",
                "face_animal", "face_edip" }
for i, face in ipairs(faces) do
  for k, mood in ipairs({ "good", "bad" }) do
    local name = "m_man_face_" .. face .. "_" .. mood .. "_std"
    IMAGES[name] = {
      tex = "m_man_faces", x = (i - 1) * 40, y = (k - 1) * 40, w = 40, h = 40,
      hot_spot = { 20, 20 }, blend_mode = 2,
    }
    NODES[name] = { type = 1, image = name, node_data = at(0, 0) }
  end
end

-- A new window fades in while the old one fades out; closing fades in an empty root at once.
FX["m_man_dtext_app"] = {
  stopflags = 1, lifetime = 250,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } },
}
FX["m_man_dtext_dis"] = {
  stopflags = 1, lifetime = 250,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } },
}
FX["m_man_dtext_app_fast"] = {
  stopflags = 1, lifetime = 50,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 50, 255, 255 } },
}
