-- Hover hints.
-- managers: per interface (a screen or a panel), its hints in slot order as { group, name }; where
-- hint areas overlap, the earlier hint wins.
-- covernodes: per group, the defaults of its hints (default_ttime in ms, default_win,
-- default_intersect_group, default_fx_app, default_fx_dis), the sounds of opening and closing,
-- and the hints: ttime, win, intersect_group, intersect (the area in intersects.lua), node (the
-- NODES entry shown in the window), fx_app, fx_dis; a hint's missing key takes the default.
-- windows: per style the window's NODES entry and its offset from the pointer for each quadrant of
-- the screen the pointer is in.
managers = {
  a18_extra = {
    { "a18_extra", "coins" },
  },
  a3_map_info = {
    { "a3_map_info", "menu" },
    { "a3_map_info", "help" },
    { "a3_map_info", "view" },
    { "a3_map_info", "play" },
    { "a3_map_info", "gold" },
  },
  -- The level's HUD: no hints until its panels have them.
  g_interface_normal_timed = {},
  g_interface_normal_relax = {},
  g_interface_bonus = {},
  g_interface_puzzle = {},
  g_interface_crash_timed = {},
  g_interface_crash_relax = {},
  g_interface_castle_normal_timed = {},
  g_interface_castle_normal_relax = {},
  g_interface_castle_puzzle = {},
}

covernodes = {
  a18_extra = {
    default_ttime = 500,
    default_win = "hint",
    default_intersect_group = "a18_extra",
    default_fx_app = "hint_app",
    default_fx_dis = "hint_dis",
    sound_app_name = "hint_app",
    sound_dis_name = "hint_dis",
    coins = { intersect = "coins", node = "nt_hint_a18_coins" },
  },
  -- The map HUD's buttons and its gold (the texts are in engine/a3_map.lua).
  a3_map_info = {
    default_ttime = 700,
    default_win = "hint",
    default_intersect_group = "a3_map",
    default_fx_app = "hint_app",
    default_fx_dis = "hint_dis",
    sound_app_name = "hint_app",
    sound_dis_name = "hint_dis",
    menu = { intersect = "hint_menu", node = "nt_hint_a3_menu" },
    help = { intersect = "hint_help", node = "nt_hint_a3_help" },
    view = { intersect = "hint_view", node = "nt_hint_a3_view" },
    play = { intersect = "hint_play", node = "nt_hint_a3_play" },
    gold = { intersect = "hint_gold", node = "nt_hint_a3_gold" },
  },
  -- The tasks panel's slots, one hint per kind of task; each slot gives its own area
  -- (g_int.task_slot_1 .. 4), and the texts are in engine/g_int_task.lua.
  g_task = {
    default_ttime = 700,
    default_win = "hint",
    default_intersect_group = "g_int",
    default_fx_app = "hint_app",
    default_fx_dis = "hint_dis",
    sound_app_name = "hint_app",
    sound_dis_name = "hint_dis",
    tile = { node = "nt_hint_g_task_tile" },
    gem = { node = "nt_hint_g_task_gem" },
    crash = { node = "nt_hint_g_task_crash" },
    star = { node = "nt_hint_g_task_star" },
    monolith = { node = "nt_hint_g_task_monolith" },
    chest = { node = "nt_hint_g_task_chest" },
    phoenix = { node = "nt_hint_g_task_phoenix" },
    coin = { node = "nt_hint_g_task_coin" },
    stone = { node = "nt_hint_g_task_stone" },
    bomb = { node = "nt_hint_g_task_bomb" },
    combo = { node = "nt_hint_g_task_combo" },
    score = { node = "nt_hint_g_task_score" },
    gold = { node = "nt_hint_g_task_gold" },
    chip_1 = { node = "nt_hint_g_task_chip_1" },
    chip_2 = { node = "nt_hint_g_task_chip_2" },
    chip_3 = { node = "nt_hint_g_task_chip_3" },
    chip_4 = { node = "nt_hint_g_task_chip_4" },
    chip_5 = { node = "nt_hint_g_task_chip_5" },
    chip_6 = { node = "nt_hint_g_task_chip_6" },
    chip_7 = { node = "nt_hint_g_task_chip_7" },
    chip_8 = { node = "nt_hint_g_task_chip_8" },
    hero_zeus = { node = "nt_hint_g_task_hero_zeus" },
    hero_perseus = { node = "nt_hint_g_task_hero_perseus" },
    hero_apollo = { node = "nt_hint_g_task_hero_apollo" },
    hero_poseidon = { node = "nt_hint_g_task_hero_poseidon" },
    hero_heracles = { node = "nt_hint_g_task_hero_heracles" },
    hero_boreas = { node = "nt_hint_g_task_hero_boreas" },
    hero_artemis = { node = "nt_hint_g_task_hero_artemis" },
    hero_athena = { node = "nt_hint_g_task_hero_athena" },
  },
}

-- The 320 by 64 window of engine/hints.lua: below and right of the pointer, clear of the cursor,
-- when the pointer is in the upper left; towards the screen's middle elsewhere.
windows = {
  hint = {
    node = {
      left_up = "hint_window",
      right_up = "hint_window",
      right_down = "hint_window",
      left_down = "hint_window",
    },
    hotspot = {
      left_up = { 16, 32 },
      right_up = { -328, 16 },
      right_down = { -328, -72 },
      left_down = { 8, -72 },
    },
  },
}
