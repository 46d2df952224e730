-- g_back_vortex 2
-- The background "g_back_vortex": the vortex behind the mountain.
-- Its pictures are resource group "420" (engine/backgrounds/).
max_textures = 1
tex_num = { 420 }
sounds = {
  sound_surr_num = 1,
  sound_surr_name = { "amb_wind" },
  sound_surr_time = { { 4000, 9000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 226, 200, 255 }
