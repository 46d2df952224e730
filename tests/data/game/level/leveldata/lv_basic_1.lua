-- A level file: its layout keys and a global that only it sets.
tiles = { yy_0 = { 1, 1, 1 } }
predefined_element = {}
last_file = "lv_basic_1"
basic_1_only = 11
