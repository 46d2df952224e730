/*
 * Tests points against named hit areas, made of rectangles, circles and polygons, that
 * intersects.lua defines in a Lua state of its own. LoadIntersects runs the file once and logs
 * areas whose counts do not fit their data; TestIntersect then reads the area afresh from Lua at
 * each call and keeps within the same limits. The mouse versions only supply the point. An unknown
 * group or area counts as missed, so tests made before loading simply fail.
 */
#include "game/shell/intersects.h"

#include <algorithm>
#include <array>
#include <boost/format.hpp>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "game/shell/geometry.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_log.h"

namespace tolvarin {

using qelt_engine::hgeVector;
using qelt_engine::Lua::StackValue;

namespace {

const char* const kModule = "intersects";

std::unique_ptr<qelt_engine::Lua::State> g_lua;

// An int, saturated: offsets and data together may leave int's range.
int Sat(long long v) {
  // Held at the nearest limit instead of wrapping round: 3000000000 becomes 2147483647.
  return static_cast<int>(std::max<long long>(
      std::numeric_limits<int>::min(), std::min<long long>(std::numeric_limits<int>::max(), v)));
}

// How many of count entries the array holds: never more than it lists.
int Available(const StackValue& array, int count) {
  // A count of 5 over 3 listed entries gives 3; a zero or negative count, or an array that is no
  // table, gives 0.
  if (count <= 0) return 0;
  return std::min(count, array.IsTable() ? array.Length() : 0);
}

// Once after loading: the areas whose counts reach past their arrays or whose polygons are too
// large for the test, which reads only what fits.
void ReportOversizedAreas(const std::vector<std::string>& groups) {
  using qelt_engine::LogF;
  using qelt_engine::LogLevel;
  // Each pair is the field with the count and the array it counts.
  static const char* const kShapes[3][2] = {{"nr", "rect"}, {"nc", "circ"}, {"np", "polygon"}};
  for (const std::string& group : groups) {
    const StackValue g = Intersects().GetGlobal(group);
    for (const std::string& name : g.GetKeys()) {
      const StackValue area = g[name];
      if (!area.IsTable()) continue;
      for (const auto& shape : kShapes) {
        const int count = area[shape[0]].ToInt();
        const StackValue array = area[shape[1]];
        // A negative count gives no line, since Available answers 0, which is not less.
        if (Available(array, count) < count)
          LogF(LogLevel::Warning, kModule, __LINE__,
               boost::format("area [%1%].[%2%]: %3% = %4%, but %5% lists only %6%") % group % name %
                   shape[0] % count % shape[1] % Available(array, count));
      }
      const StackValue polygons = area["polygon"];
      // Limited as in the test itself, so that entries the test will not reach are not reported.
      const int np = Available(polygons, area["np"].ToInt());
      for (int i = 1; i <= np; ++i) {
        const StackValue p = polygons[i];
        if (!p.IsTable()) continue;
        // A polygon's first entry is its number of vertices; the coordinates follow it.
        const int n = p[1].ToInt();
        if (n > kMaxPolygonVertices)
          LogF(LogLevel::Warning, kModule, __LINE__,
               boost::format("area [%1%].[%2%]: polygon %3% has %4% vertices; only the first %5% "
                             "are used") %
                   group % name % i % n % kMaxPolygonVertices);
      }
    }
  }
}

}  // namespace

qelt_engine::Lua::State& Intersects() {
  if (!g_lua) g_lua = std::make_unique<qelt_engine::Lua::State>();
  return *g_lua;
}

// References from Intersects() must not be kept across this, as the state they point to is
// destroyed.
void ResetIntersectsForTests() { g_lua.reset(); }

void LoadIntersects() {
  try {
    // Folder and file name are joined without a separator, so the setting has to end with one.
    const std::string folder =
        qelt_engine::Lua::State::Instance().GetGlobal("shared_config_dir").ToString();
    qelt_engine::Lua::State& lua = Intersects();
    // The names present before the run, among them Lua's own globals, so that only what the file
    // adds is taken for a group. On a second load into the same state the groups are already known
    // and are not checked again.
    const std::vector<std::string> before = lua.GetGlobal("_G").GetKeys();
    if (lua.DoFile(folder + "intersects.lua") != 0) return;
    const std::set<std::string> known(before.begin(), before.end());
    std::vector<std::string> groups;
    for (const std::string& key : lua.GetGlobal("_G").GetKeys())
      if (known.count(key) == 0) groups.push_back(key);
    // Lua gives table keys in no fixed order; sorting keeps the groups in the same order in each
    // log.
    std::sort(groups.begin(), groups.end());
    ReportOversizedAreas(groups);
  } catch (const qelt_engine::Lua::Error&) {
    qelt_engine::Log(qelt_engine::LogLevel::Error, kModule, __LINE__,
                     "intersects.lua could not be read");
  }
}

// Tries rectangles, then circles, then polygons, and ends at the first hit. With a position given,
// the area is moved from its own place (sx, sy) to that position before the test.
bool TestIntersect(const std::string& group, const std::string& name, int x, int y, int posX,
                   int posY) {
  try {
    const StackValue g = Intersects().GetGlobal(group);
    if (!g.IsTable()) return false;
    const StackValue area = g[name];
    if (!area.IsTable()) return false;
    const int nr = area["nr"].ToInt();
    const int nc = area["nc"].ToInt();
    const int np = area["np"].ToInt();
    const int sx = area["sx"].ToInt();
    const int sy = area["sy"].ToInt();
    // The shift of the whole area: with sx = 100 and posX = 130, dx is 30 and a rectangle at x =
    // 110 is tested at 140. If either coordinate is kNoPosition, both shifts stay 0. It is long
    // long because the difference of two ints may not fit an int.
    long long dx = 0, dy = 0;
    if (posX != kNoPosition && posY != kNoPosition) {
      dx = static_cast<long long>(posX) - sx;
      dy = static_cast<long long>(posY) - sy;
    }

    const StackValue rects = area["rect"];
    for (int i = 1, n = Available(rects, nr); i <= n; ++i) {
      const StackValue r = rects[i];
      if (!r.IsTable()) continue;
      // Only the first two numbers move with the area; the third and fourth are used as they
      // stand. The sum is made in long long, as dx is, and Sat brings it back to an int.
      if (PointInRect(x, y, Sat(r[1].ToInt() + dx), Sat(r[2].ToInt() + dy), r[3].ToInt(),
                      r[4].ToInt()))
        return true;
    }

    const StackValue circles = area["circ"];
    for (int i = 1, n = Available(circles, nc); i <= n; ++i) {
      const StackValue c = circles[i];
      if (!c.IsTable()) continue;
      // Here too the shift applies to the first two numbers and not to the third.
      if (PointInCircle(x, y, Sat(c[1].ToInt() + dx), Sat(c[2].ToInt() + dy), c[3].ToInt()))
        return true;
    }

    const StackValue polygons = area["polygon"];
    // One buffer for all polygons: each writes over the last, and only its first count vertices
    // are passed on, so leftovers do no harm.
    std::array<hgeVector, kMaxPolygonVertices> v;
    for (int i = 1, n = Available(polygons, np); i <= n; ++i) {
      const StackValue p = polygons[i];
      if (!p.IsTable()) continue;
      // Held to the size of v, which the loop below would otherwise write past.
      const int count = std::min(p[1].ToInt(), kMaxPolygonVertices);
      // The entries are {n, x, y, x, y, ...}, so vertex 0 is read from 2 and 3, and vertex 2 from
      // 6 and 7.
      for (int k = 0; k < count; ++k)
        v[static_cast<std::size_t>(k)] = hgeVector(static_cast<float>(p[2 + 2 * k].ToInt() + dx),
                                                   static_cast<float>(p[3 + 2 * k].ToInt() + dy));
      if (PointInPolygon(static_cast<float>(x), static_cast<float>(y), v.data(), count))
        return true;
    }
  } catch (const qelt_engine::Lua::Error&) {
    // Only a Lua stack without room gets here; the area counts as missed.
  }
  return false;
}

// The position goes on unchanged, so kNoPosition still leaves the area where its data puts it.
bool TestMouseIntersect(const std::string& group, const std::string& name, int posX, int posY) {
  const hgeVector mouse = qelt_engine::Input::GetMousePos();
  return TestIntersect(group, name, TruncToInt(mouse.x), TruncToInt(mouse.y), posX, posY);
}

// For callers that keep positions as floats; they become ints in the same way as the mouse
// coordinates.
bool TestMouseIntersectF(const std::string& group, const std::string& name, float posX,
                         float posY) {
  return TestMouseIntersect(group, name, TruncToInt(posX), TruncToInt(posY));
}

}  // namespace tolvarin
