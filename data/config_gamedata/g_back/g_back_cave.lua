-- The background "g_back_cave": the cave's mouth above the meadow.
-- Its picture is resource group "112" (engine/g_back.lua); no ambient sounds yet.
-- The field's outline takes border_color {a, r, g, b}.
max_textures = 1
tex_num = { 112 }
sounds = {
  sound_surr_num = 0,
  sound_surr_name = {},
  sound_surr_time = {},
}
border_color = { 255, 214, 196, 160 }
