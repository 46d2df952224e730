-- g_back_sea_boats 1
-- The background "g_back_sea_boats": boats on the calm sea.
-- Its picture is resource group "111" (engine/g_back.lua) until it has scenery of its own.
max_textures = 1
tex_num = { 111 }
sounds = {
  sound_surr_num = 1,
  sound_surr_name = { "amb_surf" },
  sound_surr_time = { { 8000, 16000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 255, 244, 214 }
