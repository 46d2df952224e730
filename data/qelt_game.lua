-- The game's configuration, run once at start-up into the game's own interpreter. Each table is
-- read by the part of the game whose prefix it bears (a25_ the trophies, levels_ the level play,
-- m_ the city map ...).

-- Developer switches. is_gamelog writes gameplay.log in the per-user folder; is_cheats lets the
-- level's developer keys act; is_show_fps shows the frame rate (Shift+F+Right toggles it).
debug = {
  is_gamelog = false,
  is_bonus_level_collapse = false,
  is_collapse_coins = false,
  is_task_prize = false,
  is_cheats = false,
  is_dbg_timer = false,
  is_show_fps = false,
}

-- The castle of the hero mode.
a26_castle = {
  max_upgrades = 10,
}

-- How many levels each chapter has of each kind.
levels_levels = {
  chapter_1 = { num_levels_basic = 8, num_levels_reserve = 2, num_levels_extra = 2 },
  chapter_2 = { num_levels_basic = 8, num_levels_reserve = 2, num_levels_extra = 2 },
  chapter_3 = { num_levels_basic = 9, num_levels_reserve = 2, num_levels_extra = 2 },
  chapter_4 = { num_levels_basic = 9, num_levels_reserve = 2, num_levels_extra = 2 },
  chapter_5 = { num_levels_basic = 10, num_levels_reserve = 2, num_levels_extra = 2 },
  chapter_6 = { num_levels_basic = 10, num_levels_reserve = 2, num_levels_extra = 2 },
  chapter_7 = { num_levels_basic = 10, num_levels_reserve = 2, num_levels_extra = 3 },
  chapter_8 = { num_levels_basic = 6, num_levels_reserve = 1, num_levels_extra = 3 },
}

-- A new game: gold and level skips to start with.
m_common = {
  init_gold = 250,
  init_skips = 3,
}

-- The trophies: for each watched counter the values that earn its first, second and third star.
a25_treasures = {
  trophy_monolith = { 10, 50, 150 },
  trophy_gem = { 10, 50, 150 },
  trophy_tile = { 50, 250, 750 },
  trophy_phoenix = { 5, 25, 75 },
  trophy_coin = { 100, 500, 1500 },
  trophy_chip = { 1000, 5000, 20000 },
  trophy_hero = { 10, 50, 150 },
  trophy_bonuschest = { 3, 10, 30 },
  trophy_chest = { 5, 25, 75 },
  trophy_herorank = { 1, 4, 8 },
  trophy_nozeus = { 3, 10, 30 },
  trophy_minigame = { 1, 4, 8 },
  trophy_build = { 5, 15, 28 },
  trophy_build_contract = { 1, 5, 10 },
  trophy_mtreasure = { 5, 20, 60 },
  trophy_heroopen = { 1, 4, 8 },
  trophy_castle = { 1, 5, 10 },
  trophy_puzzle = { 1, 4, 8 },
}

-- The help pages a new player has already seen.
a44_gamehelp = {
  open_pages = { "mode_normal" },
}

-- The logo and loading screen: how long the prompt after loading waits before the game goes on
-- by itself (ms), and where the bar's end cap stands while the bar is empty (x, y).
a13_intro = {
  time_go = 10000,
  loading_end_pos = { 262, 640 },
}

-- The main menu. The show and hide places of its sliding panels (x, y of each panel's centre;
-- engine/a2_mainmenu.lua builds the panels, config/intersects.lua has their hit areas); how long
-- the play button waits between two flashes before the first level was played and after (ms);
-- how long the mouse may rest before the menu gives way to the view of the city (ms); and the
-- sparks along the marble panel: each pair's delay after the cascade starts and the range of the
-- wait between two cascades (ms).
a2_mainmenu = {
  main_show_pos = { 214, 432 },
  main_hide_pos = { -230, 432 },
  player_show_pos = { 826, 96 },
  player_hide_pos = { 826, -120 },
  exit_show_pos = { 916, 724 },
  exit_hide_pos = { 1130, 724 },
  view_show_pos = { 916, 668 },
  view_hide_pos = { 1130, 668 },
  play_blink_pause_1 = 2500,
  play_blink_pause_2 = 7000,
  idle_time = 60000,
  cascade_spark_pause = { 0, 140, 280, 420 },
  cascade_spark_time = { 3500, 7000 },
}
