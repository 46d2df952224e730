// Every global of the game back to its state before the program's entry ran, so that tests can
// start the game again in the same process. The engine has its own (Core::ResetForTests).
//
// A screen puts its own globals back through the reset of its entry in the screen list; any other
// module that adds a global adds it here. A value left over from an earlier start would let one
// test's game leak into the next.
#pragma once

namespace tolvarin {

void ResetGameForTests();

}  // namespace tolvarin
