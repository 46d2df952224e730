-- Named hit areas, grouped by the screen or object they serve. An area is made of nr rectangles
-- {x, y, w, h} (all four edges inside), nc circles {x, y, r} (the rim outside) and np polygons
-- {n, x1, y1, ..., xn, yn} (at most 100 vertices), in screen pixels; sx, sy is the reference point
-- that a caller's position moves the area to.

-- The hero mode: the coin count on its build panel.
a18_extra = {
  coins = { nr = 1, rect = { { 412, 690, 200, 60 } } },
}

-- The map HUD: its whole interface with the buy strip and without it (the menu, view, play and
-- gold panels), over which the city map takes no input; the play button; and the places of the
-- HUD's hover hints.
a3_map = {
  all_interface_info = {
    nr = 5,
    rect = { { 8, 10, 152, 80 }, { 10, 666, 92, 92 }, { 792, 670, 220, 84 },
             { 282, 640, 460, 124 }, { 796, 8, 220, 64 } },
  },
  all_interface_info_nobuy = {
    nr = 4,
    rect = { { 8, 10, 152, 80 }, { 10, 666, 92, 92 }, { 792, 670, 220, 84 },
             { 796, 8, 220, 64 } },
  },
  button_play = { nr = 1, rect = { { 796, 674, 212, 76 } } },
  hint_menu = { nc = 1, circ = { { 50, 48, 24 } } },
  hint_help = { nc = 1, circ = { { 118, 48, 24 } } },
  hint_view = { nc = 1, circ = { { 56, 710, 28 } } },
  hint_play = { nr = 1, rect = { { 796, 674, 212, 76 } } },
  hint_gold = { nr = 1, rect = { { 796, 8, 220, 64 } } },
}

-- The view mode's small panel at the bottom of the screen: while the mouse rests on it, it stays.
a31_view = {
  main = { nr = 1, rect = { { 392, 674, 240, 84 } } },
}

-- The main menu: the whole of its interface (the marble panel with the title above it, the
-- player's card, the view and exit buttons), over which the city map takes no input; and three
-- small places on the title (the left laurel's tip, the right laurel's tip, the medallion) whose
-- clicks in this order open the build information.
a2_mainmenu = {
  all_interface = {
    nr = 3,
    rect = { { 14, 16, 400, 696 }, { 672, 0, 308, 194 }, { 826, 644, 180, 104 } },
  },
  al_place_1 = { nc = 1, circ = { { 42, 86, 16 } } },
  al_place_2 = { nc = 1, circ = { { 386, 86, 16 } } },
  al_place_3 = { nc = 1, circ = { { 214, 118, 18 } } },
}
