#include "game/ui/hit_areas.h"

#include <algorithm>
#include <array>
#include <boost/format.hpp>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "game/base/data_reader.h"
#include "game/base/geometry.h"
#include "qelt_engine/core/qelt_input.h"
#include "qelt_engine/core/qelt_log.h"

namespace tolvarin {

using qelt_engine::hgeVector;

namespace {

const char* const kModule = "intersects";
const char* const kFile = "intersects.lua";

std::unique_ptr<qelt_engine::Lua::State> g_lua;

// An int, saturated: offsets and data together may leave int's range.
int Sat(long long v) {
  return static_cast<int>(std::max<long long>(
      std::numeric_limits<int>::min(), std::min<long long>(std::numeric_limits<int>::max(), v)));
}

// How many of count entries the array holds: never more than it lists.
int Available(const DataReader& array, int count) {
  if (count <= 0) return 0;
  return std::min(count, array.Length());
}

// Once after loading, every value the test reads, so that what is wrong is said once: counts that
// reach past their arrays, shapes that are no tables, numbers that are none and polygons too large
// for the test, which reads only what fits. The test itself reads quietly.
void ReportAreas(const std::vector<std::string>& groups) {
  // How many numbers each shape holds; 0 for a polygon, which gives its vertex count first.
  static const struct {
    const char* count;
    const char* array;
    int numbers;
  } kShapes[] = {{"nr", "rect", 4}, {"nc", "circ", 3}, {"np", "polygon", 0}};
  const DataReader globals = DataReader::Globals(Intersects(), kFile);
  for (const std::string& group : groups) {
    if (!globals.Quiet().Sub(group).Exists()) continue;  // a global that is no table is no group
    const DataReader g = globals.Sub(group);
    for (const std::string& name : g.Keys()) {
      if (!g.Quiet().Sub(name).Exists()) continue;  // not an area
      const DataReader area = g.Sub(name);
      area.Int("sx");
      area.Int("sy");
      for (const auto& shape : kShapes) {
        const int count = area.Int(shape.count);
        const DataReader array = area.Sub(shape.array);
        const int available = Available(array, count);
        if (available < count)
          LogDataWarning(kFile, area.path(),
                         (boost::format("%1% = %2%, but %3% lists only %4%") % shape.count % count %
                          shape.array % available)
                             .str());
        for (int i = 1; i <= available; ++i) {
          const DataReader entry = array.Sub(i);
          if (!entry.Exists()) continue;
          int numbers = shape.numbers;
          if (numbers == 0) {
            const int vertices = entry.Int(1);
            if (vertices > kMaxPolygonVertices)
              LogDataWarning(kFile, entry.path(),
                             (boost::format("%1% vertices; only the first %2% are used") %
                              vertices % kMaxPolygonVertices)
                                 .str());
            numbers = 1 + 2 * std::clamp(vertices, 0, kMaxPolygonVertices);
          }
          for (int k = 1; k <= numbers; ++k) entry.Int(k);
        }
      }
    }
  }
}

}  // namespace

qelt_engine::Lua::State& Intersects() {
  if (!g_lua) g_lua = std::make_unique<qelt_engine::Lua::State>();
  return *g_lua;
}

void ResetIntersectsForTests() { g_lua.reset(); }

void LoadIntersects() {
  try {
    const std::string folder =
        DataReader::Globals(qelt_engine::Lua::State::Instance(), kEngineDataFile)
            .Text("shared_config_dir");
    qelt_engine::Lua::State& lua = Intersects();
    const std::vector<std::string> before = DataReader::Globals(lua, kFile).Keys();
    if (lua.DoFile(folder + kFile) != 0) return;
    const std::set<std::string> known(before.begin(), before.end());
    std::vector<std::string> groups;
    for (const std::string& key : DataReader::Globals(lua, kFile).Keys())
      if (known.count(key) == 0) groups.push_back(key);
    std::sort(groups.begin(), groups.end());
    ReportAreas(groups);
  } catch (const qelt_engine::Lua::Error&) {
    qelt_engine::Log(qelt_engine::LogLevel::Error, kModule, __LINE__,
                     "intersects.lua could not be read");
  }
}

bool TestIntersect(const std::string& group, const std::string& name, int x, int y, int posX,
                   int posY) {
  try {
    // Quiet: LoadIntersects has said once what is wrong with the data.
    const DataReader area = DataReader::Globals(Intersects(), kFile).Quiet().Sub(group).Sub(name);
    if (!area.Exists()) return false;
    const int nr = area.Int("nr");
    const int nc = area.Int("nc");
    const int np = area.Int("np");
    const int sx = area.Int("sx");
    const int sy = area.Int("sy");
    long long dx = 0, dy = 0;
    if (posX != kNoPosition && posY != kNoPosition) {
      dx = static_cast<long long>(posX) - sx;
      dy = static_cast<long long>(posY) - sy;
    }

    const DataReader rects = area.Sub("rect");
    for (int i = 1, n = Available(rects, nr); i <= n; ++i) {
      const DataReader r = rects.Sub(i);
      if (!r.Exists()) continue;
      if (PointInRect(x, y, Sat(r.Int(1) + dx), Sat(r.Int(2) + dy), r.Int(3), r.Int(4)))
        return true;
    }

    const DataReader circles = area.Sub("circ");
    for (int i = 1, n = Available(circles, nc); i <= n; ++i) {
      const DataReader c = circles.Sub(i);
      if (!c.Exists()) continue;
      if (PointInCircle(x, y, Sat(c.Int(1) + dx), Sat(c.Int(2) + dy), c.Int(3))) return true;
    }

    const DataReader polygons = area.Sub("polygon");
    std::array<hgeVector, kMaxPolygonVertices> v;
    for (int i = 1, n = Available(polygons, np); i <= n; ++i) {
      const DataReader p = polygons.Sub(i);
      if (!p.Exists()) continue;
      const int count = std::min(p.Int(1), kMaxPolygonVertices);
      for (int k = 0; k < count; ++k)
        v[static_cast<std::size_t>(k)] = hgeVector(static_cast<float>(p.Int(2 + 2 * k) + dx),
                                                   static_cast<float>(p.Int(3 + 2 * k) + dy));
      if (PointInPolygon(static_cast<float>(x), static_cast<float>(y), v.data(), count))
        return true;
    }
  } catch (const qelt_engine::Lua::Error&) {
    // Only a Lua stack without room gets here; the area counts as missed.
  }
  return false;
}

bool TestMouseIntersect(const std::string& group, const std::string& name, int posX, int posY) {
  const hgeVector mouse = qelt_engine::Input::GetMousePos();
  return TestIntersect(group, name, TruncToInt(mouse.x), TruncToInt(mouse.y), posX, posY);
}

bool TestMouseIntersectF(const std::string& group, const std::string& name, float posX,
                         float posY) {
  return TestMouseIntersect(group, name, TruncToInt(posX), TruncToInt(posY));
}

}  // namespace tolvarin
