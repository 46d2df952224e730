-- g_back_lab 2
-- The background "g_back_lab": the labyrinth.
-- Its picture is resource group "113" (engine/g_back.lua) until it has scenery of its own.
max_textures = 1
tex_num = { 113 }
sounds = {
  sound_surr_num = 1,
  sound_surr_name = { "amb_wind" },
  sound_surr_time = { { 9000, 18000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 236, 214, 170 }
