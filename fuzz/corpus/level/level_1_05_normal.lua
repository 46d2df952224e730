-- level_1_05_normal: written by tools/levelgen from its plan (scripts/make-levels); edit the plan.
tiles = {
  yy_0 = { 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0 },
  yy_1 = { 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0 },
  yy_2 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
  yy_3 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
  yy_4 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
  yy_5 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
  yy_6 = { 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0 },
  yy_7 = { 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 },
  yy_8 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
  yy_9 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
  yy_10 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
}
predefined_element = {
  { element = 18, pos = { 2, 2 }, nom = 0 },
  { element = 18, pos = { 6, 1 }, nom = 1 },
  { element = 0, pos = { 10, 6 } },
  { element = 91, pos = { 10, 6 } },
  { element = 0, pos = { 6, 7 } },
  { element = 91, pos = { 6, 7 } },
  { element = 0, pos = { 9, 5 } },
  { element = 91, pos = { 9, 5 } },
  { element = 40, pos = { 0, 1 }, score = { 1, 100, 200 }, gold = { 1, 10, 20 } },
}
--rows
levels_mode = { name = "normal" }
levels_music = { name = "music_level_2" }
levels_back = { name = "g_back_coast", scenario = 1 }
levels_startxy = { 235, 139 }
levels_chips = { num = 5, skin = { 3, 7, 2, 5, 1 } }
levels_ver = {
    el_0 = { 1, 100, 5, 6, 100 },
    el_1 = { 1, 100, 5, 6, 100 },
    el_2 = { 1, 100, 5, 6, 100 },
    el_3 = { 1, 100, 5, 6, 100 },
    el_4 = { 1, 100, 5, 6, 100 },
    bon_time = { 1, 1, 5, 6, 3 },
    moneta = { 1, 2, 5, 6, 4 },
    bon_u_r_d_l = { 1, 1, 5, 6, 4 },
    bon_u_d = { 1, 1, 5, 6, 4 },
    bon_d_r_u_l = { 1, 1, 5, 6, 4 },
  }
levels_fieldappear = { { 1, 5, 3 } }
levels_chests = { score = { 40, 100, 300 }, gold = { 30, 10, 40 }, spec = { 0, 0, 0 }, time = { 20, 5, 15 }, coins = { 10, 1, 3 } }
levels_timer = { ttime = 230 }
levels_task = {
    { type = 13, num = 1400, param = 0, optional = false, prize = { 1, 25 } },
    { type = 14, num = 60, param = 0, optional = false, prize = { 0, 600 } },
  }
levels_hero = { hero_1 = "zeus", hero_2 = "", hero_3 = "" }
