-- A level file that fails while it runs.
tiles = { yy_0 = { 1, 1, 1 } }
error("broken level")
