// The named hit areas of intersects.lua: each global table of the file is a group, each of its
// table entries an area made of rectangles, circles and polygons around a reference point. The
// file runs once at start-up into a Lua state of its own; the tests read the tables anew each time
// and cache nothing.
//
// Rules easy to break: -10000 for a position means "where the file puts it" (both coordinates must
// be given to move an area); a group or area the file lacks answers false without a log line. The
// counts nr, nc and np never reach past their arrays and a polygon uses at most kMaxPolygonVertices
// vertices; LoadIntersects reports the areas that ask for more, and the shapes that are no tables,
// once (the test itself writes no line).
#pragma once

#include <string>

#include "qelt_engine/lua/qelt_lua.h"

namespace tolvarin {

constexpr int kNoPosition = -10000;
constexpr int kMaxPolygonVertices = 100;

qelt_engine::Lua::State& Intersects();

// Runs shared_config_dir followed directly by "intersects.lua" (the folder carries its own
// separator) into Intersects. A missing or failing file leaves the state empty, with the file's
// error line.
void LoadIntersects();

bool TestIntersect(const std::string& group, const std::string& name, int x, int y, int posX,
                   int posY);
// At the mouse position, truncated toward zero.
bool TestMouseIntersect(const std::string& group, const std::string& name, int posX = kNoPosition,
                        int posY = kNoPosition);
bool TestMouseIntersectF(const std::string& group, const std::string& name, float posX, float posY);

// A fresh, empty state, for tests that load again.
void ResetIntersectsForTests();

}  // namespace tolvarin
