-- The level's tasks panel: a slot per task on the left of the field (resource group "100", loaded
-- with the level). A closed slot shows the plaque's right part at the screen's edge: the task's
-- text, wrapped to two lines, over its bar and the badge by the field; an opened one slides right
-- by the prize's part (95 px) to show the prize too. The text stays within the part a closed slot
-- shows, and the prize wholly behind the edge until the slot opens. Keep the places in step with
-- the plaque (tools/artgen/assets_tasks.cpp), g_interface's pos_task_slot_* and the hit areas
-- g_int.task_slot_* and task_full_* of config/intersects.lua. Node places are relative to the
-- slot's centre.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
texts = texts or {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 59, 36, 18 }

local function at(x, y)
  return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end

local function picture(name, file, hot_x)
  TEXTURES[name] = { file = "images\\hud\\tasks\\" .. file .. ".png", group = "100" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = { hot_x or 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end

local function image_node(name, image, x, y, fx)
  NODES[name] = { type = 1, image = image, fx = fx, node_data = at(x or 0, y or 0) }
end

picture("g_int_task_slot", "slot")
picture("g_int_task_slot_cover", "slot_cover")
picture("g_int_task_slot_completed", "slot_completed")
picture("g_int_task_tick", "tick")
-- The bar is cut from its left end, so its hot spot sits there.
picture("g_int_task_progress", "progress", 0)

image_node("g_int_task_main", "g_int_task_slot")
image_node("g_int_task_cover", "g_int_task_slot_cover")
image_node("g_int_task_back_completed", "g_int_task_slot_completed")
-- The tick lies on the badge.
image_node("g_int_task_icon_completed", "g_int_task_tick", 93, 20, "g_int_task_tick_app")
image_node("g_int_task_progress", "g_int_task_progress", -19, 20)

-- The badges, at the slot's right end under the text, by the field.
for _, kind in ipairs({ "score", "gold", "coin", "phoenix", "tile", "gem" }) do
  picture("g_int_task_badge_" .. kind, "icon_" .. kind)
  image_node("g_int_task_icon_" .. kind, "g_int_task_badge_" .. kind, 93, 20)
end
-- Monoliths, chests, stones, bombs and combos have no picture of their own yet: they borrow one.
for kind, badge in pairs({ monolith = "tile", chest = "gold", stone = "tile", bomb = "score",
                           combo = "score", crash = "gem", star = "score" }) do
  image_node("g_int_task_icon_" .. kind, "g_int_task_badge_" .. badge, 93, 20)
end
for i = 1, 8 do
  picture("g_int_task_badge_chip_" .. i, "icon_chip_" .. i)
  image_node("g_int_task_icon_chip_" .. i, "g_int_task_badge_chip_" .. i, 93, 20)
  picture("g_int_task_badge_hero_" .. i, "icon_hero_" .. i)
  image_node("g_int_task_icon_hero_" .. i, "g_int_task_badge_hero_" .. i, 93, 20)
end

-- The prize, in the plaque's left part above its number.
for _, kind in ipairs({ "score", "gold", "phoenix", "time", "coin", "man" }) do
  picture("g_int_task_prize_" .. kind, "prize_" .. kind)
  image_node("g_int_task_prize_icon_" .. kind, "g_int_task_prize_" .. kind, -73, -17)
end

local function text_node(name, font, h_al, x, y, words, colour, max_width)
  NODES[name] = {
    type = 4, font = font, h_al = h_al, v_al = 1, max_width = max_width, text = words or "",
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = colour or white },
  }
end
-- The text from 6 px off the screen's edge to 9 px short of the closed slot's end.
text_node("nt_g_int_task_desc", "font_small_dark", 0, -19, -22, "", ink, 130)
text_node("nt_g_int_task_prize_num", "font_small_dark", 1, -73, 17, "", ink)
text_node("nt_notext", "font_small_dark", 0, 0, 0, "")

-- A reached task: a ring on the badge in the panel, and a burst over it in the level's effects.
NODES["g_int_task_complete_effect"] = {
  type = 1, image = "g_field_ring", fx = "g_int_task_complete_ring", node_data = at(93, 20),
}
NODES["g_task_complete_effect"] = {
  type = 1, image = "g_field_glow", fx = "g_task_complete_burst", node_data = at(0, 0),
}

-- Slides: fast out of the edge, settling at the place.
local function slide_fx(first, last)
  return {
    stopflags = 2,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, first, first, 100, last, last } },
  }
end
FX["g_int_task_show"] = slide_fx(900, 160)
FX["g_int_task_hide"] = slide_fx(200, 900)
FX["g_int_task_open"] = slide_fx(700, 160)

local function fade(from, to, ms)
  return {
    stopflags = 1, lifetime = ms,
    pos = { 0, 0, 0, 0 },
    color_a = { type = 1, param = 0, data = { 0, from, from, ms, to, to } },
  }
end
-- Invisible until something shows it; the hover rim in and out.
FX["noalpha"] = fade(0, 0, 1)
FX["g_int_task_cover"] = fade(0, 255, 150)
FX["g_int_task_uncover"] = fade(255, 0, 200)
FX["g_int_task_back_completed_app"] = fade(0, 255, 400)
FX["g_int_task_tick_app"] = {
  stopflags = 1, lifetime = 400,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 2, 2, 250, 0.9, 0.9, 400, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 2, 2, 250, 0.9, 0.9, 400, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } },
}
FX["g_int_task_complete_ring"] = {
  stopflags = 1, lifetime = 700,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 700, 1.6, 1.6 } },
  vscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 700, 1.6, 1.6 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 700, 0, 0 } },
}
FX["g_task_complete_burst"] = {
  stopflags = 1, lifetime = 600,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 600, 2.2, 2.2 } },
  vscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 600, 2.2, 2.2 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 0, 0 } },
}

-- The slot's texts: "_all_" when the level gives no number (every one on the field), "_num_"
-- with the number as %1%. A hero's text has three plural forms (texts_format).
local chips = { "red", "blue", "green", "yellow", "purple", "orange", "cyan", "white" }
local heroes = { "Zeus", "Perseus", "Apollo", "Poseidon", "Heracles", "Boreas", "Artemis",
                 "Athena" }
local desc = {
  task_tile_all_desc2 = "Clear every tile",
  task_tile_num_desc2 = "Clear %1% tiles",
  task_gem_all_desc2 = "Bring down every gem",
  task_gem_num_desc2 = "Bring down %1% gems",
  task_crash_all_desc2 = "Collect every part",
  task_star_all_desc2 = "Collect every star",
  task_monolith_all_desc2 = "Break every monolith",
  task_monolith_num_desc2 = "Break %1% monoliths",
  task_chest_all_desc2 = "Bring down every chest",
  task_chest_num_desc2 = "Bring down %1% chests",
  task_phoenix_all_desc2 = "Free every phoenix",
  task_phoenix_num_desc2 = "Free %1% phoenixes",
  task_coin_num_desc2 = "Collect %1% coins",
  task_stone_all_desc2 = "Bring down every stone",
  task_stone_num_desc2 = "Bring down %1% stones",
  task_bomb_all_desc2 = "Explode every bomb",
  task_bomb_num_desc2 = "Explode %1% bombs",
  task_combo_all_desc2 = "Make every combo",
  task_combo_num_desc2 = "Make %1% combos",
  task_score_num_desc2 = "Score %1% points",
  task_gold_num_desc2 = "Earn %1% gold",
  task_prize_score_num = "+%1%",
  task_prize_gold_num = "+%1%",
  task_prize_time_num = "+%1% s",
  task_prize_coin_num_1 = "%1% coin",
  task_prize_coin_num_2 = "%1% coins",
  task_prize_man_num_1 = "%1% citizen",
  task_prize_man_num_2 = "%1% citizens",
  task_prize_man_num_3 = "%1% citizens",
}
for i, colour in ipairs(chips) do
  desc["task_chip_" .. i .. "_num_desc2"] = "Remove %1% " .. colour .. " chips"
end
for i, hero in ipairs(heroes) do
  desc["task_hero_" .. i .. "_num_desc2_1"] = "Call " .. hero .. " once"
  desc["task_hero_" .. i .. "_num_desc2_2"] = "Call " .. hero .. " %1% times"
  desc["task_hero_" .. i .. "_num_desc2_3"] = "Call " .. hero .. " %1% times"
end
texts.g_int_task_desc = desc

-- The slots' hover hints (covernode.lua's set g_task), in the hint window of engine/hints.lua.
local function hint_text(word, line)
  NODES["nt_hint_g_task_" .. word] = {
    type = 4, font = "font_small_dark", h_al = 1, v_al = 1, max_width = 288, text = line,
    vivid_letters = true,
    node_data = { x = 160, y = 32, hscale = 1, vscale = 1, color = white },
  }
end
hint_text("tile", "Chains over stone tiles wear them away")
hint_text("gem", "Bring the gems down to the bottom of the field")
hint_text("crash", "Bring the parts down to the bottom of the field")
hint_text("star", "Bring the stars down to the bottom of the field")
hint_text("monolith", "Chains beside a monolith break it")
hint_text("chest", "Bring the chests down to the bottom of the field")
hint_text("phoenix", "Chains through a phoenix feather free it")
hint_text("coin", "Chains through coins collect them")
hint_text("stone", "Bring the stones down to the bottom of the field")
hint_text("bomb", "Chains through a bomb explode it")
hint_text("combo", "Several chains in quick turns make a combo")
hint_text("score", "Every chain scores: longer chains score more")
hint_text("gold", "Gold comes from gems, chests and long chains")
for i, colour in ipairs(chips) do
  hint_text("chip_" .. i, "Chains of " .. colour .. " chips count here")
end
for i, hero in ipairs(heroes) do
  hint_text("hero_" .. string.lower(hero), "Charge " .. hero .. " with chips and call the power")
end
