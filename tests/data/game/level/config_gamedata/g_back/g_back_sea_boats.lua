-- A background with nothing to load or draw, so that the levels start without errors.
max_textures = 0
sounds = { sound_surr_num = 0 }
border_color = { 255, 255, 255, 255 }
