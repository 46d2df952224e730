// FONTS: every entry loaded as a font, then a text node in it laid out (wrapped, aligned, over
// several lines, with characters the font may lack) and stepped and drawn once.
#include "lua_table_fuzz.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace {

// A text node descriptor in the font, as a NODES entry would give it.
qelt_engine::NodeHandle MakeTextNode(const std::string& font, int align) {
  lua_State* L = qelt_engine::Lua::State::Instance().handle();
  lua_newtable(L);
  lua_pushinteger(L, 4);
  lua_setfield(L, -2, "type");
  lua_pushstring(L, font.c_str());
  lua_setfield(L, -2, "font");
  lua_pushinteger(L, align);
  lua_setfield(L, -2, "h_al");
  lua_pushinteger(L, 2 - align);
  lua_setfield(L, -2, "v_al");
  lua_pushinteger(L, 120);
  lua_setfield(L, -2, "max_width");
  lua_pushstring(L, "Tolvarin: ab cd\nÆrø «Voilà» — naïve Öl…");
  lua_setfield(L, -2, "text");
  lua_newtable(L);
  lua_pushinteger(L, 200);
  lua_setfield(L, -2, "x");
  lua_pushinteger(L, 1);
  lua_setfield(L, -2, "hscale");
  lua_pushinteger(L, 1);
  lua_setfield(L, -2, "vscale");
  lua_newtable(L);
  for (int i = 1; i <= 4; ++i) {
    lua_pushinteger(L, 255);
    lua_rawseti(L, -2, i);
  }
  lua_setfield(L, -2, "color");
  lua_setfield(L, -2, "node_data");
  const qelt_engine::Lua::StackValue descriptor(L, lua_gettop(L));
  return qelt_engine::NodeFactory::Instance().LoadNode(descriptor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace qe = qelt_engine;
  qelt_fuzz::TableFuzzEngine& e = qelt_fuzz::TableFuzzEngine::Get();
  e.RunInput(data, size);
  e.ReloadTables();
  // Every code below 0x180, the edges of the map and a surrogate.
  std::wstring all;
  for (wchar_t c = 1; c < 0x180; ++c) all += c;
  all += L"\x2014\x2026\xfffe\xffff\xd800 \n";
  int align = 0;
  for (const std::string& name : e.Keys("FONTS")) {
    const qe::FontHandle font = qe::Font::Load(name);
    font->MakeGlyphNode(L'A');
    qe::NodeHandle node = MakeTextNode(name, align);
    align = (align + 1) % 3;
    if (node->GetType() == 4) {
      auto& text = static_cast<qe::TextNode&>(*node);
      e.Show(node);
      qe::NodeHandle copy = text.Clone();
      static_cast<qe::TextNode&>(*copy).SetWideText(all);
      e.Show(copy);
    }
  }
  e.StepFrame();
  e.EndInput();
  return 0;
}
