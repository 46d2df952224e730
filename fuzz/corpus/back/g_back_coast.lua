-- g_back_coast 1
-- The background "g_back_coast": the coast: palms and stones on the shore of the open sea.
-- Its pictures are resource group "409" (engine/backgrounds/).
max_textures = 1
tex_num = { 409 }
sounds = {
  sound_surr_num = 2,
  sound_surr_name = { "amb_surf", "amb_wind" },
  sound_surr_time = { { 6000, 12000 }, { 9000, 20000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 246, 226, 178 }
effect_cloud_cloud_up = {
  dir_border = 2, limit_border_min = -400, limit_border_max = 1400, num_clouds = 4,
  clouds = {
    { node = "gb9_cloud_1", fx = "fx_gb_cloud_drift", is_random_appear = true,
      rect_start_area = { -300, 30, -260, 200 }, rect_end_area = { 1500, 30, 1540, 200 },
      rect_full_area = { -200, 30, 1000, 200 }, pos_start = { -300, 30 }, move_type = 1 },
    { node = "gb9_cloud_2", fx = "fx_gb_cloud_drift", is_random_appear = true,
      rect_start_area = { -300, 30, -260, 200 }, rect_end_area = { 1500, 30, 1540, 200 },
      rect_full_area = { -200, 30, 1000, 200 }, pos_start = { -300, 30 }, move_type = 1 },
    { node = "gb9_cloud_3", fx = "fx_gb_cloud_drift", is_random_appear = true,
      rect_start_area = { -300, 30, -260, 200 }, rect_end_area = { 1500, 30, 1540, 200 },
      rect_full_area = { -200, 30, 1000, 200 }, pos_start = { -300, 30 }, move_type = 1 },
    { node = "gb9_cloud_1", fx = "fx_gb_cloud_drift", is_random_appear = true,
      rect_start_area = { -300, 30, -260, 200 }, rect_end_area = { 1500, 30, 1540, 200 },
      rect_full_area = { -200, 30, 1000, 200 }, pos_start = { -300, 30 }, move_type = 1 },
  },
}
effect_wave_cloudbig = { node = "gb9_cloudbig", start_pos = { 0, 40 }, vel = 0.25, dir = 2 }
effect_surf_wave1_1 = { node = "gb9_foam", num_nodes = 1, fx = "fx_gb9_foam", num_fx = 1, min_surfs = 2, max_surfs = 4,
  min_surfs_time = 4000, max_surfs_time = 9000, min_surfs_ver = 2, max_surfs_ver = 6,
  min_surfs_ver_time = 3000, max_surfs_ver_time = 7000, num_every_time = 1,
  intersect_rect = { start = { 80, 600, 900, 640 }, endd = { 100, 610, 940, 660 } } }
effect_surf_wave2_1 = { node = "gb9_glint", num_nodes = 1, fx = "fx_gb9_glint", num_fx = 1, min_surfs = 2, max_surfs = 5,
  min_surfs_time = 4000, max_surfs_time = 9000, min_surfs_ver = 2, max_surfs_ver = 6,
  min_surfs_ver_time = 3000, max_surfs_ver_time = 7000, num_every_time = 1,
  intersect_rect = { start = { 60, 450, 980, 560 }, endd = { 60, 450, 980, 560 } } }
