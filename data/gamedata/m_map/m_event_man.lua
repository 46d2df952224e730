-- The townspeople's commands for the story's events: one global list per events.man name (by
-- default the save point's own name), and "default" for a save point without a list of its own.
-- Weights: 100 the default quest, 101..198 a quest run once and before all others.
default = {}

ch_01_level_03 = {
  { mode = "start_normal", name = { "man_elder_1" }, quest = "q_greet", ver = 101, is_restart = true },
}

ch_01_level_05 = {
  { mode = "start_all", quest = "q_chat", ver = 30 },
}

ch_01_level_07 = {
  { mode = "start_except", name = { "sheep_m_1", "horse_m_1", "horse_m_2" }, quest = "q_chat",
    ver = 102, is_restart = true },
}

build_house1 = {
  { mode = "stop_normal", name = { "man_builder_1", "man_builder_2" } },
  { mode = "set_live_yes", name = { "man_child_1" } },
}

ch_02_level_03 = {
  { mode = "stop_except", name = { "man_elder_1" } },
}

ch_03_level_04 = {
  { mode = "stop_all" },
  { mode = "set_live_no", name = { "man_shepherd_1" } },
}

ch_03_level_06 = {
  { mode = "set_live_yes", name = { "man_shepherd_1" } },
}
