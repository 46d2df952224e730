-- The game's configuration, run once at start-up into the game's own interpreter. Each table is
-- read by the part of the game whose prefix it bears (a25_ the trophies, levels_ the level play,
-- m_ the city map ...).

-- Developer switches. is_gamelog writes gameplay.log in the per-user folder; is_cheats lets the
-- level's developer keys act; is_show_fps shows the frame rate (Shift+F+Right toggles it);
-- gamefield_up_panel shows the level's caption in the HUD's top band.
debug = {
  is_gamelog = false,
  is_bonus_level_collapse = false,
  is_collapse_coins = false,
  is_task_prize = true,
  is_cheats = false,
  is_dbg_timer = false,
  is_show_fps = false,
  gamefield_up_panel = true,
}

-- The castle of the hero mode.
a26_castle = {
  max_upgrades = 10,
}

-- The level set: levels_levels (the chapters' lists) and the other levels_ tables, written by
-- scripts/make-levels from the level generator's plan.
dofile("gamedata/levels.lua")
dofile("gamedata/g_interface.lua")
dofile("gamedata/comics.lua")
dofile("gamedata/reels.lua")

-- The city map. A new game: gold and level skips to start with. Times are in milliseconds; a pair
-- {min, max} is drawn anew each time (max itself is never drawn).
m_common = {
  init_gold = 250,
  init_skips = 3,

  -- The townspeople and the guide: how long their texts and icons show, and how many numbered
  -- variants of each general status text and icon there are.
  man_icon_general_time = 8000,
  man_dtext_time_default = 4000,
  man_click_mode_time = 3000,
  man_click_mode_dtext_wtype = "dtext",
  man_qa_stext_default_ver = 30,
  def_edip_dtext_time_max = 6000,
  def_edip_dtext_time_min = 2500,
  def_edip_dtext_len_max = 120,
  general_icon_good_num = 3,
  general_icon_bad_num = 3,
  general_icon_build_bad_num = 2,
  general_stext_good_num = 3,
  general_stext_bad_num = 3,
  general_stext_build_good_num = 2,
  general_stext_build_bad_num = 2,
  -- The chance in percent of a bad status, by the number of missing buildings (0 to 4), and of a
  -- status that speaks of a building.
  general_status_bad_per = { 10, 25, 40, 55, 70 },
  general_status_bad_build_per = 50,
  general_status_good_build_per = 40,

  -- The buildings' own events, and the ambient event of a random building.
  build_bquest_ver_time = 20000,
  acbe_time = { 25000, 45000 },

  -- Ambient sounds: town voices now and then (not before the third level of the first chapter),
  -- the river and the wind, each playing and falling silent for a while.
  num_ambient_sounds = 3,
  ambient_sound_name = { "m_ambient_voices_1", "m_ambient_voices_2", "m_ambient_voices_3" },
  ambient_sound_time = { { 9000, 21000 }, { 12000, 26000 }, { 15000, 32000 } },
  ambient_sound_river_play_time = { 20000, 40000 },
  ambient_sound_river_stop_time = { 6000, 14000 },
  ambient_sound_wind_play_time = { 8000, 16000 },
  ambient_sound_wind_stop_time = { 15000, 35000 },

  -- The water's surf effects. Ripples run down three straight reaches of the river from a start
  -- circle {x, y, r} to an end circle (the first two tables each drive two effects); glints come
  -- and go on the open sea, in rectangles {x1, y1, x2, y2} clear of the jetty. min_surfs_ver and
  -- max_surfs_ver bound the one-in-n chance per 33 ms tick that a burst of num_every_time starts.
  effects_river_vdark_1 = {
    node = "m_river_ripple_dark", num_nodes = 2,
    fx = "fx_m_ripple_mid", num_fx = 2,
    min_surfs = 3, max_surfs = 7, min_surfs_time = 2000, max_surfs_time = 5000,
    min_surfs_ver = 2, max_surfs_ver = 6, min_surfs_ver_time = 1000, max_surfs_ver_time = 3000,
    num_every_time = 1, common_time = 0,
    intersect_col = { start = { 372, 384, 7 }, endd = { 540, 490, 7 } },
    is_parent = false,
  },
  effects_river_vdark_2 = {
    node = "m_river_ripple_dark", num_nodes = 2,
    fx = "fx_m_ripple_mouth", num_fx = 2,
    min_surfs = 2, max_surfs = 5, min_surfs_time = 2000, max_surfs_time = 5000,
    min_surfs_ver = 2, max_surfs_ver = 6, min_surfs_ver_time = 1000, max_surfs_ver_time = 3000,
    num_every_time = 1, common_time = 0,
    intersect_col = { start = { 596, 526, 6 }, endd = { 690, 578, 6 } },
    is_parent = false,
  },
  effects_river_vlight_1 = {
    node = "m_river_glint", num_nodes = 1,
    fx = "fx_m_glint_upper", num_fx = 2,
    min_surfs = 3, max_surfs = 7, min_surfs_time = 2000, max_surfs_time = 4000,
    min_surfs_ver = 2, max_surfs_ver = 5, min_surfs_ver_time = 1000, max_surfs_ver_time = 3000,
    num_every_time = 1, common_time = 0,
    intersect_col = { start = { 146, 96, 5 }, endd = { 224, 164, 5 } },
    is_parent = false,
  },
  effects_river_vlight_2 = {
    node = "m_sea_glint", num_nodes = 2,
    fx = "fx_m_sea_glint", num_fx = 2,
    min_surfs = 10, max_surfs = 20, min_surfs_time = 3000, max_surfs_time = 6000,
    min_surfs_ver = 1, max_surfs_ver = 4, min_surfs_ver_time = 1000, max_surfs_ver_time = 2500,
    num_every_time = 2, common_time = 0,
    intersect_rect = { start = { 870, 20, 1010, 750 }, endd = { 860, 10, 1020, 760 } },
    is_parent = false,
  },
}

-- The speech windows: swin_<kind>_s<n> for the quest lines ("full", with the speaker's name) and
-- the click remarks ("dtext"). They are tried from s3 down to s1, and s1 stays for a text none
-- holds, so s3 is the small panel of 1 line, s2 holds 3 and s1, the large one, 5. The positions
-- are relative to the tail's tip of the panel (engine/m_man.lua, panels 1 to 3 by growing size):
-- face, title and text inside its top-left corner.
m_man_swin = {
  swin_max_sizes = 3,
}
do
  local w = { 260, 300, 340 }
  local h = { 60, 104, 148 }
  local tail = 14
  local function corners(n, dx, dy)
    return {
      ul = { tail + dx, -20 + dy },
      ur = { -(w[n] + tail) + dx, -20 + dy },
      dr = { -(w[n] - 24) + dx, -(h[n] + tail) + dy },
      dl = { -24 + dx, -(h[n] + tail) + dy },
    }
  end
  for n = 1, 3 do
    local p = 4 - n
    local at = corners(p, 28, 28)
    local face = { "std", at.ul, at.ur, at.dr, at.dl }
    m_man_swin["swin_full_s" .. n] = {
      text_node = "nt_m_man_swin_text_s" .. p, max_lines = 2 * p - 1,
      title_node = "nt_m_man_swin_title", face = face, back_node = "m_man_swin_s" .. p,
      text_dpos = corners(p, 56, 32), title_dpos = corners(p, 56, 8),
    }
    m_man_swin["swin_dtext_s" .. n] = {
      text_node = "nt_m_man_swin_text_s" .. p, max_lines = 2 * p - 1,
      title_node = "", face = face, back_node = "m_man_swin_s" .. p,
      text_dpos = corners(p, 56, 10),
    }
  end
end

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
  trophy_build_contract = { 1, 2, 3 },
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

-- The map HUD. The show and hide places of its six panels (x, y of each panel's centre;
-- engine/a3_map.lua builds the panels, config/intersects.lua has the hit areas of a3_map); the gold
-- counter's time between two steps (ms) and its steps for a gap up to 3000, above 3000 and above
-- 6000; the play button's colours when it is live and when it is greyed ({a, r, g, b}); how long
-- the mouse may rest before the HUD gives way to the view of the city (ms); and how long a pending
-- mini-game waits after the HUD opens (ms).
a3_map = {
  menu_show_pos = { 84, 50 },
  menu_hide_pos = { 84, -60 },
  view_show_pos = { 56, 712 },
  view_hide_pos = { -60, 712 },
  play_show_pos = { 902, 712 },
  play_hide_pos = { 1150, 712 },
  buy_show_pos = { 512, 702 },
  buy_hide_pos = { 512, 860 },
  gold_show_pos = { 906, 40 },
  gold_hide_pos = { 906, -50 },
  back_show_pos = { 970, 140 },
  back_hide_pos = { 1100, 140 },
  change_gold_time = 20,
  change_gold_num = { 5, 25, 100 },
  color_button_play_active = { 255, 255, 255, 255 },
  color_button_play_noactive = { 255, 150, 150, 150 },
  idle_time = 60000,
  run_minigame_time = 3000,
  -- The shop: the slots on the buy strip (from its centre), the cards over them (screen), the
  -- hovered and pressed places of a slot's and a variant button's body and shadow, and the
  -- variant buttons' flight (their first lands on the building, the others follow by the step).
  buy_slot_pos = { { -160, -2 }, { -54, -2 }, { 52, -2 }, { 158, -2 } },
  buy_slot_cover_pos = { { 352, 560 }, { 458, 560 }, { 564, 560 }, { 670, 560 } },
  buy_slot_cover_desc_dpos = { 0, -4, -8, -12 },
  buy_slot_cover_title_dpos = { 0, -8, -16, -24 },
  slot_back_pos_n = { 0, 0 },
  slot_back_pos_c = { 0, -3 },
  slot_back_pos_p = { 0, 2 },
  slot_shadow_pos_n = { 0, 0 },
  slot_shadow_pos_c = { 0, 2 },
  slot_shadow_pos_p = { 0, 0 },
  shop_build_icon_pos = { 0, 0 },
  shop_back_pos_n = { 0, 0 },
  shop_back_pos_c = { 0, -4 },
  shop_back_pos_p = { 0, 2 },
  shop_shadow_pos_n = { 0, 0 },
  shop_shadow_pos_c = { 2, 4 },
  shop_shadow_pos_p = { 0, 0 },
  shop_buttons_dpos = { 0, 110 },
  fly_nominal_len = 400,
}

-- The view mode: how long its small panel stays while the mouse rests outside it (ms), and the
-- panel's shown and hidden places (engine/a31_view.lua; its hit area is a31_view.main of
-- config/intersects.lua).
a31_view = {
  show_time = 3000,
  panel_show_pos = { 512, 716 },
  panel_hide_pos = { 512, 860 },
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

-- The credits: the delay between the starts of two lines (ms on the lines' effect clock); the lines
-- are texts.a12_credits.strings (engine/a12_credits.lua).
a12_credits = {
  string_pause = 900,
}
