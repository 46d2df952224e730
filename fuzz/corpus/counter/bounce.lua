FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
COUNTER["bounce"] = {1, 1, 2, 7, 3, 5, 2, 1, true, 40, 120, 3, 200, 300, 6, 10, 20, 100, 70,
  subcycles = { { frame1 = 2, frame2 = 4, repeat_min = 1, repeat_max = 3 }, { frame1 = 6, frame2 = 5, repeat_min = 0, repeat_max = 2 } }}
COUNTER["backward"] = {0, 1, 0, 4, 4, -10000, 0, 2, false, 0}
