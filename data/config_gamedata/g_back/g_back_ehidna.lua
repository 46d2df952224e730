-- The background "g_back_ehidna": the serpent's gorge.
-- Its pictures are resource group "423" (engine/backgrounds/).
max_textures = 1
tex_num = { 423 }
sounds = {
  sound_surr_num = 1,
  sound_surr_name = { "amb_wind" },
  sound_surr_time = { { 6000, 14000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 220, 230, 200 }
