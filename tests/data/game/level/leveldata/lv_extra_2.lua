-- A level file: its layout keys and a global of its own.
tiles = { yy_0 = "lv_extra_2" }
predefined_element = {}
last_file = "lv_extra_2"
