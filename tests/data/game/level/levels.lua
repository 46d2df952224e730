-- A small level set in the shape of qelt_game.lua's levels_ tables: every chapter has two basic
-- levels, one reserve, two extra and a final one (the same files in every chapter, values that
-- tell the chapters apart), and a few levels that show how bad data is met.
levels_levels = {}
for c = 1, 8 do
  levels_levels["chapter_" .. c] = {
    num_levels_basic = 2,
    num_levels_reserve = 1,
    num_levels_extra = 2,
    level_basic = { { "lv_basic_1", c * 100 + 1 }, { "lv_basic_2", c * 100 + 2 } },
    level_reserve = { { "lv_reserve", c * 100 + 3 } },
    level_extra = { { "lv_extra_1", c * 100 + 4 }, { "lv_extra_2", "lots" } },
    level_final = { { "lv_final", c * 100 + 9 } },
    build_open = { "build_house1", "build_well", "build_mill", "build_forum" },
    gold_nominal = c * 1000,
  }
end

levels_mode = {
  lv_basic_1 = { name = "normal" },
  lv_basic_2 = { name = "normal" },
  lv_reserve = { name = "crash" },
  lv_extra_1 = { name = "bonus" },
  lv_extra_2 = { name = "normal" },
  lv_final = { name = "normal" },
  lv_med = { name = "med" },
  lv_broken = { name = "normal" },
  lv_oddmode = { name = "arcade" },
  castle_normal = { name = "normal" },
  castle_puzzle = { name = "puzzle" },
}

levels_music = {
  lv_basic_1 = { name = "music_level_1" },
  castle_normal = { name = "music_level_1" },
}

levels_back = {
  lv_basic_1 = { name = "g_back_sea_boats", scenario = 1 },
  castle_puzzle = { name = "g_back_zeus_day", scenario = 2 },
}

levels_bonus_chest = {
  lv_extra_1 = { 50, 100 },
}

levels_crash = {
  lv_reserve = { minigame = "crash_1" },
}

-- The field of the match-3 levels: the centre of cell (0, 0), the chip colours, what the refill
-- drops. lv_basic_2 sets no layout keys of its own, so its field is refused.
levels_startxy, levels_chips, levels_ver = {}, {}, {}
for _, file in ipairs({ "lv_basic_1", "lv_basic_2", "lv_reserve", "lv_extra_1", "lv_extra_2",
                        "lv_final", "lv_broken", "castle_normal", "castle_puzzle" }) do
  levels_startxy[file] = { 100, 50 }
  levels_chips[file] = { num = 4, skin = { 0, 1, 2, 3 } }
  levels_ver[file] = {}
end
