-- A level file: its layout keys and a global of its own.
tiles = { yy_0 = "lv_med" }
predefined_element = {}
last_file = "lv_med"
