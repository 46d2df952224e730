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
