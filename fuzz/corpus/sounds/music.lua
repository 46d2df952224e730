SOUNDS = { music_menu = {"sounds\\tune.mod", 2, true, 80}, music_map = {"sounds\\music_loop.wav", 1, true, 80}, click = {"sounds\\click.wav", 0, false, 100} }
