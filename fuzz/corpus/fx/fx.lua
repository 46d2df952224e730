FONTS = FONTS or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
NODES = NODES or {}
FX = FX or {}
COUNTER = COUNTER or {}
PS = PS or {}
GUI = GUI or {}
CURSOR = CURSOR or {}
-- FX: animations of a node's position, angle, scales and colour, started by name. Times are in
-- milliseconds; "pos" is the start and end point {x0, y0, x1, y1} that a caller's -1000 falls back
-- to (a node passes its own position as the start).
FX = {
  -- Invisible where the node stands, for good: nodes that start hidden until their own effect.
  noalpha = {
    stopflags = 1, lifetime = 0,
    pos = { 0, 0, 0, 0 },
    color_a = { type = 1, param = 0, data = { 0, 0, 0 } },
  },
  -- From transparent to opaque in half a second, in place.
  fade_in = {
    stopflags = 1, lifetime = 500,
    pos = { 0, 0, 0, 0 },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255 } },
  },
  -- From the start to the end point in a straight line, fast at first and slowing down towards
  -- the end (the speed follows the share of the way done); finished on arrival.
  slide = {
    stopflags = 2,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, 1600, 1600, 100, 200, 200 } },
  },
}
