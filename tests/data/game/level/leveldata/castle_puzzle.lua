-- A level file: its layout keys and a global of its own.
tiles = { yy_0 = { 1, 1, 1 } }
predefined_element = {}
last_file = "castle_puzzle"
