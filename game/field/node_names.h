// The names a turn asks for again and again, built once: the frame path formats no text and
// builds no string longer than the library keeps in place.
#pragma once

#include <string>

namespace tolvarin::FieldNames {

// "g_select_%1%" for 1..8 (the 9th cell on plays the 8th).
const std::string& SelectSound(int length);
// "g_chain_%1%" for 1..5.
const std::string& ChainSound(int n);
// "strelka_<direction>_<colour>"; colour a skin or 20.
const std::string& Arrow(int direction, int colour);
// "element_fly_0_%1%", "mig_el_%1%" (20 for none), "element_0_%1%" by skin.
const std::string& FlyingChip(int skin);
const std::string& Blink(int skin);
const std::string& Chip(int skin);
// "padenie_free_el_%1%" for 0..7.
const std::string& DropOff(int n);

extern const std::string kFall;        // "padenie_el_na_pole"
extern const std::string kBounce;      // "padenie_el_na_pole_podskok"
extern const std::string kIntoPort;    // "padenie_el_v_port"
extern const std::string kOutOfPort;   // "padenie_el_iz_porta"
extern const std::string kCoinAppear;  // "rom_poyavl_moneta"
extern const std::string kTremble;     // "droj_videlen_el"

}  // namespace tolvarin::FieldNames
