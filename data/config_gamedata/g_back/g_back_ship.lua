-- The background "g_back_ship": a ship at sea behind the rocks.
-- Its pictures are resource group "412" (engine/backgrounds/).
max_textures = 1
tex_num = { 412 }
sounds = {
  sound_surr_num = 3,
  sound_surr_name = { "amb_surf", "amb_bubbles", "amb_wind" },
  sound_surr_time = { { 5000, 11000 }, { 9000, 18000 }, { 12000, 24000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 236, 246, 255 }
effect_surf_wave1_1 = { node = "gb12_wave", num_nodes = 2, fx = "fx_gb12_wave", num_fx = 1, min_surfs = 2, max_surfs = 4,
  min_surfs_time = 4000, max_surfs_time = 9000, min_surfs_ver = 2, max_surfs_ver = 6,
  min_surfs_ver_time = 3000, max_surfs_ver_time = 7000, num_every_time = 1,
  intersect_rect = { start = { 100, 420, 920, 560 }, endd = { 100, 430, 940, 580 } } }
effect_surf_wave2_1 = { node = "gb12_wave", num_nodes = 2, fx = "fx_gb12_wave", num_fx = 1, min_surfs = 2, max_surfs = 4,
  min_surfs_time = 4000, max_surfs_time = 9000, min_surfs_ver = 2, max_surfs_ver = 6,
  min_surfs_ver_time = 3000, max_surfs_ver_time = 7000, num_every_time = 1,
  intersect_rect = { start = { 0, 600, 1000, 660 }, endd = { 0, 610, 1024, 680 } } }
effect_surf_ray1_1 = { node = "gb12_ray", num_nodes = 1, fx = "fx_gb12_ray", num_fx = 1, min_surfs = 1, max_surfs = 2,
  min_surfs_time = 4000, max_surfs_time = 9000, min_surfs_ver = 2, max_surfs_ver = 4,
  min_surfs_ver_time = 3000, max_surfs_ver_time = 7000, num_every_time = 1,
  intersect_rect = { start = { 100, 0, 500, 10 }, endd = { 120, 0, 520, 10 } } }
effect_surf_ray2_1 = { node = "gb12_ray", num_nodes = 1, fx = "fx_gb12_ray", num_fx = 1, min_surfs = 1, max_surfs = 2,
  min_surfs_time = 4000, max_surfs_time = 9000, min_surfs_ver = 2, max_surfs_ver = 4,
  min_surfs_ver_time = 3000, max_surfs_ver_time = 7000, num_every_time = 1,
  intersect_rect = { start = { 600, 0, 900, 10 }, endd = { 620, 0, 920, 10 } } }
