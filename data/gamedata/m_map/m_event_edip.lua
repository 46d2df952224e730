-- The guide's behaviour sets, one global table per save point name (the story applies the set its
-- save point names, its own name unless events.edip says otherwise): the behaviour weights (ver),
-- the active lists (tables of m_edip.lua), the text lists of his monologs, menu, idle and click
-- speeches (empty: his defaults) and the one-shot priority quests (point) in running order.

local function set(weights, active, point)
  return {
    ver = { weights },
    active = active,
    monolog = "edip_texts_monolog",
    menu = "edip_texts_menu",
    idle = "edip_texts_idle",
    click = "edip_texts_click",
    point = point or {},
  }
end

-- The tutorial: he walks and talks, but says nothing of buildings yet. The first save point is a
-- brand-new player's, who has won no level: behind the main menu he welcomes, never welcomes back.
local tutorial_weights = { active = 40, monolog = 30, build = 0, idle = 20 }
local tutorial = set(tutorial_weights, { "edip_active_tutorial" })
ch_01_level_01 = set(tutorial_weights, { "edip_active_tutorial" })
ch_01_level_01.menu = "edip_texts_menu_newcomer"
ch_01_level_01_2 = tutorial
build_house1 = tutorial
build_house1_2 = tutorial

local function chapter()
  return set({ active = 50, monolog = 20, build = 20, idle = 30 }, { "edip_active_walk" })
end

default = chapter()

for c = 1, 8 do
  local ch = string.format("ch_%02d_", c)
  for l = 2, 8 do
    _G[ch .. string.format("level_%02d", l)] = chapter()
  end
  for _, tail in ipairs({ "reserve_01", "reserve", "final", "finish" }) do
    _G[ch .. tail] = chapter()
  end
  -- After the chapter's first level he has news to tell: a quest of his point list, then his
  -- word on the level.
  _G[ch .. "level_02"].point = {
    { "", "mon_point_chapter" },
    { "qe_point_talk", "mon_point_level" },
  }
end

for n = 1, 8 do
  _G["minigame_p_crash_" .. n] = chapter()
end
for n = 1, 7 do
  _G["olive_upgrade_" .. n] = chapter()
end
game_final = chapter()
