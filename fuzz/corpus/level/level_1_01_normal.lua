-- level_1_01_normal: written by tools/levelgen from its plan (scripts/make-levels); edit the plan.
tiles = {
  yy_0 = { 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0 },
  yy_1 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
  yy_2 = { 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
  yy_3 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 0, 0, 0 },
  yy_4 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 0, 0, 0 },
  yy_5 = { 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 0, 0, 0 },
  yy_6 = { 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 0, 0, 0 },
  yy_7 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
  yy_8 = { 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 4, 0, 0, 0 },
  yy_9 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
  yy_10 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
}
predefined_element = {}
--rows
levels_mode = { name = "normal" }
levels_music = { name = "music_level_1" }
levels_back = { name = "g_back_coast", scenario = 1 }
levels_startxy = { 181, 124 }
levels_chips = { num = 4, skin = { 7, 0, 2, 4 } }
levels_ver = {
    el_0 = { 1, 100, 5, 6, 100 },
    el_1 = { 1, 100, 5, 6, 100 },
    el_2 = { 1, 100, 5, 6, 100 },
    el_3 = { 1, 100, 5, 6, 100 },
  }
levels_fieldappear = { { 1, 6, 4 } }
levels_chests = { score = { 40, 100, 300 }, gold = { 30, 10, 40 }, spec = { 0, 0, 0 }, time = { 20, 5, 15 }, coins = { 10, 1, 3 } }
levels_timer = { ttime = 240 }
levels_task = {
    { type = 13, num = 1000, param = 0, optional = false, prize = { 1, 25 } },
  }
levels_hero = { hero_1 = "", hero_2 = "", hero_3 = "" }
