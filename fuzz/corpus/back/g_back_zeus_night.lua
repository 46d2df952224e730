-- g_back_zeus_night 1
-- The background "g_back_zeus_night": Zeus's temple by night.
-- Its picture is resource group "113" (engine/g_back.lua) until it has scenery of its own.
max_textures = 1
tex_num = { 113 }
sounds = {
  sound_surr_num = 1,
  sound_surr_name = { "amb_crickets" },
  sound_surr_time = { { 7000, 14000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 210, 210, 255 }
