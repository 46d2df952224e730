-- SOUNDS: name = {file, kind (0 sound, 1 music sample, 2 module music), loop, volume in percent}.
SOUNDS = {
  -- buttons and menus
  menu_cover = {"sounds\\hover.wav", 0, false, 100},
  menu_up = {"sounds\\click.wav", 0, false, 100},
  menu_show = {"sounds\\whoosh.wav", 0, false, 80},
  menu_hide = {"sounds\\whoosh.wav", 0, false, 80},
  -- the map HUD's building shop and the trophy popup over a level
  a3_buy_click_nomoney = {"sounds\\shop_nomoney.wav", 0, false, 100},
  a3_buy_fly = {"sounds\\shop_fly.wav", 0, false, 90},
  a3_buy_return = {"sounds\\shop_return.wav", 0, false, 80},
  a25_info_show = {"sounds\\chime.wav", 0, false, 90},
  -- dialog windows appearing and going
  win_normal_app = {"sounds\\whoosh.wav", 0, false, 90},
  win_normal_dis = {"sounds\\whoosh.wav", 0, false, 70},
  win_small_app = {"sounds\\whoosh.wav", 0, false, 70},
  win_small_dis = {"sounds\\whoosh.wav", 0, false, 50},
  -- the comics: the hero coming and going, a bell among the townsfolk
  a23_hero_app = {"sounds\\chime.wav", 0, false, 80},
  a23_hero_dis = {"sounds\\whoosh.wav", 0, false, 60},
  a23_bell = {"sounds\\jingle.wav", 0, false, 70},
  a23_fire_1 = {"sounds\\amb_crackle.wav", 0, true, 60},
  a23_fire_2 = {"sounds\\amb_crackle.wav", 0, true, 40},
  -- the scrolls of the credits and the build information, and the latter's chime
  win_scrool_app = {"sounds\\scroll_open.wav", 0, false, 90},
  win_scrool_dis = {"sounds\\scroll_close.wav", 0, false, 80},
  w_boreas_slot3 = {"sounds\\slot_chime.wav", 0, false, 90},
  -- the level's view mode: the HUD goes, and comes back
  g_view_hide = {"sounds\\view_hide.wav", 0, false, 70},
  g_view_show = {"sounds\\view_show.wav", 0, false, 70},
  -- a map reel's message window appearing
  m_reel = {"sounds\\reel.wav", 0, false, 80},
  -- screen transitions
  trans_cloud_start = {"sounds\\whoosh.wav", 0, false, 100},
  trans_cloud_end = {"sounds\\whoosh.wav", 0, false, 60},
  -- the loading screen
  a13_loading_done = {"sounds\\chime.wav", 0, false, 100},
  -- a level's start: the beat as the caption comes, the fanfare on "go"
  g_start_start = {"sounds\\start_beat.wav", 0, false, 100},
  g_start_go = {"sounds\\go_fanfare.wav", 0, false, 100},
  -- the scrolls (the level-start window's too)
  win_scrool_app = {"sounds\\scroll_open.wav", 0, false, 90},
  win_scrool_dis = {"sounds\\scroll_close.wav", 0, false, 80},
  -- the tasks panel's slots: pointer over, open, close, a task reached
  g_task_cover = {"sounds\\task_cover.wav", 0, false, 70},
  g_task_open = {"sounds\\task_open.wav", 0, false, 80},
  g_task_close = {"sounds\\task_close.wav", 0, false, 70},
  g_task_complete = {"sounds\\task_complete.wav", 0, false, 100},
  -- a failed level
  g_level_failed = {"sounds\\failed.wav", 0, false, 100},
  -- the results window of a won level: it opens, an amount flies off, lands in its row, counts up,
  -- and the total lands
  a7_win_app = {"sounds\\results_app.wav", 0, false, 90},
  a7_res_fly = {"sounds\\results_fly.wav", 0, false, 70},
  a7_res_place = {"sounds\\results_place.wav", 0, false, 90},
  a7_res_inc = {"sounds\\results_inc.wav", 0, false, 60},
  a7_total_place = {"sounds\\results_total.wav", 0, false, 100},
  -- a won level: the chime, then a short tune over the music
  g_level_win = {"sounds\\chime.wav", 0, false, 100},
  g_level_win_music = {"sounds\\jingle.wav", 1, false, 100},
  -- the city map: voices of the town now and then, the river and the wind coming and going
  m_ambient_voices_1 = {"sounds\\hover.wav", 0, false, 35},
  m_ambient_voices_2 = {"sounds\\click.wav", 0, false, 30},
  m_ambient_voices_3 = {"sounds\\chime.wav", 0, false, 20},
  m_ambient_river_loop = {"sounds\\whoosh.wav", 0, true, 30},
  m_ambient_wind_loop = {"sounds\\whoosh.wav", 0, true, 20},
  -- the map HUD's gold counter, counting up and down
  a3_gold_change_inc = {"sounds\\coins_up.wav", 0, false, 70},
  a3_gold_change_dec = {"sounds\\coins_down.wav", 0, false, 70},
  -- the city's buildings: a name fading in on hover, a bought building going up
  city_covertext_app = {"sounds\\covertext.wav", 0, false, 60},
  -- a townsperson clicked
  man_click = {"sounds\\click.wav", 0, false, 60},
  -- and each look's own voice
  man_click_man_m_1 = {"sounds\\voice_man_m_1.wav", 0, false, 70},
  man_click_man_m_2 = {"sounds\\voice_man_m_2.wav", 0, false, 70},
  man_click_man_w_1 = {"sounds\\voice_man_w_1.wav", 0, false, 70},
  man_click_man_w_2 = {"sounds\\voice_man_w_2.wav", 0, false, 70},
  man_click_man_old_1 = {"sounds\\voice_man_old_1.wav", 0, false, 70},
  man_click_sheep_m_1 = {"sounds\\voice_sheep_m_1.wav", 0, false, 70},
  man_click_horse_m_1 = {"sounds\\voice_horse_m_1.wav", 0, false, 70},
  man_click_horse_m_2 = {"sounds\\voice_horse_m_2.wav", 0, false, 70},
  m_build_app = {"sounds\\build_up.wav", 0, false, 90},
  -- the field: a chain being dragged, one select sound a cell, rising up to the eighth
  g_select_1 = {"sounds\\select_1.wav", 0, false, 80},
  g_select_2 = {"sounds\\select_2.wav", 0, false, 80},
  g_select_3 = {"sounds\\select_3.wav", 0, false, 80},
  g_select_4 = {"sounds\\select_4.wav", 0, false, 80},
  g_select_5 = {"sounds\\select_5.wav", 0, false, 80},
  g_select_6 = {"sounds\\select_6.wav", 0, false, 80},
  g_select_7 = {"sounds\\select_7.wav", 0, false, 80},
  g_select_8 = {"sounds\\select_8.wav", 0, false, 80},
  -- an accepted chain (one of five at random), one holding time or coins
  g_chain_1 = {"sounds\\chain_1.wav", 0, false, 100},
  g_chain_2 = {"sounds\\chain_2.wav", 0, false, 100},
  g_chain_3 = {"sounds\\chain_3.wav", 0, false, 100},
  g_chain_4 = {"sounds\\chain_4.wav", 0, false, 100},
  g_chain_5 = {"sounds\\chain_5.wav", 0, false, 100},
  g_chain_bonus = {"sounds\\chain_bonus.wav", 0, false, 100},
  -- after every move search; a landing; no move left
  g_hint = {"sounds\\hint.wav", 0, false, 40},
  g_fall = {"sounds\\fall.wav", 0, false, 70},
  g_no_moves = {"sounds\\no_moves.wav", 0, false, 100},
  -- a long chain's coin, a teleport at work, a chip taken by a bonus
  g_coin_app = {"sounds\\coin_app.wav", 0, false, 90},
  g_teleport_work = {"sounds\\teleport.wav", 0, false, 80},
  g_lightning_delete = {"sounds\\lightning_delete.wav", 0, false, 70},
  g_lightning = {"sounds\\lightning.wav", 0, false, 80},
  g_bomb_expl = {"sounds\\bomb_expl.wav", 0, false, 100},
  g_megabomb_expl = {"sounds\\megabomb_expl.wav", 0, false, 100},
  -- things breaking, and a chip turning black
  g_stone_destroy = {"sounds\\stone_destroy.wav", 0, false, 100},
  g_lock_destroy = {"sounds\\lock_destroy.wav", 0, false, 100},
  g_monolith_1_destroy = {"sounds\\monolith_destroy.wav", 0, false, 100},
  g_monolith_2_destroy = {"sounds\\monolith_destroy.wav", 0, false, 80},
  g_megamonolith_destroy = {"sounds\\monolith_destroy.wav", 0, false, 100},
  g_black_chip_destroy = {"sounds\\black_chip_destroy.wav", 0, false, 100},
  g_black_chip_app = {"sounds\\black_chip_app.wav", 0, false, 90},
  -- what leaves at the bottom, the coins flying in, chests and doors opening
  g_stone_down = {"sounds\\stone_down.wav", 0, false, 100},
  g_chest_show = {"sounds\\chest_show.wav", 0, false, 100},
  g_coin_fly = {"sounds\\coin_fly.wav", 0, false, 60},
  g_chest_prize = {"sounds\\chest_prize.wav", 0, false, 100},
  g_chest_dis = {"sounds\\chest_dis.wav", 0, false, 90},
  g_door_open = {"sounds\\door_open.wav", 0, false, 100},
  -- the timer panel: little time left, a time gain, gold landing, combos by size, pickups taken,
  -- a puzzle turn spent
  g_int_timer_warning = {"sounds\\timer_warning.wav", 0, false, 90},
  g_timer_add_time = {"sounds\\timer_add_time.wav", 0, false, 90},
  g_gold_add = {"sounds\\gold_add.wav", 0, false, 70},
  g_combo_1 = {"sounds\\combo_1.wav", 0, false, 90},
  g_combo_2 = {"sounds\\combo_2.wav", 0, false, 90},
  g_combo_3 = {"sounds\\combo_3.wav", 0, false, 90},
  g_tile_collect = {"sounds\\tile_collect.wav", 0, false, 80},
  g_gem_collect = {"sounds\\gem_collect.wav", 0, false, 90},
  g_phoenix_collect = {"sounds\\phoenix_collect.wav", 0, false, 90},
  g_puzzle_turn = {"sounds\\puzzle_turn.wav", 0, false, 70},
  -- music
  music_menu = {"sounds\\tune.mod", 2, true, 80},
  music_comics_start_1 = {"sounds\\comics_intro.mod", 2, true, 80},
  music_comics_final = {"sounds\\comics_final.mod", 2, true, 80},
  music_map = {"sounds\\music_loop.wav", 1, true, 80},
  music_map_danger = {"sounds\\music_danger.wav", 1, true, 80},
  music_level_1 = {"sounds\\level_1.mod", 2, true, 80},
  music_level_2 = {"sounds\\level_2.mod", 2, true, 80},
  music_level_3 = {"sounds\\level_3.mod", 2, true, 80},
}
