FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
FX["wobble"] = {
  stopflags = 3, restarts = 2, lifetime = 800,
  pos = { 10, 20, 200, 120 },
  motion = { type = 1 },
  velocity = { type = 2, param = 1, period = 0.5, data = { 0, 100, 200, 50, -10000, 300, 100, 0, 0 } },
  angle = { type = 1, param = 0, period = 400, data = { 0, 0, 0, 200, 90, 180, 400, 0, 0 } },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 800, 2, 2 } },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 800, 0.5, 0.5 } },
  color_r = { type = 1, param = 0, data = { 0, 255, 255, 800, 0, 0 } },
  pause = { type = 1, param = 0, data = { 0, 1, 1, 400, 0.5, 0.5 } },
  additional_modules = { { name = "glow", func = { type = 1, param = 0, data = { 0, 0, 1 } } } },
}
