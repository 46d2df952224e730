-- The level's timer panel (resource group "100"): the plaque with its tube on the right of the
-- field, the fill that sinks with the time, the rank medal, the score, gold and coin counters, the
-- pop-ups of what a level pays and the pictures that fly to the counters. Positions are local to
-- the panel's main node, which slides in to g_interface.timer_pos_show; the panel's pictures are
-- placed by their top-left corners, the flying ones by their centres.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}

local white = { 255, 255, 255, 255 }

local function picture(name, file, centred)
  TEXTURES[name] = { file = "images\\hud\\timer_" .. file .. ".png", group = "100" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = centred and { 0.5, 0.5 } or { 0, 0 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end

local function image_node(name, image, x, y, extra)
  NODES[name] = {
    type = 1,
    image = image,
    node_data = { x = x or 0, y = y or 0, hscale = 1, vscale = 1, color = white },
  }
  for k, v in pairs(extra or {}) do
    NODES[name][k] = v
  end
end

local function bare(name, x, y)
  NODES[name] = { type = 0, node_data = { x = x or 0, y = y or 0, hscale = 1, vscale = 1, color = white } }
end

local function text(name, font, x, y, words, colour, extra)
  NODES[name] = {
    type = 4,
    font = font,
    h_al = 1,
    v_al = 1,
    text = words,
    vivid_letters = true,
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = colour or white },
  }
  for k, v in pairs(extra or {}) do
    NODES[name][k] = v
  end
end

-- The panel.
for _, p in ipairs({
  { "back" }, { "back_notime" }, { "shutter" }, { "shutter_notime" }, { "tube" }, { "fill" },
  { "fill_notime" }, { "fill_warning" }, { "glass_1" }, { "glass_2" }, { "fill_up" },
  { "fill_up2" }, { "bubble", true }, { "rank_1" }, { "rank_2" }, { "rank_3" }, { "rank_empty" },
  { "rank_notime" }, { "cover_classic" }, { "cover_puzzle" }, { "cover_crash" },
  { "cover_coins" }, { "phoenix", true }, { "laurel", true }, { "time_add", true },
  { "warning_light" },
}) do
  picture("g_int_timer_" .. p[1], p[1], p[2])
end

bare("g_int_timer_main")
image_node("g_int_timer_back", "g_int_timer_back")
image_node("g_int_timer_back_notime", "g_int_timer_back_notime")
bare("g_int_timer_back_notime2")
image_node("g_int_timer_glass_1", "g_int_timer_glass_1", 38, 58)
image_node("g_int_timer_glass_2", "g_int_timer_glass_2", 38, 58)
for _, rank in ipairs({ "master", "expert" }) do
  for i = 1, 2 do
    bare("g_int_timer_separator_" .. rank .. "_" .. i .. "_m")
  end
end
image_node("g_int_timer_fill_back", "g_int_timer_tube", 38, 58)
image_node("g_int_timer_fill_active", "g_int_timer_fill", 40, 60)
image_node("g_int_timer_fill_active_notime", "g_int_timer_fill_notime", 40, 60)
image_node("g_int_timer_fill_warning", "g_int_timer_fill_warning", 40, 60)
image_node("g_int_timer_fill_warning_notime", "g_int_timer_fill_warning", 40, 60)
image_node("g_int_timer_fill_zaslonka", "g_int_timer_shutter", 0, 362)
image_node("g_int_timer_fill_zaslonka_notime", "g_int_timer_shutter_notime", 0, 362)
image_node("g_int_timer_fill_up", "g_int_timer_fill_up", 40, 56)
image_node("g_int_timer_fill_up2", "g_int_timer_fill_up2", 56, 58)
for r = 1, 3 do
  image_node("g_int_timer_rank_" .. r, "g_int_timer_rank_" .. r, 46, 4)
end
image_node("g_int_timer_rank_empty", "g_int_timer_rank_empty", 46, 4)
image_node("g_int_timer_rank_notime", "g_int_timer_rank_notime", 46, 4)
for i = 1, 20 do
  image_node("g_int_timer_bubble_" .. i, "g_int_timer_bubble")
end
image_node("g_int_timer_warning_light", "g_int_timer_warning_light", 20, 40)
image_node("g_int_classic_cover", "g_int_timer_cover_classic", 0, 410)
image_node("g_int_puzzle_cover", "g_int_timer_cover_puzzle", 0, 410)
image_node("g_int_crash_cover", "g_int_timer_cover_crash", 0, 410)
image_node("g_int_coins_cover", "g_int_timer_cover_coins", 0, 410)
-- The failure's caption is the level's own (g_field.lua); its two halves are kept for the
-- level-failed window.
bare("g_int_timer_failed_1")
bare("g_int_timer_failed_2")
-- A time gain: the holder at the tube's top and the flash it shows for a moment.
bare("g_int_timer_time_add", 60, 60)
image_node("g_int_timer_time_add2", "g_int_timer_time_add")

-- A tree is drawn child by child, each child's own children after all of them, then by z: the
-- fill, a child of its holder, would come last, over the glass, the bubbles, the warning's red
-- fill and the counters. The plaque, the inside of the tube and the warning's glow go first, the
-- fill next, and the rest of the panel in its order above them.
for _, name in ipairs({ "g_int_timer_back", "g_int_timer_back_notime", "g_int_timer_fill_back",
                        "g_int_timer_warning_light" }) do
  NODES[name].node_data.z = -0.2
end
NODES["g_int_timer_fill_active"].node_data.z = -0.1
NODES["g_int_timer_fill_active_notime"].node_data.z = -0.1

text("nt_g_int_score", "font_small_light", 76, 446, "0")
text("nt_g_int_gold", "font_small_light", 76, 502, "0")
text("nt_g_int_coins", "font_small_light", 76, 470, "0")
text("nt_g_int_timer_rank_puzzle", "font_large_light", 70, 28, "0")
-- The time gain's caption rises over the tube (screen place: the pool draws it as it stands).
text("nt_g_int_time_add", "font_small_light", 940, 120, "", { 255, 170, 230, 255 })
text("nt_g_dbg_timer", "font_small_light", 950, 20, "00:00")
-- The pop-ups' templates: the awards set their text and fly clones of them.
text("nt_g_int_score_gamefield", "font_small_light", 0, 0, "", { 255, 255, 244, 200 })
text("nt_g_int_task_prize", "font_small_light", 0, 0, "", { 255, 246, 220, 138 })
text("nt_g_int_score_bonustime", "font_small_light", 0, 0, "", { 255, 255, 244, 220 })
text("nt_g_int_combo", "font_large_light", 0, 0, "", { 255, 246, 220, 138 })
text("nt_g_int_timer_warning_notify", "font_large_light", 512, 330, "Hurry, time runs out!",
  { 255, 255, 140, 110 }, { fx = "g_int_timer_warning_notify" })

-- The particles come from the engine's templates: steam over the sinking fill, sparkles of bubbles
-- in it, a burst where a bubble reaches the top.
for node, ps in pairs({
  g_timer_steam = "smoke", g_timer_bubble = "sparkle", g_timer_bubble2 = "sparkle",
  g_int_timer_bubble_explode = "burst",
}) do
  NODES[node] = {
    type = 3, ps_file = ps, node_data = { x = 60, y = 60, hscale = 1, vscale = 1, color = white },
  }
end

-- The pictures that fly to the counters, each carried by the effect its award starts.
image_node("g_int_gold_add_tile", "g_field_coin")
image_node("g_int_gold_add_coin2", "g_field_coin")
image_node("g_int_gold_add_coin3", "g_field_coin")
image_node("g_int_gold_add_bunch", "g_field_coin_bundle")
image_node("g_int_gold_add_phoenix", "g_int_timer_phoenix")
image_node("g_laureal_fly", "g_int_timer_laurel")
image_node("g_int_time_add_other", "g_field_time")
for n = 0, 9 do
  image_node("g_int_gold_add_gem_0" .. n, "g_field_gem_" .. n)
end
image_node("sunduk_prize_effect1", "g_field_glow", 0, 0, { fx = "g_int_chest_prize_glow" })
bare("g_int_puzzle_turn")

-- The panel's effects.
local function slide(ms)
  return {
    stopflags = 2,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, ms, ms, 100, 120, 120 } },
  }
end
FX["g_int_timer_show"] = slide(700)
FX["g_int_timer_hide"] = slide(700)
FX["g_int_rank_change_text_app"] = {
  stopflags = 1, lifetime = 400,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1.6, 1.6, 400, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 1.6, 1.6, 400, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } },
}
-- The warning's pulse, read for the red fill and glow; it repeats while the warning lasts.
FX["g_int_timer_warning"] = {
  stopflags = 1, lifetime = 800, restarts = -1,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 60, 60, 400, 230, 230, 800, 60, 60 } },
}
FX["g_int_timer_warning_notify"] = {
  stopflags = 1, lifetime = 2200,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 1800, 255, 255, 2200, 0, 0 } },
}
for n, speed in ipairs({ 45, 60, 75 }) do
  FX["g_timer_bubble_" .. n] = {
    stopflags = 2,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, speed, speed } },
  }
end
-- Pop-ups rise from where the award happened and fade.
local function rise(lifetime, speed, grow)
  return {
    stopflags = 1, lifetime = lifetime,
    pos = { 0, 0, 0, 0 },
    motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } },
    velocity = { type = 1, param = 0, data = { 0, speed, speed, lifetime, speed * 0.3, speed * 0.3 } },
    hscale = { type = 1, param = 0, data = { 0, grow, grow, lifetime * 0.3, 1, 1 } },
    vscale = { type = 1, param = 0, data = { 0, grow, grow, lifetime * 0.3, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, lifetime * 0.6, 255, 255, lifetime, 0, 0 } },
  }
end
FX["g_int_score_add_gamefield"] = rise(900, 60, 1.3)
FX["g_int_score_add_box"] = rise(1400, 45, 1.5)
FX["g_int_score_add_task"] = rise(1400, 45, 1.5)
FX["g_int_score_add_monolith"] = rise(1400, 45, 1.5)
FX["g_int_add_combo"] = rise(1200, 40, 1.8)
FX["nt_g_int_time_add"] = rise(1200, 40, 1.4)
FX["g_int_chest_prize_glow"] = {
  stopflags = 1, lifetime = 600,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 600, 2, 2 } },
  vscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 600, 2, 2 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 0, 0 } },
}
-- Flights: straight to the counter, speeding up; the panel scales their clock by their length.
local function fly(start, finish)
  return {
    stopflags = 2,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, start, start, 100, finish, finish } },
  }
end
FX["g_int_gold_add_tile"] = fly(300, 1100)
FX["g_int_gold_add_gf"] = fly(300, 1100)
FX["g_int_gold_add_phoenix_gf"] = fly(250, 900)
FX["g_int_add_time_gf"] = fly(300, 1100)
FX["g_int_gold_add_gem_gf_1"] = fly(350, 1200)
-- A gem's first stage: a short hop up where it was found, before it flies.
FX["g_int_gold_add_gem_gf_start"] = {
  stopflags = 1, lifetime = 350,
  pos = { 0, 0, 0, 0 },
  motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } },
  velocity = { type = 1, param = 0, data = { 0, 80, 80, 350, 0, 0 } },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 1.3, 1.3, 350, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 1.3, 1.3, 350, 1, 1 } },
}
-- A counter and the gold icon swell when something lands on them.
local pulse = {
  stopflags = 1, lifetime = 250,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1.35, 1.35, 250, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 1.35, 1.35, 250, 1, 1 } },
}
FX["g_int_text_gold_add"] = pulse
FX["g_int_icon_gold_add"] = pulse
FX["g_int_timer_time_add_time"] = {
  stopflags = 1, lifetime = 700,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 700, 1.6, 1.6 } },
  vscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 700, 1.6, 1.6 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 700, 0, 0 } },
}
FX["g_int_crash_part_app"] = {
  stopflags = 1, lifetime = 400,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255 } },
}

-- The pop-ups' captions; %1% is the amount.
g_int_common = g_int_common or {}
g_int_common.texts = g_int_common.texts or {}
local texts = g_int_common.texts
texts.score_famefield = "+%1%"
texts.score_task = "+%1% points"
texts.score_box = "+%1% points"
texts.score_monolith = "+%1% points"
texts.score_bonustime = "+%1% for time"
texts.coins_task = "+%1% coins"
texts.coins_box = "+%1% coins"
texts.coins_monolith = "+%1% coins"
texts.gold_task = "+%1% gold"
texts.gold_box = "+%1% gold"
texts.gold_monolith = "+%1% gold"
texts.man_task = "+%1% from the townsfolk"
texts.time_task = "+%1% s"
texts.time_box = "+%1% s"
texts.time_monolith = "+%1% s"
texts.combo = "Combo x%1%!"
texts.time_add = "+%1% s"
