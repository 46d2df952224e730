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
  -- A build slot and a variant button, around their centres.
  buy_slot = { nr = 1, sx = 0, sy = 0, rect = { { -48, -46, 96, 92 } } },
  shop_slot = { nr = 1, sx = 0, sy = 0, rect = { { -44, -44, 88, 88 } } },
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

-- The city map's buildings: for each, the area of its ruin ("_u") and of the standing building
-- ("_b") around the picture on its site, which are also their click zones; for the scenery, the
-- area of its picture. Sites as in gamedata\m_map\m_builds.lua.
map = {
  build_tower_u = { np = 1, polygon = { { 6, 10, 90, 10, 50, 26, 34, 86, 34, 102, 50, 102, 90 } } },
  build_tower_b = { np = 1, polygon = { { 6, 10, 90, 10, 40, 32, 4, 80, 4, 102, 40, 102, 90 } } },
  build_stable_u = { np = 1, polygon = { { 6, 216, 90, 216, 50, 232, 34, 292, 34, 308, 50, 308, 90 } } },
  build_stable_b = { np = 1, polygon = { { 6, 216, 90, 216, 40, 238, 4, 286, 4, 308, 40, 308, 90 } } },
  build_parfenon_u = { np = 1, polygon = { { 6, 346, 98, 346, 58, 362, 42, 422, 42, 438, 58, 438, 98 } } },
  build_parfenon_b = { np = 1, polygon = { { 6, 346, 98, 346, 48, 368, 12, 416, 12, 438, 48, 438, 98 } } },
  build_szeus_u = { np = 1, polygon = { { 6, 476, 90, 476, 50, 492, 34, 552, 34, 568, 50, 568, 90 } } },
  build_szeus_b = { np = 1, polygon = { { 6, 476, 90, 476, 40, 498, 4, 546, 4, 568, 40, 568, 90 } } },
  build_lighthouse_u = { np = 1, polygon = { { 6, 604, 98, 604, 58, 620, 42, 680, 42, 696, 58, 696, 98 } } },
  build_lighthouse_b = { np = 1, polygon = { { 6, 604, 98, 604, 48, 626, 12, 674, 12, 696, 48, 696, 98 } } },
  build_mill_u = { np = 1, polygon = { { 6, 42, 202, 42, 162, 58, 146, 118, 146, 134, 162, 134, 202 } } },
  build_mill_b = { np = 1, polygon = { { 6, 42, 202, 42, 152, 64, 116, 112, 116, 134, 152, 134, 202 } } },
  build_theatre_u = { np = 1, polygon = { { 6, 310, 206, 310, 166, 326, 150, 386, 150, 402, 166, 402, 206 } } },
  build_theatre_b = { np = 1, polygon = { { 6, 310, 206, 310, 156, 332, 120, 380, 120, 402, 156, 402, 206 } } },
  build_ztemple_u = { np = 1, polygon = { { 6, 430, 198, 430, 158, 446, 142, 506, 142, 522, 158, 522, 198 } } },
  build_ztemple_b = { np = 1, polygon = { { 6, 430, 198, 430, 148, 452, 112, 500, 112, 522, 148, 522, 198 } } },
  build_sathene_u = { np = 1, polygon = { { 6, 550, 210, 550, 170, 566, 154, 626, 154, 642, 170, 642, 210 } } },
  build_sathene_b = { np = 1, polygon = { { 6, 550, 210, 550, 160, 572, 124, 620, 124, 642, 160, 642, 210 } } },
  build_sheep_u = { np = 1, polygon = { { 6, 38, 318, 38, 278, 54, 262, 114, 262, 130, 278, 130, 318 } } },
  build_sheep_b = { np = 1, polygon = { { 6, 38, 318, 38, 268, 60, 232, 108, 232, 130, 268, 130, 318 } } },
  build_bridge_u = { np = 1, polygon = { { 6, 154, 312, 154, 272, 170, 256, 230, 256, 246, 272, 246, 312 } } },
  build_bridge_b = { np = 1, polygon = { { 6, 154, 312, 154, 262, 176, 226, 224, 226, 246, 262, 246, 312 } } },
  build_forum_u = { np = 1, polygon = { { 6, 386, 316, 386, 276, 402, 260, 462, 260, 478, 276, 478, 316 } } },
  build_forum_b = { np = 1, polygon = { { 6, 386, 316, 386, 266, 408, 230, 456, 230, 478, 266, 478, 316 } } },
  build_philosofy_u = { np = 1, polygon = { { 6, 506, 322, 506, 282, 522, 266, 582, 266, 598, 282, 598, 322 } } },
  build_philosofy_b = { np = 1, polygon = { { 6, 506, 322, 506, 272, 528, 236, 576, 236, 598, 272, 598, 322 } } },
  build_port_u = { np = 1, polygon = { { 6, 598, 324, 598, 284, 614, 268, 674, 268, 690, 284, 690, 324 } } },
  build_port_b = { np = 1, polygon = { { 6, 598, 324, 598, 274, 620, 238, 668, 238, 690, 274, 690, 324 } } },
  build_garden_u = { np = 1, polygon = { { 6, 30, 430, 30, 390, 46, 374, 106, 374, 122, 390, 122, 430 } } },
  build_garden_b = { np = 1, polygon = { { 6, 30, 430, 30, 380, 52, 344, 100, 344, 122, 380, 122, 430 } } },
  build_wind_u = { np = 1, polygon = { { 6, 160, 424, 160, 384, 176, 368, 236, 368, 252, 384, 252, 424 } } },
  build_wind_b = { np = 1, polygon = { { 6, 160, 424, 160, 374, 182, 338, 230, 338, 252, 374, 252, 424 } } },
  build_academy_u = { np = 1, polygon = { { 6, 470, 422, 470, 382, 486, 366, 546, 366, 562, 382, 562, 422 } } },
  build_academy_b = { np = 1, polygon = { { 6, 470, 422, 470, 372, 492, 336, 540, 336, 562, 372, 562, 422 } } },
  build_pottery_u = { np = 1, polygon = { { 6, 594, 434, 594, 394, 610, 378, 670, 378, 686, 394, 686, 434 } } },
  build_pottery_b = { np = 1, polygon = { { 6, 594, 434, 594, 384, 616, 348, 664, 348, 686, 384, 686, 434 } } },
  build_yard_u = { np = 1, polygon = { { 6, 24, 538, 24, 498, 40, 482, 100, 482, 116, 498, 116, 538 } } },
  build_yard_b = { np = 1, polygon = { { 6, 24, 538, 24, 488, 46, 452, 94, 452, 116, 488, 116, 538 } } },
  build_house2_u = { np = 1, polygon = { { 6, 154, 534, 154, 494, 170, 478, 230, 478, 246, 494, 246, 534 } } },
  build_house2_b = { np = 1, polygon = { { 6, 154, 534, 154, 484, 176, 448, 224, 448, 246, 484, 246, 534 } } },
  build_house1_u = { np = 1, polygon = { { 6, 284, 530, 284, 490, 300, 474, 360, 474, 376, 490, 376, 530 } } },
  build_house1_b = { np = 1, polygon = { { 6, 284, 530, 284, 480, 306, 444, 354, 444, 376, 480, 376, 530 } } },
  build_house3_u = { np = 1, polygon = { { 6, 398, 546, 398, 506, 414, 490, 474, 490, 490, 506, 490, 546 } } },
  build_house3_b = { np = 1, polygon = { { 6, 398, 546, 398, 496, 420, 460, 468, 460, 490, 496, 490, 546 } } },
  build_hospital_u = { np = 1, polygon = { { 6, 46, 648, 46, 608, 62, 592, 122, 592, 138, 608, 138, 648 } } },
  build_hospital_b = { np = 1, polygon = { { 6, 46, 648, 46, 598, 68, 562, 116, 562, 138, 598, 138, 648 } } },
  build_road_u = { np = 1, polygon = { { 6, 178, 646, 178, 606, 194, 590, 254, 590, 270, 606, 270, 646 } } },
  build_road_b = { np = 1, polygon = { { 6, 178, 646, 178, 596, 200, 560, 248, 560, 270, 596, 270, 646 } } },
  build_well_u = { np = 1, polygon = { { 6, 306, 642, 306, 602, 322, 586, 382, 586, 398, 602, 398, 642 } } },
  build_well_b = { np = 1, polygon = { { 6, 306, 642, 306, 592, 328, 556, 376, 556, 398, 592, 398, 642 } } },
  build_paladium_u = { np = 1, polygon = { { 6, 434, 650, 434, 610, 450, 594, 510, 594, 526, 610, 526, 650 } } },
  build_paladium_b = { np = 1, polygon = { { 6, 434, 650, 434, 600, 456, 564, 504, 564, 526, 600, 526, 650 } } },
  build_stadium_u = { np = 1, polygon = { { 6, 558, 662, 558, 622, 574, 606, 634, 606, 650, 622, 650, 662 } } },
  build_stadium_b = { np = 1, polygon = { { 6, 558, 662, 558, 612, 580, 576, 628, 576, 650, 612, 650, 662 } } },
  build_wall_u = { np = 1, polygon = { { 6, 44, 742, 44, 702, 60, 686, 120, 686, 136, 702, 136, 742 } } },
  build_wall_b = { np = 1, polygon = { { 6, 44, 742, 44, 692, 66, 656, 114, 656, 136, 692, 136, 742 } } },
  build_edip_u = { np = 1, polygon = { { 4, 178, 684, 250, 684, 250, 748, 178, 748 } } },
  build_tree1_u = { np = 1, polygon = { { 4, 446, 684, 486, 684, 486, 740, 446, 740 } } },
  build_tree2_u = { np = 1, polygon = { { 4, 560, 696, 600, 696, 600, 752, 560, 752 } } },
  build_tree3_u = { np = 1, polygon = { { 4, 280, 384, 320, 384, 320, 440, 280, 440 } } },
  build_tree4_u = { np = 1, polygon = { { 4, 680, 168, 720, 168, 720, 224, 680, 224 } } },
  build_landscape_u = { np = 1, polygon = { { 4, 278, 6, 382, 6, 382, 34, 278, 34 } } },
  build_river_u = { np = 1, polygon = { { 4, 282, 316, 354, 316, 354, 356, 282, 356 } } },
  build_sea_u = { np = 1, polygon = { { 4, 848, 488, 952, 488, 952, 552, 848, 552 } } },
  -- A townsperson, placed at its feet.
  man = { nr = 1, rect = { { -12, -38, 24, 38 } } },
}

-- The level's tasks panel: each slot closed at the screen's left edge (its plaque's part on the
-- screen), and opened (slid right, the whole plaque). Keep in step with g_interface's
-- pos_task_slot_* (qelt_game.lua) and the plaque (engine/g_int_task.lua).
g_int = {
  task_slot_1 = { nr = 1, rect = { { 0, 108, 142, 91 } } },
  task_full_1 = { nr = 1, rect = { { 0, 108, 237, 91 } } },
  task_slot_2 = { nr = 1, rect = { { 0, 214, 142, 91 } } },
  task_full_2 = { nr = 1, rect = { { 0, 214, 237, 91 } } },
  task_slot_3 = { nr = 1, rect = { { 0, 320, 142, 91 } } },
  task_full_3 = { nr = 1, rect = { { 0, 320, 237, 91 } } },
  task_slot_4 = { nr = 1, rect = { { 0, 426, 142, 91 } } },
  task_full_4 = { nr = 1, rect = { { 0, 426, 237, 91 } } },
}
