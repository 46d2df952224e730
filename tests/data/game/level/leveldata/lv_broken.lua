-- A level file that fails while it runs.
tiles = { yy_0 = "lv_broken" }
error("broken level")
