-- The background "g_back_favn": the faun's glade.
-- Its pictures are resource group "424" (engine/backgrounds/).
max_textures = 1
tex_num = { 424 }
sounds = {
  sound_surr_num = 2,
  sound_surr_name = { "amb_crickets", "amb_harp" },
  sound_surr_time = { { 5000, 11000 }, { 12000, 25000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 250, 250, 190 }
effectc_cloud_1 = {
  dir_border = 2, limit_border_min = -400, limit_border_max = 1400, num_clouds = 3,
  clouds = {
    { node = "gb24_cloud_1", fx = "fx_gb_cloud_drift", is_random_appear = true,
      rect_start_area = { -300, 20, -260, 160 }, rect_end_area = { 1500, 20, 1540, 160 },
      rect_full_area = { -200, 20, 1000, 160 }, pos_start = { -300, 20 }, move_type = 1 },
    { node = "gb24_cloud_2", fx = "fx_gb_cloud_drift", is_random_appear = true,
      rect_start_area = { -300, 20, -260, 160 }, rect_end_area = { 1500, 20, 1540, 160 },
      rect_full_area = { -200, 20, 1000, 160 }, pos_start = { -300, 20 }, move_type = 1 },
    { node = "gb24_cloud_3", fx = "fx_gb_cloud_drift", is_random_appear = true,
      rect_start_area = { -300, 20, -260, 160 }, rect_end_area = { 1500, 20, 1540, 160 },
      rect_full_area = { -200, 20, 1000, 160 }, pos_start = { -300, 20 }, move_type = 1 },
  },
}
effects_notes = { node = "gb24_note", num_nodes = 2, fx = "fx_gb24_note", num_fx = 1, min_surfs = 1, max_surfs = 4,
  min_surfs_time = 4000, max_surfs_time = 9000, min_surfs_ver = 3, max_surfs_ver = 8,
  min_surfs_ver_time = 3000, max_surfs_ver_time = 7000, num_every_time = 1,
  intersect_rect = { start = { 830, 470, 880, 500 }, endd = { 760, 300, 940, 380 } } }
