// The game's colours: a warm Mediterranean set (sea, sand, terracotta, olive, marble, gold) with
// dark brown lines. Assets take their colours from here so that they stay one family.
#pragma once

#include "tools/artgen/raster.h"

namespace artgen::palette {

inline const Color kInk = Rgb(0x3B2412);      // outlines, dark text (the dark fonts' colour)
inline const Color kInkDeep = Rgb(0x2B1A0E);  // the light fonts' outline
inline const Color kCream = Rgb(0xFFF4DC);    // light text, symbols
inline const Color kParchment = Rgb(0xF3E3BC);
inline const Color kMarble = Rgb(0xF4F0E6);
inline const Color kMarbleShade = Rgb(0xD8CFBE);
inline const Color kGold = Rgb(0xD4A73A);
inline const Color kGoldLight = Rgb(0xF6DC8A);
inline const Color kGoldDark = Rgb(0x8F6A1E);
inline const Color kTerracotta = Rgb(0xC2573A);
inline const Color kTerracottaDark = Rgb(0x8A3623);
inline const Color kSand = Rgb(0xE8D29E);
inline const Color kSandDark = Rgb(0xC6A66A);
inline const Color kOlive = Rgb(0x6F8F3A);
inline const Color kOliveDark = Rgb(0x4A6428);
inline const Color kOliveLight = Rgb(0xA3BC5E);
inline const Color kSeaDeep = Rgb(0x1D5A86);
inline const Color kSea = Rgb(0x2E86B0);
inline const Color kSeaLight = Rgb(0x7FC6E0);
inline const Color kSky = Rgb(0x9ED3EE);
inline const Color kStone = Rgb(0xB9B0A0);
inline const Color kStoneDark = Rgb(0x7D7466);
inline const Color kWhite = Rgb(0xFFFFFF);
inline const Color kBlack = Rgb(0x000000);

}  // namespace artgen::palette
