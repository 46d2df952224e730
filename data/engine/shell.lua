-- The game shell's own nodes: the four borders drawn around the picture on every frame (empty
-- until their art comes; they frame a wide screen). The frame-rate text, nt_global_fps, is one of
-- the engine's own nodes.

local function base_node(x, y)
  return {
    type = 0,
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
  }
end

NODES["wide_border_stone2_l"] = base_node(0, 0)
NODES["wide_border_stone2_r"] = base_node(1024, 0)
NODES["wide_upborder_black_u"] = base_node(0, 0)
NODES["wide_upborder_black_d"] = base_node(0, 768)
