CONFIG = { fullscreen = true, sound_volume = 30.5, fullscreen_width = 800 }
