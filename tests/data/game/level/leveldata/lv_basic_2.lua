-- A level file that sets no layout keys: the previous level's must not remain.
last_file = "lv_basic_2"
