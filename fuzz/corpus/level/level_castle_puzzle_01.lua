-- level_castle_puzzle_01: written by tools/levelgen from its plan (scripts/make-levels); edit the plan.
tiles = {
  yy_0 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
  yy_1 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
  yy_2 = { 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
  yy_3 = { 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
  yy_4 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0 },
  yy_5 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0 },
  yy_6 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
  yy_7 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
  yy_8 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0 },
  yy_9 = { 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 },
  yy_10 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
}
predefined_element = {
  { element = 7, pos = { 4, 2 } },
  { element = 1, pos = { 5, 2 } },
  { element = 2, pos = { 6, 2 } },
  { element = 1, pos = { 4, 3 } },
  { element = 7, pos = { 5, 3 } },
  { element = 2, pos = { 6, 3 } },
  { element = 7, pos = { 2, 4 } },
  { element = 2, pos = { 3, 4 } },
  { element = 7, pos = { 4, 4 } },
  { element = 7, pos = { 5, 4 } },
  { element = 7, pos = { 6, 4 } },
  { element = 1, pos = { 7, 4 } },
  { element = 7, pos = { 8, 4 } },
  { element = 7, pos = { 1, 5 } },
  { element = 1, pos = { 2, 5 } },
  { element = 2, pos = { 3, 5 } },
  { element = 2, pos = { 4, 5 } },
  { element = 2, pos = { 5, 5 } },
  { element = 2, pos = { 6, 5 } },
  { element = 7, pos = { 7, 5 } },
  { element = 2, pos = { 8, 5 } },
  { element = 2, pos = { 9, 5 } },
  { element = 1, pos = { 0, 6 } },
  { element = 1, pos = { 1, 6 } },
  { element = 2, pos = { 2, 6 } },
  { element = 3, pos = { 3, 6 } },
  { element = 1, pos = { 4, 6 } },
  { element = 2, pos = { 5, 6 } },
  { element = 3, pos = { 6, 6 } },
  { element = 1, pos = { 7, 6 } },
  { element = 3, pos = { 8, 6 } },
  { element = 1, pos = { 9, 6 } },
  { element = 1, pos = { 10, 6 } },
  { element = 7, pos = { 0, 7 } },
  { element = 7, pos = { 1, 7 } },
  { element = 7, pos = { 2, 7 } },
  { element = 3, pos = { 3, 7 } },
  { element = 7, pos = { 4, 7 } },
  { element = 1, pos = { 5, 7 } },
  { element = 3, pos = { 6, 7 } },
  { element = 1, pos = { 7, 7 } },
  { element = 3, pos = { 8, 7 } },
  { element = 1, pos = { 9, 7 } },
  { element = 1, pos = { 10, 7 } },
  { element = 2, pos = { 2, 8 } },
  { element = 3, pos = { 3, 8 } },
  { element = 7, pos = { 4, 8 } },
  { element = 7, pos = { 5, 8 } },
  { element = 3, pos = { 6, 8 } },
  { element = 1, pos = { 7, 8 } },
  { element = 3, pos = { 8, 8 } },
  { element = 2, pos = { 3, 9 } },
  { element = 2, pos = { 4, 9 } },
  { element = 2, pos = { 6, 9 } },
  { element = 2, pos = { 7, 9 } },
}
--rows
levels_mode = { name = "puzzle" }
levels_music = { name = "music_level_1" }
levels_back = { name = "g_back_zeus_day", scenario = 1 }
levels_startxy = { 235, 31 }
levels_chips = { num = 4, skin = { 3, 7, 1, 2 } }
levels_ver = {
    el_0 = { 1, 100, 5, 6, 100 },
    el_1 = { 1, 100, 5, 6, 100 },
    el_2 = { 1, 100, 5, 6, 100 },
    el_3 = { 1, 100, 5, 6, 100 },
  }
levels_fieldappear = { { 1, 5, 6 } }
levels_chests = { score = { 40, 100, 300 }, gold = { 30, 10, 40 }, spec = { 0, 0, 0 }, time = { 20, 5, 15 }, coins = { 10, 1, 3 } }
levels_timer = { ttime = 5 }
levels_task = {
    { type = 8, num = 9, param = 3, optional = false, prize = { 1, 60 } },
  }
levels_hero = { hero_1 = "", hero_2 = "", hero_3 = "" }
