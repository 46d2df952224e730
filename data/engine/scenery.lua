-- Shared pieces of the scenery and the screens: "empty", a bare node that groups others, and
-- "nofx", an animation that holds a node still where it stands (a parent-less surf effect takes
-- its position, the origin, as its offset).
NODES["empty"] = {
  type = 0,
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}

FX["nofx"] = {
  stopflags = 0,
  pos = { 0, 0, 0, 0 },
}
