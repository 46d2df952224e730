-- SOUNDS: name = {file, kind (0 sound, 1 music sample, 2 module music), loop, volume in percent}.
SOUNDS = {
  -- buttons and menus
  menu_cover = {"sounds\\hover.wav", 0, false, 100},
  menu_up = {"sounds\\click.wav", 0, false, 100},
  menu_show = {"sounds\\whoosh.wav", 0, false, 80},
  menu_hide = {"sounds\\whoosh.wav", 0, false, 80},
  -- dialog windows appearing and going
  win_normal_app = {"sounds\\whoosh.wav", 0, false, 90},
  win_normal_dis = {"sounds\\whoosh.wav", 0, false, 70},
  win_small_app = {"sounds\\whoosh.wav", 0, false, 70},
  win_small_dis = {"sounds\\whoosh.wav", 0, false, 50},
  -- screen transitions
  trans_cloud_start = {"sounds\\whoosh.wav", 0, false, 100},
  trans_cloud_end = {"sounds\\whoosh.wav", 0, false, 60},
  -- the loading screen
  a13_loading_done = {"sounds\\chime.wav", 0, false, 100},
  -- a level's start: the beat as the caption comes, the fanfare on "go"
  g_start_start = {"sounds\\start_beat.wav", 0, false, 100},
  g_start_go = {"sounds\\go_fanfare.wav", 0, false, 100},
  -- a failed level
  g_level_failed = {"sounds\\failed.wav", 0, false, 100},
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
  m_build_app = {"sounds\\build_up.wav", 0, false, 90},
  -- music
  music_menu = {"sounds\\tune.mod", 2, true, 80},
  music_map = {"sounds\\music_loop.wav", 1, true, 80},
  music_map_danger = {"sounds\\music_danger.wav", 1, true, 80},
  music_level_1 = {"sounds\\level_1.mod", 2, true, 80},
  music_level_2 = {"sounds\\level_2.mod", 2, true, 80},
  music_level_3 = {"sounds\\level_3.mod", 2, true, 80},
}
