// The speech window's nodes on a small layout: which size holds a text, which corner a speaker's
// place picks for each owner, the two slots that cross-fade, closing, and a kind without layout.
#include "game/story/speech_window_nodes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/base/game_data.h"
#include "platform/image_codec.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/game/story/story_test_support.h"

namespace tolvarin {
namespace {

// One glyph 4 wide: line counts follow the newlines of a text. Each FX has its own lifetime, so
// that a node tells which one it runs.
const char* const kEngine = R"(
  local at = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
  TEXTURES = TEXTURES or {}
  TEXTURES.swin = { file = 'swin.png' }
  IMAGES = IMAGES or {}
  IMAGES.swin = { tex = 'swin', texture_bounded = true, hot_spot = { 0, 0 }, blend_mode = 2 }
  FONTS = FONTS or {}
  FONTS.swin = { image = 'swin', num_symbols = 1, fw = 4, fh = 4, dh = 0, w = { 4 } }
  NODES = NODES or {}
  NODES.empty = { type = 0, node_data = at }
  NODES.swin_main = { type = 0, node_data = at }
  for _, n in ipairs({ 'nt_one', 'nt_two', 'nt_three', 'nt_title', 'nt_empty' }) do
    NODES[n] = { type = 4, font = 'swin', text = '', node_data = at }
  end
  FX = FX or {}
  local function fx(ms) return { stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 } } end
  FX.m_man_dtext_dis, FX.m_man_dtext_app, FX.m_man_dtext_app_fast = fx(101), fx(202), fx(303)
)";

// s3 holds 1 line, s2 4 lines with a title and a face, s1 1 line.
const char* const kLayout = R"(
  local function corners(base)
    return { ul = { base, base + 1 }, ur = { base + 10, base + 11 },
             dr = { base + 20, base + 21 }, dl = { base + 30, base + 31 } }
  end
  m_man_swin = {
    swin_max_sizes = 3,
    swin_t_s1 = { text_node = 'nt_one', max_lines = 1, title_node = '', face = {},
                  back_node = 'back_s1', text_dpos = corners(100) },
    swin_t_s2 = { text_node = 'nt_two', max_lines = 4, title_node = 'nt_title',
                  face = { 'round', { 1, 2 }, { 3, 4 }, { 5, 6 }, { 7, 8 } },
                  back_node = 'back_s2', text_dpos = corners(200), title_dpos = corners(300) },
    swin_t_s3 = { text_node = 'nt_three', max_lines = 1, title_node = '', face = {},
                  back_node = 'back_s3', text_dpos = corners(400) },
  }
)";

// Each test starts with a closed window and a speaker named Ann at (100, 100), which picks the
// upper left corner. Tests change the speaker's fields, open through Show and then read window_,
// whose roots, backs, faces, titles and texts are indexed by slot; window_.slot is the slot filled
// last.
class SpeechWindowNodesTest : public tolvarin_test::StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // Sixteen opaque white pixels make the 4 x 4 picture that TEXTURES.swin names. It is written
    // before the Lua tables and the window are loaded.
    const std::vector<std::uint32_t> pixels(16, 0xFFFFFFFFu);
    ASSERT_TRUE(platform::WritePng(engine_.program().path() + "/swin.png", 4, 4, pixels.data()));
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(kEngine), 0);
    // The layout goes to the game's Lua state, while nodes, fonts and FX went to the engine's, so
    // a test that changes m_man_swin must do it through GameLua().
    ASSERT_EQ(GameLua().DoString(kLayout), 0);
    // Layout names already reported are forgotten here, so that a test's count of log lines does
    // not depend on the tests run before it.
    ForgetSpeechLogForTests();
    LoadSpeechWindow(window_, "swin_main");
    speaker_.displayName = "Ann";
    speaker_.faceNode = "face_ann";
    speaker_.x = 100;
    speaker_.y = 100;
  }
  void TearDown() override {
    // The handles share ownership of their nodes, so the window is emptied first and lets go of
    // them before the base fixture tears down.
    window_ = SpeechWindow{};
    StoryTest::TearDown();
  }
  // The default of 700 is a given time, so the text's length plays no part in the display time
  // unless a test passes -1.
  void Show(const std::string& text, const std::string& kind = "t", int time = 700) {
    ShowSpeechWindow(window_, speaker_, times_, text, kind, time);
  }
  // Gives the lifetime in whole milliseconds, which tells kEngine's three fades apart: 101 out,
  // 202 in, 303 fast in. Half a unit is added before the cast, so that a float slightly under 101
  // still becomes 101. Without a node or an FX the result is 0.
  static int FxOf(const qelt_engine::NodeHandle& node) {
    return node && node->GetFx() ? static_cast<int>(node->GetFx()->GetLifetime() * 1000 + 0.5f) : 0;
  }
  // The cast is unchecked, so the handle must be a text node. Each wide character is narrowed to
  // one char, which is enough for the ASCII texts used here.
  static std::string TextOf(const qelt_engine::NodeHandle& node) {
    const std::wstring& w = std::static_pointer_cast<qelt_engine::TextNode>(node)->GetText();
    return std::string(w.begin(), w.end());
  }

  SpeechWindow window_;
  SpeechSpeaker speaker_;
  // In order: the default time 4000, the most 5000, the least 1500, and the length of 100 bytes at
  // which the most is reached.
  SpeechTimes times_{4000, 5000, 1500, 100};
};

// The larger sizes come first. With limits of 1, 4 and 1 lines for s3, s2 and s1, a single line
// takes s3, two to four lines pass over s3 to s2, and five lines fit nowhere and fall to s1.
TEST_F(SpeechWindowNodesTest, TheLargestSizeThatHoldsTheTextIsTakenElseTheSmallest) {
  const struct {
    const char* text;
    const char* variant;
    const char* textNode;
    int maxLines;
  } cases[] = {
      {"a", "swin_t_s3", "nt_three", 1},
      {"a\nb", "swin_t_s2", "nt_two", 4},
      {"a\nb\nc\nd", "swin_t_s2", "nt_two", 4},
      {"a\nb\nc\nd\ne", "swin_t_s1", "nt_one", 1},
  };
  for (const auto& c : cases) {
    Show(c.text);
    EXPECT_EQ(window_.sizeVariant, c.variant) << c.text;
    EXPECT_EQ(window_.textNode, c.textNode) << c.text;
    EXPECT_EQ(window_.maxLines, c.maxLines) << c.text;
    // The text is kept whole even beyond the limit: in the last case the node of s1 holds all five
    // lines although its limit is 1.
    EXPECT_EQ(TextOf(window_.texts[window_.slot]), c.text);
  }

  // Fewer than one size is one: s1 alone is tried.
  ASSERT_EQ(GameLua().DoString("m_man_swin.swin_max_sizes = 0"), 0);
  // The same text took s3 above. The layout is read at the opening, so a change made after
  // LoadSpeechWindow counts here.
  Show("a");
  EXPECT_EQ(window_.sizeVariant, "swin_t_s1");
}

// Coordinates are cut to whole numbers before the comparison: x 511.9 becomes 511 and is left of
// 512, y 149.9 becomes 149 and is above 150. For the guide in menu mode the vertical split moves
// to 280. The guide's background stands 6 higher than a townsperson's, -25 against -19 and -45
// against -39.
TEST_F(SpeechWindowNodesTest, TheCornerFollowsTheSpeakersTruncatedPlaceForEachOwner) {
  const SpeechOwner man = SpeechOwner::kTownsperson;
  const SpeechOwner guide = SpeechOwner::kGuide;
  const struct {
    const char* what;
    SpeechOwner owner;
    bool menuMode;
    float x, y;
    const char* corner;
    int back[2];
    int text[2];
  } cases[] = {
      {"511.9 is left", man, false, 511.9f, 149.9f, "ul", {15, -19}, {200, 201}},
      {"512.0 is right", man, false, 512.0f, 10, "ur", {-15, -19}, {210, 211}},
      {"150 is down", man, false, 900, 150, "dr", {0, -39}, {220, 221}},
      {"down left", man, false, 0, 700, "dl", {0, -39}, {230, 231}},
      {"the guide's up left", guide, false, 10, 10, "ul", {15, -25}, {200, 201}},
      {"the guide's up right", guide, false, 600, 10, "ur", {-15, -25}, {210, 211}},
      {"the guide splits at 150 too", guide, false, 600, 150, "dr", {0, -45}, {220, 221}},
      {"in the menu 279 is up", guide, true, 10, 279.9f, "ul", {15, -25}, {200, 201}},
      {"in the menu 280 is down", guide, true, 10, 280, "dl", {0, -45}, {230, 231}},
      {"the menu mode is the guide's", man, true, 10, 200, "dl", {0, -39}, {230, 231}},
  };
  // These are the pairs that follow the shape name in the face list of s2. The corners array below
  // must keep the same order, dr before dl, since its index picks the pair.
  const int face[4][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
  const char* const corners[] = {"ul", "ur", "dr", "dl"};
  for (const auto& c : cases) {
    speaker_.owner = c.owner;
    speaker_.menuMode = c.menuMode;
    speaker_.x = c.x;
    speaker_.y = c.y;
    // Two lines pick s2, the one size with both a face and a title, so that each case can check
    // every place.
    Show("a\nb");
    EXPECT_EQ(window_.backNode, std::string("back_s2_") + c.corner) << c.what;
    EXPECT_EQ(window_.backPos[0], c.back[0]) << c.what;
    EXPECT_EQ(window_.backPos[1], c.back[1]) << c.what;
    EXPECT_EQ(window_.textPos[0], c.text[0]) << c.what;
    EXPECT_EQ(window_.textPos[1], c.text[1]) << c.what;
    // The title's places come from corners(300) and the text's from corners(200), so their x
    // differ by 100 at each corner, as 310 against 210 for ur.
    EXPECT_EQ(window_.titlePos[0], c.text[0] + 100) << c.what;
    // The search stops only at a match, so the corner of a case must be one of the four names.
    int k = 0;
    while (std::string(corners[k]) != c.corner) ++k;
    EXPECT_EQ(window_.facePos[0], face[k][0]) << c.what;
    EXPECT_EQ(window_.facePos[1], face[k][1]) << c.what;
    // The fields above only record the places; the nodes of the current slot must have received
    // them too.
    const qelt_engine::NodeHandle& back = window_.backs[window_.slot];
    EXPECT_EQ(back->GetLocalData().x, static_cast<float>(c.back[0])) << c.what;
    EXPECT_EQ(window_.texts[window_.slot]->GetLocalData().y, static_cast<float>(c.text[1]));
  }
}

TEST_F(SpeechWindowNodesTest, TheWindowHoldsItsFaceTitleAndTextUnderTheBackground) {
  speaker_.good = false;
  Show("a\nb");
  // The name is put together from m_man_face_, the speaker's face node, the mood and the shape
  // that the layout gives, here round.
  EXPECT_EQ(window_.faceNode, "m_man_face_face_ann_bad_round") << "a townsperson in a bad mood";
  const qelt_engine::NodeHandle& back = window_.backs[window_.slot];
  ASSERT_EQ(window_.roots[window_.slot]->GetChildCount(), 1);
  EXPECT_EQ(window_.roots[window_.slot]->GetChild(0), back);
  ASSERT_EQ(back->GetChildCount(), 3);
  EXPECT_EQ(back->GetChild(0), window_.faces[window_.slot]);
  EXPECT_EQ(back->GetChild(1), window_.titles[window_.slot]);
  EXPECT_EQ(back->GetChild(2), window_.texts[window_.slot]);
  EXPECT_EQ(TextOf(window_.titles[window_.slot]), "Ann") << "the title is the display name";

  speaker_.owner = SpeechOwner::kGuide;
  // The speaker's good is still false here, so the mood in the name comes from the owner.
  Show("a\nb");
  EXPECT_EQ(window_.faceNode, "m_man_face_face_ann_good_round") << "the guide is always good";

  // s3 has neither face nor title.
  Show("a");
  EXPECT_EQ(window_.faceNode, "empty");
  EXPECT_EQ(window_.titleNode, "");
  // The opening before this one used s2 and left the places (1, 2) and (300, 301). A size without
  // face or title must set them back to 0 instead of carrying them over.
  EXPECT_EQ(window_.facePos[0], 0);
  EXPECT_EQ(window_.titlePos[0], 0);
  EXPECT_EQ(TextOf(window_.titles[window_.slot]), "") << "nt_empty shows nothing";
}

// Each opening flips the slot, puts a new root there and starts the fade-out on the other root.
// The slot begins at 0, so the first opening lands in 1.
TEST_F(SpeechWindowNodesTest, OpeningsCrossFadeInTwoSlotsAndTheThirdReusesTheFirst) {
  Show("one");
  EXPECT_TRUE(window_.open);
  EXPECT_EQ(window_.slot, 1);
  EXPECT_EQ(window_.displayTime, 700);
  EXPECT_EQ(window_.text, "one");
  EXPECT_EQ(window_.kind, "t");
  EXPECT_EQ(FxOf(window_.roots[0]), 101) << "the old root fades out";
  EXPECT_EQ(FxOf(window_.roots[1]), 202) << "the new one fades in";
  // This copy keeps the first root alive after the window drops it, so a later root cannot get the
  // same address and the comparison with it stays meaningful.
  const qelt_engine::NodeHandle first = window_.roots[1];

  // A value other than 0 makes the reset by the next opening visible.
  window_.elapsed = 500;
  Show("two", "t", -1);
  EXPECT_EQ(window_.slot, 0);
  EXPECT_EQ(window_.elapsed, 0);
  // A time of -1 asks for the length: 3 * 5000 / 100 is 150 ms, which is raised to 1500.
  EXPECT_EQ(window_.displayTime, 1500) << "3 bytes: the least";
  EXPECT_EQ(window_.roots[1], first);
  EXPECT_EQ(FxOf(first), 101);
  EXPECT_EQ(FxOf(window_.roots[0]), 202);

  Show("three");
  EXPECT_EQ(window_.slot, 1) << "the first slot again";
  EXPECT_NE(window_.roots[1], first) << "with a window of its own";
  // The rounds look at the container after "three", after "four" and after the close, whose new
  // roots go to slots 1, 0 and 1. Two children in slot order each time show that the replaced root
  // leaves and the new one takes its position instead of going to the end.
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_EQ(window_.container->GetChildCount(), 2);
    EXPECT_EQ(window_.container->GetChild(0), window_.roots[0]) << "slot 0 first";
    EXPECT_EQ(window_.container->GetChild(1), window_.roots[1]);
    if (frame == 0) Show("four");
    if (frame == 1) Show("empty");
  }
}

// The text "empty" is the command to close. The first close puts a bare root into slot 0 while the
// old window fades in slot 1; the second replaces that one too. The time of 0 passed with it does
// not bring in the default time.
TEST_F(SpeechWindowNodesTest, EmptyTwiceLeavesTwoEmptyRootsAndTheTimes) {
  Show("one", "t", 700);
  window_.elapsed = 300;
  Show("empty", "", 0);
  Show("empty", "", 0);
  EXPECT_FALSE(window_.open);
  ASSERT_EQ(window_.container->GetChildCount(), 2);
  for (const qelt_engine::NodeHandle& root : window_.roots)
    EXPECT_EQ(root->GetChildCount(), 0) << "no window shows";
  EXPECT_EQ(FxOf(window_.roots[window_.slot]), 303) << "the fresh root fades in fast";
  EXPECT_EQ(FxOf(window_.roots[window_.slot ^ 1]), 101);
  EXPECT_EQ(window_.kind, "t") << "closing keeps the fields";
  EXPECT_EQ(window_.text, "one");
  EXPECT_EQ(window_.displayTime, 700);
  EXPECT_EQ(window_.elapsed, 300);
}

// All three sizes are looked up, and each name is logged at the first opening only. The window
// counts as open although its root has no children.
TEST_F(SpeechWindowNodesTest, AKindWithoutLayoutOpensEmptyWithOneLinePerName) {
  Show("hello", "nokind", 900);
  Show("hello again", "nokind", 900);
  EXPECT_TRUE(window_.open) << "the owner's timing goes on";
  EXPECT_EQ(window_.displayTime, 900);
  EXPECT_EQ(window_.roots[window_.slot]->GetChildCount(), 0) << "nothing drawn";
  EXPECT_EQ(window_.container->GetChildCount(), 2);
  for (const char* name : {"swin_nokind_s1", "swin_nokind_s2", "swin_nokind_s3"})
    EXPECT_EQ(CountLogLines(name), 1) << name;
}

// The panel of s2 at the corner "ul" is a picture 40 x 20 hanging from (5, 8); the root stands
// where its window was built.
TEST_F(SpeechWindowNodesTest, AnOpenWindowsAreaIsItsPanelAtTheSpeakerAndEachOpeningIsNewer) {
  // The picture is defined before the opening that builds its node. It gives the background a
  // size, from which the area is measured.
  ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(R"(
    IMAGES.panel = { tex = 'swin', x = 0, y = 0, w = 40, h = 20, hot_spot = { 5, 8 } }
    NODES.back_s2_ul = { type = 1, image = 'panel',
      node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
  )"),
            0);
  SpeechArea area;
  EXPECT_FALSE(SpeechWindowArea(window_, 100, 100, &area)) << "closed";
  // At (10, 10) the corner is ul, the one the picture was defined for.
  speaker_.x = 10;
  speaker_.y = 10;
  Show("a\nb");
  const std::int64_t first = window_.opening;
  // The root's place (300, 200) is passed in by the caller, apart from the speaker's (10, 10) that
  // chose the corner.
  ASSERT_TRUE(SpeechWindowArea(window_, 300, 200, &area));
  // The panel stands at the townsperson's (15, -19) in the root.
  EXPECT_FLOAT_EQ(area.x0, 300 + 15 - 5);
  // 200 - 19 - 8 is 181 - 8 = 173, so with a height of 20 the panel ends at 193; across it runs
  // from 310 to 350.
  EXPECT_FLOAT_EQ(area.y0, 200 - 19 - 8);
  EXPECT_FLOAT_EQ(area.x1, area.x0 + 40);
  EXPECT_FLOAT_EQ(area.y1, area.y0 + 20);
  EXPECT_EQ(area.opening, first);

  Show("a");
  EXPECT_GT(window_.opening, first);
  EXPECT_FALSE(SpeechWindowArea(window_, 300, 200, &area)) << "back_s3_ul is no picture";
  Show("hello", "nokind", 900);
  EXPECT_FALSE(SpeechWindowArea(window_, 300, 200, &area)) << "no layout, nothing drawn";
  // A window with a panel is opened again, so that the next false comes from the closing and not
  // from a layout that draws no picture.
  Show("a\nb");
  const std::int64_t last = window_.opening;
  Show("empty");
  EXPECT_FALSE(SpeechWindowArea(window_, 300, 200, &area));
  EXPECT_EQ(window_.opening, last) << "closing is no opening";
}

// The closing of the others is their owners' (the roster and the guide): the window's own opening
// touches no other window, nor a status icon.
TEST_F(SpeechWindowNodesTest, TheWindowsOwnOpeningLeavesTheOthersAlone) {
  std::string names = "texts = { man_names = { 'n1', 'Ann' } }";
  ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(names), 0);
  _M_MAN_LIST::Init();
  _M_MAN& ann = _M_MAN_LIST::At(0);
  ann.ShowSpeechWindow("hello", "t", 0);
  ann.SetIcon(0, "icon_good_1", 1000);
  // Without this check, the expectations below could not tell a window left alone from one that
  // had never opened.
  ASSERT_TRUE(ann.speech.open);
  speaker_.owner = SpeechOwner::kGuide;
  Show("I am the guide");
  EXPECT_TRUE(ann.speech.open);
  EXPECT_TRUE(ann.iconShown);
}

}  // namespace
}  // namespace tolvarin
