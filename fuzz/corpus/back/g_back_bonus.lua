-- g_back_bonus 1
-- The background "g_back_bonus": the town by night.
-- Its pictures are resource group "413" (engine/backgrounds/).
max_textures = 1
tex_num = { 413 }
sounds = {
  sound_surr_num = 1,
  sound_surr_name = { "amb_crickets" },
  sound_surr_time = { { 4000, 9000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 255, 226, 150 }
effect_cloud_cloud_up = {
  dir_border = 2, limit_border_min = -400, limit_border_max = 1400, num_clouds = 3,
  clouds = {
    { node = "gb13_cloud_1", fx = "fx_gb_cloud_night", is_random_appear = true,
      rect_start_area = { -300, 20, -260, 140 }, rect_end_area = { 1500, 20, 1540, 140 },
      rect_full_area = { -200, 20, 1000, 140 }, pos_start = { -300, 20 }, move_type = 1 },
    { node = "gb13_cloud_2", fx = "fx_gb_cloud_night", is_random_appear = true,
      rect_start_area = { -300, 20, -260, 140 }, rect_end_area = { 1500, 20, 1540, 140 },
      rect_full_area = { -200, 20, 1000, 140 }, pos_start = { -300, 20 }, move_type = 1 },
    { node = "gb13_cloud_3", fx = "fx_gb_cloud_night", is_random_appear = true,
      rect_start_area = { -300, 20, -260, 140 }, rect_end_area = { 1500, 20, 1540, 140 },
      rect_full_area = { -200, 20, 1000, 140 }, pos_start = { -300, 20 }, move_type = 1 },
  },
}
effect_cloud_cloud_down = {
  dir_border = 2, limit_border_min = -400, limit_border_max = 1400, num_clouds = 2,
  clouds = {
    { node = "gb13_cloud_1", fx = "fx_gb_cloud_night", is_random_appear = true,
      rect_start_area = { -300, 300, -260, 420 }, rect_end_area = { 1500, 300, 1540, 420 },
      rect_full_area = { -200, 300, 1000, 420 }, pos_start = { -300, 300 }, move_type = 1 },
    { node = "gb13_cloud_2", fx = "fx_gb_cloud_night", is_random_appear = true,
      rect_start_area = { -300, 300, -260, 420 }, rect_end_area = { 1500, 300, 1540, 420 },
      rect_full_area = { -200, 300, 1000, 420 }, pos_start = { -300, 300 }, move_type = 1 },
  },
}
effect_cloud_fog_1 = {
  dir_border = 2, limit_border_min = -400, limit_border_max = 1400, num_clouds = 2,
  clouds = {
    { node = "gb13_cloud_1", fx = "fx_gb_cloud_night", is_random_appear = true,
      rect_start_area = { -300, 520, -260, 640 }, rect_end_area = { 1500, 520, 1540, 640 },
      rect_full_area = { -200, 520, 1000, 640 }, pos_start = { -300, 520 }, move_type = 1 },
    { node = "gb13_cloud_2", fx = "fx_gb_cloud_night", is_random_appear = true,
      rect_start_area = { -300, 520, -260, 640 }, rect_end_area = { 1500, 520, 1540, 640 },
      rect_full_area = { -200, 520, 1000, 640 }, pos_start = { -300, 520 }, move_type = 1 },
  },
}
effect_wave_fog_big_1 = { node = "gb13_fog_big", start_pos = { 0, 480 }, vel = 0.2, dir = 2 }
effect_wave_fog_big_2 = { node = "gb13_fog_big", start_pos = { 0, 560 }, vel = 0.35, dir = 1 }
effect_wave_fog_big_3 = { node = "gb13_fog_big", start_pos = { 0, 630 }, vel = 0.15, dir = 2 }
