// The pointer, the interface canvas, the camera and colliders.
#include <vector>

#include "platform/camera.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "support/test_support.h"

using namespace engine;

// Feeds pointer and wheel events into the engine and checks what input polling, interface
// elements, the camera and 2D colliders make of them. Queued events are looked at only after
// RunFrames, so each test queues, runs a frame and then checks. The screen is set to 1080 x 1920,
// which puts its centre at (540, 960), and the pixel coordinates in the interface and camera tests
// are worked out from that.
class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Backend().SetScreenSize({1080, 1920});
  }
};

TEST_F(InputTest, PressAndReleaseEachShowForOneFrame) {
  E().input.QueuePointerDown({100, 200});
  RunFrames(1);
  EXPECT_TRUE(E().input.GetMouseButtonDown());
  EXPECT_TRUE(E().input.GetMouseButton());
  RunFrames(1);
  EXPECT_FALSE(E().input.GetMouseButtonDown());
  EXPECT_TRUE(E().input.GetMouseButton());
  E().input.QueuePointerMove({150, 250});
  E().input.QueuePointerUp({160, 260});
  RunFrames(1);
  EXPECT_TRUE(E().input.GetMouseButtonUp());
  // The move and the release fall in one frame, and the position ends at the last event's point.
  EXPECT_EQ(E().input.mousePosition(), (Vector2{160, 260}));

  // A tap quicker than a frame: down in one frame, up in the next.
  E().input.QueuePointerDown({10, 10});
  E().input.QueuePointerUp({10, 10});
  RunFrames(1);
  EXPECT_TRUE(E().input.GetMouseButtonDown());
  // The release is held back a frame, so code that polls once a frame can see both edges of a
  // quick tap.
  EXPECT_FALSE(E().input.GetMouseButtonUp());
  RunFrames(1);
  EXPECT_TRUE(E().input.GetMouseButtonUp());
}

// What a component's Update sees of the wheel, frame by frame.
struct WheelWatcher : Component {
  std::vector<Vector2> seen;
  // Reads the wheel from inside Update, so the frame's total must be in place before components
  // update and be gone by the next frame without wheel events.
  void Update() override { seen.push_back(gameObject()->engine().input.mouseScrollDelta()); }
};

TEST_F(InputTest, WheelNotchesReachComponentsForOneFrame) {
  auto* watcher = E().CreateObject("Watcher")->AddComponent<WheelWatcher>();
  RunFrames(1);
  E().input.QueueWheel({0, 1});
  E().input.QueueWheel({0, 1.5f});
  E().input.QueueWheel({-1, 0});
  RunFrames(1);
  E().input.QueueWheel({0, -1});
  // The first of these frames carries the -1 notch and the second shows the value falling back to
  // zero.
  RunFrames(2);
  // The frame's notches add up, and a frame without wheel events sees none.
  EXPECT_EQ(watcher->seen, (std::vector<Vector2>{{0, 0}, {-1, 2.5f}, {0, -1}, {0, 0}}));
}

TEST_F(InputTest, PointerOverInterfaceElement) {
  auto* canvasObject = E().CreateObject("Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();  // 720 x 1280 reference: 1.5 px per unit here
  auto* panel = E().CreateObject("Panel", canvasObject);
  panel->transform().localPosition = {100, 0, 0};
  panel->AddComponent<Image>()->size = {200, 100};
  // The panel spans x 0…200 and y -50…50 around the centre, so (540 + 150, 960 + 0) is on it.
  auto over = [&](Vector2 p) {
    E().input.QueuePointerMove(p);
    RunFrames(1);
    return E().input.IsPointerOverUI();
  };
  EXPECT_TRUE(over({690, 960}));
  // Just inside the top right corner: 299 / 1.5 is about 199.3 of 200 units, and 74 / 1.5 is about
  // 49.3 of 50.
  EXPECT_TRUE(over({540 + 299, 960 + 74}));
  EXPECT_FALSE(over({540 - 10, 960}));
  // 80 / 1.5 is about 53.3 units, above the panel's top edge at 50.
  EXPECT_FALSE(over({690, 960 + 80}));
  canvas->receivesInput = false;
  EXPECT_FALSE(over({690, 960}));
  // Each switch is put back before the next is tried, so every miss has a single cause.
  canvas->receivesInput = true;
  panel->SetActive(false);
  EXPECT_FALSE(over({690, 960}));
  panel->SetActive(true);
  panel->GetComponent<Image>()->raycastTarget = false;
  EXPECT_FALSE(over({690, 960}));
}

TEST_F(InputTest, ButtonClicksWhenReleasedOverIt) {
  auto* canvasObject = E().CreateObject("Canvas");
  canvasObject->AddComponent<Canvas>();
  auto* button = E().CreateObject("Play", canvasObject)->AddComponent<Button>();
  // 200 units are 300 px here, so the button covers x 390 to 690 and y 810 to 1110. The release at
  // (545, 965) is still on it, while (10, 10) is not.
  button->size = {200, 200};
  int clicks = 0;
  button->onClick.push_back([&] { ++clicks; });
  E().input.QueuePointerDown({540, 960});
  RunFrames(1);
  E().input.QueuePointerUp({545, 965});
  RunFrames(1);
  EXPECT_EQ(clicks, 1);
  // Pressed on it, released elsewhere: no click.
  E().input.QueuePointerDown({540, 960});
  RunFrames(1);
  E().input.QueuePointerUp({10, 10});
  RunFrames(1);
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  E().input.QueuePointerDown({540, 960});
  RunFrames(1);
  E().input.QueuePointerUp({540, 960});
  RunFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, CameraTurnsScreenPointsIntoTheWorld) {
  auto* camObject = E().CreateObject("Main Camera");
  camObject->tag = "MainCamera";
  camObject->transform().localPosition = {2, 1, -10};
  auto* cam = camObject->AddComponent<Camera>();
  // The size is half the visible height. The width follows from the screen's shape: 1080 / 150 =
  // 7.2 units, or 3.6 to each side of the camera.
  cam->orthographicSize = 6.4f;  // 12.8 units over 1920 px: 150 px per unit
  EXPECT_EQ(Camera::main(), cam);
  const Vector3 centre = cam->ScreenToWorldPoint({540, 960, 0});
  EXPECT_NEAR(centre.x, 2, 1e-5);
  EXPECT_NEAR(centre.y, 1, 1e-5);
  // Screen (0, 0) is the lower left corner, which lands at (-1.6, -5.4) in the world.
  const Vector3 corner = cam->ScreenToWorldPoint({0, 0, 0});
  EXPECT_NEAR(corner.x, 2 - 3.6, 1e-4);
  EXPECT_NEAR(corner.y, 1 - 6.4, 1e-4);
  const Vector3 back = cam->WorldToScreenPoint(corner);
  EXPECT_NEAR(back.x, 0, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
  camObject->tag.clear();
  // The main camera is found by its tag, so clearing the tag must leave none, even though the
  // camera still exists.
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(InputTest, ColliderPointTestsPickTheNearestToTheCamera) {
  auto* field = E().CreateObject("field");
  field->transform().localScale = {0.5f, 0.5f, 1};
  auto* cell = E().CreateObject("cell", field);
  cell->AddComponent<Collider2D>()->size = {1.2f, 1.2f};  // 0.6 wide after the field's scale
  auto* piece = E().CreateObject("piece", field);
  // The lower z puts the piece in front of the cell, so it wins where both contain the point.
  piece->transform().localPosition = {0, 0, -0.2f};
  auto* pieceCollider = piece->AddComponent<Collider2D>();
  pieceCollider->shape = Collider2D::Shape::Circle;
  pieceCollider->radius = 0.5f;  // 0.25 after scale
  // (0.1, 0.1) is about 0.14 from the centre, inside the circle's 0.25 as well as the cell.
  EXPECT_EQ(Collider2D::OverlapPointAll({0.1f, 0.1f}), pieceCollider);
  // About 0.4 from the centre, so outside the circle, but within the cell's 0.3 half width on both
  // axes. At x = 0.31 the next point misses the cell too.
  EXPECT_EQ(Collider2D::OverlapPointAll({0.28f, 0.28f}), cell->GetComponent<Collider2D>());
  EXPECT_EQ(Collider2D::OverlapPointAll({0.31f, 0}), nullptr);
  piece->SetActive(false);
  EXPECT_EQ(Collider2D::OverlapPointAll({0.1f, 0.1f}), cell->GetComponent<Collider2D>());
}
