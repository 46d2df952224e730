-- The townspeople of the city map: different_man lists them in record order, and each has a
-- table of its own: its name index in texts.man_names, its look, the building that must stand
-- (true) or not (false) for it to be on the map, where it appears and its quests.

different_man = {
  "man_fisher_1",
  "man_fisher_2",
  "man_potter_1",
  "man_baker_1",
  "man_baker_2",
  "man_builder_1",
  "man_builder_2",
  "man_elder_1",
  "man_elder_2",
  "man_healer_1",
  "man_singer_1",
  "man_runner_1",
  "man_gardener_1",
  "man_guard_1",
  "man_trader_1",
  "man_trader_2",
  "man_child_1",
  "man_child_2",
  "man_priest_1",
  "man_miller_1",
  "man_shepherd_1",
  "sheep_m_1",
  "horse_m_1",
  "horse_m_2",
}

man_fisher_1 = {
  name = 1, type = "man_m_1", stype = "fisher", face_node = "face_man_m_1", snd_click = "man_click_man_m_1",
  no_sicon = 0, start_rect = { 380, 420, 520, 480 }, active_term = { "build_port", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_fisher_2 = {
  name = 2, type = "man_m_2", stype = "fisher", face_node = "face_man_m_2", snd_click = "man_click_man_m_2",
  no_sicon = 0, start_rect = { 560, 430, 680, 500 }, active_term = { "", false },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_potter_1 = {
  name = 3, type = "man_m_1", stype = "potter", face_node = "face_man_m_1", snd_click = "man_click_man_m_1",
  no_sicon = 0, start_rect = { 300, 520, 440, 580 }, active_term = { "build_pottery", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_baker_1 = {
  name = 4, type = "man_w_1", stype = "baker", face_node = "face_man_w_1", snd_click = "man_click_man_w_1",
  no_sicon = 0, start_rect = { 480, 540, 620, 600 }, active_term = { "", false },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_baker_2 = {
  name = 5, type = "man_w_2", stype = "baker", face_node = "face_man_w_2", snd_click = "man_click_man_w_2",
  no_sicon = 0, start_rect = { 640, 520, 760, 580 }, active_term = { "build_mill", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_builder_1 = {
  name = 6, type = "man_m_2", stype = "builder", face_node = "face_man_m_2", snd_click = "man_click_man_m_2",
  no_sicon = 0, start_rect = { 380, 420, 520, 480 }, active_term = { "build_house1", false },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 }, { "q_build_wait", 100 } },
}
man_builder_2 = {
  name = 7, type = "man_m_1", stype = "builder", face_node = "face_man_m_1", snd_click = "man_click_man_m_1",
  no_sicon = 0, start_rect = { 560, 430, 680, 500 }, active_term = { "build_house1", false },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_elder_1 = {
  name = 8, type = "man_old_1", stype = "elder", face_node = "face_man_old_1", snd_click = "man_click_man_old_1",
  no_sicon = 0, start_rect = { 300, 520, 440, 580 }, active_term = { "", false },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 }, { "q_greet", 101 } },
}
man_elder_2 = {
  name = 9, type = "man_old_1", stype = "elder", face_node = "face_man_old_1", snd_click = "man_click_man_old_1",
  no_sicon = 0, start_rect = { 480, 540, 620, 600 }, active_term = { "build_academy", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_healer_1 = {
  name = 10, type = "man_w_1", stype = "healer", face_node = "face_man_w_1", snd_click = "man_click_man_w_1",
  no_sicon = 0, start_rect = { 640, 520, 760, 580 }, active_term = { "build_hospital", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_singer_1 = {
  name = 11, type = "man_w_2", stype = "singer", face_node = "face_man_w_2", snd_click = "man_click_man_w_2",
  no_sicon = 0, start_rect = { 380, 420, 520, 480 }, active_term = { "build_theatre", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_runner_1 = {
  name = 12, type = "man_m_2", stype = "runner", face_node = "face_man_m_2", snd_click = "man_click_man_m_2",
  no_sicon = 0, start_rect = { 560, 430, 680, 500 }, active_term = { "build_stadium", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_gardener_1 = {
  name = 13, type = "man_w_1", stype = "gardener", face_node = "face_man_w_1", snd_click = "man_click_man_w_1",
  no_sicon = 0, start_rect = { 300, 520, 440, 580 }, active_term = { "build_garden", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_guard_1 = {
  name = 14, type = "man_m_1", stype = "guard", face_node = "face_man_m_1", snd_click = "man_click_man_m_1",
  no_sicon = 0, start_rect = { 480, 540, 620, 600 }, active_term = { "build_tower", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_trader_1 = {
  name = 15, type = "man_m_2", stype = "trader", face_node = "face_man_m_2", snd_click = "man_click_man_m_2",
  no_sicon = 0, start_rect = { 640, 520, 760, 580 }, active_term = { "", false },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_trader_2 = {
  name = 16, type = "man_w_2", stype = "trader", face_node = "face_man_w_2", snd_click = "man_click_man_w_2",
  no_sicon = 0, start_rect = { 380, 420, 520, 480 }, active_term = { "build_forum", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_child_1 = {
  name = 17, type = "man_w_1", stype = "child", face_node = "face_man_w_1", snd_click = "man_click_man_w_1",
  no_sicon = 0, start_rect = { 560, 430, 680, 500 }, active_term = { "build_house1", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_child_2 = {
  name = 18, type = "man_m_1", stype = "child", face_node = "face_man_m_1", snd_click = "man_click_man_m_1",
  no_sicon = 0, start_rect = { 300, 520, 440, 580 }, active_term = { "build_house2", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_priest_1 = {
  name = 19, type = "man_old_1", stype = "priest", face_node = "face_man_old_1", snd_click = "man_click_man_old_1",
  no_sicon = 0, start_rect = { 480, 540, 620, 600 }, active_term = { "build_parfenon", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_miller_1 = {
  name = 20, type = "man_old_1", stype = "miller", face_node = "face_man_old_1", snd_click = "man_click_man_old_1",
  no_sicon = 0, start_rect = { 640, 520, 760, 580 }, active_term = { "build_mill", true },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
man_shepherd_1 = {
  name = 21, type = "man_m_2", stype = "shepherd", face_node = "face_man_m_2", snd_click = "man_click_man_m_2",
  no_sicon = 0, start_rect = { 380, 420, 520, 480 }, active_term = { "", false },
  quests = { { "q_stroll", 50 }, { "q_rest", 20 }, { "q_chat", 10 }, { "q_chat_houses", 10 }, { "q_visit", 30 } },
}
sheep_m_1 = {
  name = 22, type = "sheep_m_1", stype = "animal", face_node = "face_animal", snd_click = "man_click_sheep_m_1",
  no_sicon = 1, start_rect = { 560, 430, 680, 500 }, active_term = { "", false },
  quests = { { "q_graze", 50 }, { "q_rest", 20 } },
}
horse_m_1 = {
  name = 23, type = "horse_m_1", stype = "animal", face_node = "face_animal", snd_click = "man_click_horse_m_1",
  no_sicon = 1, start_rect = { 300, 520, 440, 580 }, active_term = { "", false },
  quests = { { "q_graze", 50 }, { "q_rest", 20 } },
}
horse_m_2 = {
  name = 24, type = "horse_m_2", stype = "animal", face_node = "face_animal", snd_click = "man_click_horse_m_2",
  no_sicon = 1, start_rect = { 480, 540, 620, 600 }, active_term = { "build_stable", true },
  quests = { { "q_graze", 50 }, { "q_rest", 20 } },
}
