#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Service.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "UITestBed.h"

namespace {

using engine::Vector2;

// Two overlapping buttons: "Back" first, "Front" later in sibling order, so drawn over it.
class HitTestTest : public testing::Test {
protected:
    // Members are initialised in declaration order: the bed must exist before the images, and the
    // images before the buttons added to their objects. Creating "Back" first also settles the
    // initial sibling order.
    UITestBed bed;
    engine::Image* back = bed.ImageBox("Back", {500, 500}, {400, 400});
    engine::Image* front = bed.ImageBox("Front", {600, 500}, {400, 400});
    engine::Button* backButton = back->gameObject().AddComponent<engine::Button>();
    engine::Button* frontButton = front->gameObject().AddComponent<engine::Button>();
    int backClicks = 0, frontClicks = 0;
    // Back spans x from 300 to 700 and Front from 400 to 800, so x = 550 lies in both and x = 350
    // in Back alone.
    const Vector2 overlap{550, 1080 - 500};  // pixels: y counts from the top
    const Vector2 backOnly{350, 1080 - 500};

    void SetUp() override {
        backButton->AddListener([this] { ++backClicks; });
        frontButton->AddListener([this] { ++frontClicks; });
        // One frame passes before a test sends its first input.
        bed.Frame();
    }
};

TEST_F(HitTestTest, TheTopmostTargetTakesTheClick) {
    bed.Tap(overlap);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    bed.Tap(backOnly);
    EXPECT_EQ(backClicks, 1);
    // Reordering the siblings changes which is on top.
    back->transform().SetAsLastSibling();
    bed.Tap(overlap);
    EXPECT_EQ(backClicks, 2);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(HitTestTest, AnImageThatIsNoRaycastTargetLetsThePressThrough) {
    front->SetRaycastTarget(false);
    bed.Tap(overlap);
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 0);
    // A label inside a button passes its press on to the button.
    engine::GameObject* label = bed.Box("Label", {0, 0}, {50, 50}, &back->gameObject());
    label->AddComponent<engine::Image>();
    // The label has an image but no button of its own. Front still lets presses through at this
    // point, so it cannot take the tap.
    bed.Tap(bed.PixelOf(*label));
    EXPECT_EQ(backClicks, 2);
}

TEST_F(HitTestTest, ASwitchedOffHandlerBlocksAllInterfaceInput) {
    // Hovering first makes the later false meaningful: switching the handler off has to drop a
    // state that was true.
    bed.Push(engine::InputEvent::Type::PointerMove, overlap);
    EXPECT_TRUE(bed.handler->IsPointerOverUI());
    bed.handler->gameObject().SetActive(false);
    bed.Tap(overlap);
    EXPECT_FALSE(bed.handler->IsPointerOverUI());
    EXPECT_EQ(frontClicks + backClicks, 0);
    bed.handler->gameObject().SetActive(true);
    bed.Tap(overlap);
    EXPECT_EQ(frontClicks, 1);
    // Well to the right of both buttons, whose boxes end at x = 800.
    bed.Push(engine::InputEvent::Type::PointerMove, {1800, 100});
    EXPECT_FALSE(bed.handler->IsPointerOverUI());
}

TEST_F(HitTestTest, TwoHandlersAliveAtOnceDeliverOneClick) {
    bed.GetEngine().CreateObject("Second EventSystem")->AddComponent<engine::UIInputHandler>();
    bed.Tap(overlap);
    // If both handlers processed the same tap, this would be 2.
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(HitTestTest, APanelGroupCanLetThePointerThroughOrRefuseIt) {
    auto* group = front->gameObject().AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    bed.Tap(overlap);
    EXPECT_EQ(backClicks, 1);
    group->SetBlocksRaycasts(true);
    // The two switches differ: without blocking, the tap reaches Back, while a blocking group that
    // is not interactable swallows it. The total therefore stays at the 1 from the first tap.
    group->SetInteractable(false);  // still over the interface, but nothing is clicked
    bed.Tap(overlap);
    EXPECT_TRUE(bed.handler->IsPointerOverUI());
    EXPECT_EQ(backClicks + frontClicks, 1);
}

TEST_F(HitTestTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    bed.Push(engine::InputEvent::Type::PointerDown, overlap);
    EXPECT_TRUE(frontButton->Pressed());
    // Front sees the press without a release over it and Back the release without a press, so
    // neither counts a click, though Front must still leave its pressed state.
    bed.Push(engine::InputEvent::Type::PointerMove, backOnly);
    bed.Push(engine::InputEvent::Type::PointerUp, backOnly);
    EXPECT_FALSE(frontButton->Pressed());
    EXPECT_EQ(frontClicks + backClicks, 0);
}

TEST_F(HitTestTest, AnInactiveElementIsNeitherDrawnNorHit) {
    front->gameObject().SetActive(false);
    bed.Tap(overlap);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(HitTestTest, AButtonThatIsNotInteractableLooksDimmedAndIgnoresClicks) {
    frontButton->SetInteractable(false);
    // Read without running a frame, so the tint has to change within SetInteractable itself.
    EXPECT_LT(front->Tint().a, 1.0f);
    bed.Tap(overlap);
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 0);  // the dimmed button still covers what is behind it
    frontButton->SetInteractable(true);
    EXPECT_EQ(front->Tint(), engine::Color::White());
    bed.Tap(overlap);
    EXPECT_EQ(frontClicks, 1);
}

// What a press on a collider asks at the frame's start, before the handler's update (the
// slingshot does: a press over the interface is not a pull).
class PressProbe : public engine::Service {
public:
    PressProbe(engine::Engine& engine, engine::UIInputHandler& handler) : engine_(engine), handler_(handler) {}
    void OnFrameStart(const engine::Time&) override {
        if (engine_.GetInput().PointerPressed()) overAtPress = handler_.IsPointerOverUI();
    }
    bool overAtPress = false;

private:
    engine::Engine& engine_;
    engine::UIInputHandler& handler_;
};

TEST_F(HitTestTest, APressAtTheFramesStartIsTestedWhereItLands) {
    auto& probe = bed.GetEngine().AddService<PressProbe>(bed.GetEngine(), *bed.handler);
    // The last finger came up over a button; the next goes down far from any.
    bed.Tap(overlap);
    bed.Frame();
    bed.Push(engine::InputEvent::Type::PointerDown, {1800, 100});
    EXPECT_FALSE(probe.overAtPress);
    bed.Push(engine::InputEvent::Type::PointerUp, {1800, 100});
    bed.Push(engine::InputEvent::Type::PointerDown, overlap);
    EXPECT_TRUE(probe.overAtPress);
}

TEST_F(HitTestTest, TheInterfaceChangingUnderARestingOrHeldPointerIsSeenWhenItActs) {
    // A resting pointer where nothing is; a button appears under it; a press there clicks it.
    const engine::Vector2 empty{1500, 1080 - 300};
    bed.Push(engine::InputEvent::Type::PointerMove, empty);
    EXPECT_FALSE(bed.handler->IsPointerOverUI());
    front->transform().SetPosition({1500, 300, 0});
    bed.Frame();
    bed.Tap(empty);
    EXPECT_EQ(frontClicks, 1);
    // A held finger is tested every frame: a panel that slides away from under it lets it go.
    bed.Push(engine::InputEvent::Type::PointerDown, empty);
    EXPECT_TRUE(bed.handler->IsPointerOverUI());
    front->transform().SetPosition({600, 500, 0});
    bed.Frame();
    EXPECT_FALSE(bed.handler->IsPointerOverUI());
    bed.Push(engine::InputEvent::Type::PointerUp, empty);
    EXPECT_EQ(frontClicks, 1);
}

TEST(ButtonTest, HandlersAreAddedAndRemovedAndDieWithTheirOwner) {
    UITestBed bed;
    engine::Image* image = bed.ImageBox("Play", {960, 540}, {300, 100});
    auto* button = image->gameObject().AddComponent<engine::Button>();
    std::vector<int> calls;
    const int first = button->AddListener([&] { calls.push_back(1); });
    engine::GameObject* owner = bed.GetEngine().CreateObject("Owner");
    button->AddListener(*owner, [&] { calls.push_back(2); });
    // A handler that removes itself and adds another: both take effect from the next click.
    int self = 0;
    // The id is known only once AddListener returns, so the handler captures self by reference and
    // reads it when clicked. Capturing by value would keep the initial 0.
    self = button->AddListener([&] {
        calls.push_back(3);
        button->RemoveListener(self);
        button->AddListener([&] { calls.push_back(4); });
    });
    button->Click();
    // Listeners run in the order they were added. The one that records 4 was added during this
    // click and stays silent until the next.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    button->RemoveListener(first);
    bed.GetEngine().Destroy(owner);
    // Lets a frame pass after the owner is destroyed. By the next click listener 1 is removed by
    // id, 2 is gone with its owner and 3 has removed itself, which leaves 4.
    bed.Frame();
    calls.clear();
    button->Click();
    EXPECT_EQ(calls, (std::vector<int>{4}));
    EXPECT_EQ(button->ListenerCount(), 1);
    button->RemoveAllListeners();
    EXPECT_EQ(button->ListenerCount(), 0);
}

TEST(ButtonTest, AButtonAddedBeforeItsImageStillTintsIt) {
    UITestBed bed;
    engine::GameObject* o = bed.Box("Play", {960, 540}, {300, 100});
    auto* button = o->AddComponent<engine::Button>();
    // The button was added when there was no image to tint, so it cannot rely on having found one
    // at that moment.
    auto* image = o->AddComponent<engine::Image>();
    button->SetInteractable(false);
    EXPECT_LT(image->Tint().a, 1.0f);
}

TEST(ButtonTest, ThePressTintShowsWhileHeld) {
    UITestBed bed;
    engine::Image* image = bed.ImageBox("Play", {960, 540}, {300, 100});
    auto* button = image->gameObject().AddComponent<engine::Button>();
    bed.Frame();
    // The centre of a 1080 high screen has the same y counted from the top or the bottom, so no
    // conversion is needed.
    bed.Push(engine::InputEvent::Type::PointerDown, {960, 540});
    // The held tint shows in the red channel, unlike the dimming above, which is checked through
    // alpha.
    EXPECT_LT(image->Tint().r, 1.0f);
    bed.Push(engine::InputEvent::Type::PointerUp, {960, 540});
    EXPECT_EQ(image->Tint(), engine::Color::White());
    EXPECT_FALSE(button->Pressed());
}

}  // namespace
