// Sliders: the value clamped and shown by the knob and the cut foreground, dragging with its
// rounding, the end of a drag, and ranges that leave nothing to divide by.
#include "qelt_engine/gui/qelt_gui_slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/qelt_engine/gui/gui_controls_support.h"

namespace qelt_engine {
namespace {

// A track of 200 px centred on (500, 300) for 0 to 100; the knob sits 3 px low. The foreground's
// picture is the 200 by 10 rectangle at (4, 2) of its texture.
const char* const kData = R"(
GUI.knob = {type = 1, name = "knob", width = 20, height = 20, node_data = at(0, 3)}
local function slider(name, width, min, max)
  GUI[name] = {type = 3, name = name, node_data = at(500, 300), width = width, height = 20,
               button = "knob", background = "ctl_bar", foreground = "ctl_bar",
               min_value = min, max_value = max}
end
slider("slider", 200, 0, 100)
slider("flat", 200, 5, 5)
slider("upside_down", 200, 10, 0)
slider("no_width", 0, 0, 10)
)";

class GuiSliderTest : public qelt_test::GuiControlsTest {
 protected:
  void SetUp() override { StartControls(kData); }

  Gui::SliderHandle LoadSlider(const char* name) {
    Gui::SliderHandle s = Load<Gui::Slider>(name);
    if (s) s->SetCallback([this](Gui::Slider&, int v) { calls_.push_back(v); });
    return s;
  }
  float KnobX(const Gui::Slider& s) const { return s.GetKnob()->GetPosition().x; }
  float ForegroundWidth(const Gui::Slider& s) const {
    return s.GetForeground()->GetSprite().GetWidth();
  }
  // The left button goes down over the knob (its hit area placed the frame before).
  void Grab(Gui::Slider& s) {
    const hgeVector knob(s.GetKnob()->GetWorldData().x, s.GetKnob()->GetWorldData().y);
    Frame(knob.x, knob.y);
    s.ProcessInput();
    Frame(knob.x, knob.y, true);
    s.ProcessInput();
  }
  void DragTo(Gui::Slider& s, float x) {
    Frame(x, 303);
    s.ProcessInput();
  }

  std::vector<int> calls_;
};

TEST_F(GuiSliderTest, TheValueIsClampedAndShownByTheKnobAndTheForeground) {
  const Gui::SliderHandle s = LoadSlider("slider");
  ASSERT_TRUE(s);
  ASSERT_EQ(s->GetChildCount(), 3);
  EXPECT_EQ(s->GetChild(0), s->GetBackground());
  EXPECT_EQ(s->GetChild(1), s->GetForeground());
  EXPECT_EQ(s->GetChild(2), s->GetKnob());
  EXPECT_FLOAT_EQ(s->GetBackground()->GetZ(), 0.0f);
  EXPECT_FLOAT_EQ(s->GetForeground()->GetZ(), 0.1f);
  EXPECT_FLOAT_EQ(s->GetKnob()->GetZ(), 0.2f);
  EXPECT_EQ(s->GetValue(), 0);
  EXPECT_EQ(s->GetKnob()->GetPosition(), hgeVector(-100, 3));
  EXPECT_EQ(s->GetKnob()->GetWorldData().x, 400.0f);

  s->SetValue(150);
  EXPECT_EQ(s->GetValue(), 100);
  EXPECT_EQ(s->GetKnob()->GetPosition(), hgeVector(100, 3));
  EXPECT_EQ(s->GetKnob()->GetWorldData().x, 600.0f) << "the knob's world place follows at once";
  const Sprite& fg = s->GetForeground()->GetSprite();
  EXPECT_EQ(fg.GetWidth(), 200.0f);
  EXPECT_EQ(fg.GetHeight(), 10.0f);
  EXPECT_EQ(fg.GetX(), 4.0f);
  EXPECT_EQ(fg.GetY(), 2.0f);

  s->SetValue(-5);
  EXPECT_EQ(s->GetValue(), 0);
  EXPECT_EQ(KnobX(*s), -100.0f);
  EXPECT_EQ(ForegroundWidth(*s), 0.0f);
  s->SetValue(25);
  EXPECT_EQ(KnobX(*s), -50.0f);
  EXPECT_EQ(ForegroundWidth(*s), 50.0f);
  EXPECT_EQ(calls_, (std::vector<int>{100, 0, 25}));
}

TEST_F(GuiSliderTest, DraggingRoundsHalvesUpAndStopsAtTheEnds) {
  const Gui::SliderHandle s = LoadSlider("slider");
  ASSERT_TRUE(s);
  Grab(*s);
  ASSERT_TRUE(s->IsDragging());
  EXPECT_TRUE(s->GetKnob()->IsPressed());
  struct Case {
    float offset;
    int value;
  } const cases[] = {{-100, 0},   {-150, 0}, {100, 100}, {130, 100}, {-50, 25},
                     {-99.5f, 0}, {-99, 1},  {0, 50},    {1, 51},    {99, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    DragTo(*s, 500 + c.offset);
    EXPECT_EQ(s->GetValue(), c.value);
  }
  EXPECT_TRUE(s->GetKnob()->IsPressed()) << "the knob keeps its pressed look";

  // Every frame of a drag reports, also when the value stays.
  calls_.clear();
  for (int i = 0; i < 3; ++i) DragTo(*s, 450);
  EXPECT_EQ(calls_, (std::vector<int>{25, 25, 25}));

  // The release ends the drag anywhere and gives the knob back its normal look.
  Frame(450, 303, false, true);
  s->ProcessInput();
  EXPECT_FALSE(s->IsDragging());
  EXPECT_FALSE(s->GetKnob()->IsPressed());
  DragTo(*s, 590);
  EXPECT_EQ(s->GetValue(), 25);
}

TEST_F(GuiSliderTest, RangesWithoutASpanGiveTheirOneValue) {
  const Gui::SliderHandle flat = LoadSlider("flat");
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->GetValue(), 5);
  flat->SetValue(7);
  EXPECT_EQ(flat->GetValue(), 5);
  EXPECT_EQ(KnobX(*flat), -100.0f);
  EXPECT_EQ(ForegroundWidth(*flat), 0.0f);
  Grab(*flat);
  for (float x : {350.0f, 500.0f, 650.0f}) {
    DragTo(*flat, x);
    EXPECT_EQ(flat->GetValue(), 5);
    EXPECT_EQ(KnobX(*flat), -100.0f);
  }
  Frame(0, 0, false, true);

  // A minimum above the maximum gives the maximum, shown full.
  const Gui::SliderHandle upside_down = LoadSlider("upside_down");
  ASSERT_TRUE(upside_down);
  upside_down->SetValue(3);
  EXPECT_EQ(upside_down->GetValue(), 0);
  EXPECT_EQ(KnobX(*upside_down), 100.0f);

  // Without a width there is nothing to drag along.
  const Gui::SliderHandle no_width = LoadSlider("no_width");
  ASSERT_TRUE(no_width);
  Grab(*no_width);
  ASSERT_TRUE(no_width->IsDragging());
  DragTo(*no_width, 510);
  EXPECT_EQ(no_width->GetValue(), 0);
  EXPECT_TRUE(std::isfinite(KnobX(*no_width)));
}

TEST_F(GuiSliderTest, AKnobThatOutlivesItsSliderStartsNoDrag) {
  Gui::SliderHandle s = LoadSlider("slider");
  ASSERT_TRUE(s);
  const Gui::ButtonHandle knob = s->GetKnob();
  s.reset();
  knob->UpdateWorld(true);
  Click(*knob, -100, 3);
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace qelt_engine
