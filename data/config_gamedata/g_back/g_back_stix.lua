-- The background "g_back_stix": the Styx, by the temple.
-- Its picture is resource group "113" (engine/g_back.lua); no ambient sounds yet.
-- The field's outline takes border_color {a, r, g, b}.
max_textures = 1
tex_num = { 113 }
sounds = {
  sound_surr_num = 0,
  sound_surr_name = {},
  sound_surr_time = {},
}
border_color = { 255, 196, 176, 226 }
