-- Named hit areas, grouped by the screen or object they serve. An area is made of nr rectangles
-- {x, y, w, h} (all four edges inside), nc circles {x, y, r} (the rim outside) and np polygons
-- {n, x1, y1, ..., xn, yn} (at most 100 vertices), in screen pixels; sx, sy is the reference point
-- that a caller's position moves the area to.

-- The hero mode: the coin count on its build panel.
a18_extra = {
  coins = { nr = 1, rect = { { 412, 690, 200, 60 } } },
}
