-- The quests of the townspeople: each a list of actions played in order, with blocks that repeat
-- ({from, to, min, max}: played 1 + RandomBelow(min, max) times), the texts it says (dtext, in
-- texts.man_status) and the building state it needs to be picked (term).

local walk = { { 380, 420, 760, 600 } }

q_free = {
  actions = { { type = "qa_nodraw", ttime = { 2000, 4000 } } },
  term = { "", false },
}

q_stable_click = {
  actions = {
    { type = "qa_stayanim_time", node = "work", ttime = { 1500, 2000 }, dirx = -1 },
    { type = "qa_pause", ttime = { 300, 600 } },
  },
  term = { "build_stable", true },
}

q_stroll = {
  actions = {
    { type = "qa_rndrect", dest_rect = walk, fx = "m_man_walk", node = "walk" },
    { type = "qa_stayanim_time", node = "stand", ttime = { 1000, 3000 }, dirx = -1 },
    { type = "qa_goto", dest_rect = { 420, 440, 700, 580 }, fx = "m_man_walk", node = "walk" },
  },
  repeats = { { 1, 2, 1, 3 } },
  term = { "", false },
}

q_rest = {
  actions = {
    { type = "qa_pause", ttime = { 1000, 2500 } },
    { type = "qa_stayfx_time", node = "stand", dest_rect = { 0, 0, 0, 0 }, fx = "m_man_fade",
      ttime = { 1500, 2500 }, dirx = 512 },
  },
  term = { "", false },
}

q_chat = {
  dtext = "chat",
  stextall = "status_chat",
  actions = {
    { type = "qa_goto", dest_rect = { 500, 460, 560, 500 }, fx = "m_man_walk", node = "walk" },
    { type = "qa_dtext", node = "stand" },
    { type = "qa_dtext", node = "stand" },
  },
  term = { "", false },
}

-- The same chat about the new houses, only once the first of them stands.
q_chat_houses = {
  dtext = "chat_houses",
  stextall = "status_chat",
  actions = {
    { type = "qa_goto", dest_rect = { 500, 460, 560, 500 }, fx = "m_man_walk", node = "walk" },
    { type = "qa_dtext", node = "stand" },
    { type = "qa_dtext", node = "stand" },
  },
  term = { "build_house1", true },
}

q_visit = {
  actions = {
    { type = "qa_move", fx = "m_man_visit", node = "walk" },
    { type = "qa_nodraw", ttime = { 3000, 6000 } },
    { type = "qa_move", fx = "m_man_visit_back", node = "walk" },
  },
  term = { "build_house1", true },
}

q_graze = {
  actions = {
    { type = "qa_rndrect", dest_rect = { { 300, 520, 440, 580 }, { 640, 520, 760, 580 } },
      fx = "m_man_walk_slow", node = "walk" },
    { type = "qa_stayanim_time", node = "work", ttime = { 2000, 5000 }, dirx = -1 },
  },
  repeats = { { 2, 2, 0, 2 } },
  term = { "", false },
}

q_build_wait = {
  actions = {
    { type = "qa_freenode", freenode = { "m_man_tools", 1, false } },
    { type = "qa_stayanim_time", node = "work", ttime = { 3000, 6000 }, dirx = -1 },
  },
  icon = { "icon_bad_rnd", 0, 50, 1 },
  term = { "build_house1", false },
}

q_greet = {
  dtext = "greet",
  actions = { { type = "qa_dtext", node = "stand", status_text = { "status_greet", 0 } } },
  term = { "", false },
}

-- The guide Edip's quests (his figure's stems: walk, stand, talk). He lives about his house at the
-- bottom left, on the green above it (the area of m_edip.lua's defaults, where his window stays
-- clear of the HUD's buy strip); his door is in the middle of the house's
-- bottom edge. His texts are keys of texts.man_edip; a quest that says lines brought by his
-- choice speaks them in its qa_dtext.
local edip_walk = { { 130, 545, 290, 580 } }
local edip_door = { 210, 718, 218, 722 }
local function walk()
  return { type = "qa_rndrect", dest_rect = edip_walk, fx = "m_edip_walk", node = "walk" }
end
local function near()
  return { type = "qa_minrect", fx = "m_edip_walk", node = "walk" }
end
local function stand(min, max)
  return { type = "qa_stayanim_time", node = "stand", ttime = { min, max }, dirx = -1 }
end
local function talk() return { type = "qa_dtext", node = "talk" } end
local function home(min, max, zzz)
  return { type = "qa_home", ttime = { min, max }, is_zzz = zzz }
end
local function to_door()
  return { type = "qa_goto", dest_rect = edip_door, fx = "m_edip_walk", node = "walk" }
end
local function quest(actions, dtext, repeats)
  return { actions = actions, dtext = dtext, repeats = repeats, term = { "", false } }
end

-- The quests the program names.
qe_temp = quest({ near(), stand(1500, 3000), walk(), stand(1000, 2500) })
qe_pause500 = quest({ { type = "qa_pause", ttime = { 500, 501 } } })
qe_welcome = quest({ near(), talk() }, "mon_welcome")
qe_click_olive_monolog_fast = quest({ talk() }, "mon_olive")
qe_click_olive_watering_fast = quest({ stand(800, 1200), talk() }, "mon_olive_water")
qe_click_fromhome_fast = quest({ { type = "qa_pause", ttime = { 200, 201 } }, talk(), walk() },
  "mon_fromhome")
qe_click_tohome_rest_fast = quest({ talk(), to_door(), home(8000, 12000, false) }, "mon_tohome")
qe_instantdtext = quest({ talk() })
qe_click_parfenon_u_1 = quest({ talk() }, "mon_parfenon_u")
qe_click_parfenon_b_1 = quest({ talk() }, "mon_parfenon_b")
qe_firstbuild = quest({ near(), talk(), talk() }, "mon_firstbuild")

-- His lists (m_edip.lua).
qe_walk = quest({ walk(), stand(1000, 3000) }, nil, { { 1, 2, 1, 3 } })
qe_stand = quest({ stand(2000, 5000) })
qe_home_rest = quest({ to_door(), home(6000, 10000, false) })
qe_menu_talk = quest({ stand(500, 1000), talk() })
qe_idle_sleep = quest({ talk(), to_door(), home(20000, 30000, true) })
qe_click_talk = quest({ talk() })
qe_click_talk_turn = quest({ stand(200, 400), talk() })
qe_monolog_walk = quest({ walk(), talk() })
qe_monolog_stand = quest({ stand(500, 1500), talk() })
qe_build_talk = quest({ walk(), talk() })
qe_point_talk = quest({ near(), talk() })
qe_treasure_first = quest({ talk() })
qe_bvariant = quest({ talk() }, "mon_bvariant")
q_edip_restore = quest({ near(), stand(1500, 2500), talk() }, "mon_restore")
