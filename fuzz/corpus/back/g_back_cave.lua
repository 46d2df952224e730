-- g_back_cave 1
-- The background "g_back_cave": a cave's mouth over a valley at dusk, a dragon in the sky.
-- Its pictures are resource group "408" (engine/backgrounds/).
max_textures = 1
tex_num = { 408 }
sounds = {
  sound_surr_num = 2,
  sound_surr_name = { "amb_crackle", "amb_wind" },
  sound_surr_time = { { 3000, 7000 }, { 10000, 22000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 214, 196, 160 }
effect_cloud_cloud_up = {
  dir_border = 2, limit_border_min = -400, limit_border_max = 1400, num_clouds = 3,
  clouds = {
    { node = "gb8_cloud_1", fx = "fx_gb_cloud_dusk", is_random_appear = true,
      rect_start_area = { -300, 120, -260, 300 }, rect_end_area = { 1500, 120, 1540, 300 },
      rect_full_area = { -200, 120, 1000, 300 }, pos_start = { -300, 120 }, move_type = 1 },
    { node = "gb8_cloud_2", fx = "fx_gb_cloud_dusk", is_random_appear = true,
      rect_start_area = { -300, 120, -260, 300 }, rect_end_area = { 1500, 120, 1540, 300 },
      rect_full_area = { -200, 120, 1000, 300 }, pos_start = { -300, 120 }, move_type = 1 },
    { node = "gb8_cloud_3", fx = "fx_gb_cloud_dusk", is_random_appear = true,
      rect_start_area = { -300, 120, -260, 300 }, rect_end_area = { 1500, 120, 1540, 300 },
      rect_full_area = { -200, 120, 1000, 300 }, pos_start = { -300, 120 }, move_type = 1 },
  },
}
effect_wave_cloudbig = { node = "gb8_cloudbig", start_pos = { 0, 380 }, vel = 0.2, dir = 1 }
