#pragma once
// A piece on the board: a coloured sprite in one cell, with its kind and the
// flags the swap, clearing and gravity read and write. A cell's `item` and
// the piece's `square` always change together.
#include <string>
#include <vector>

#include "pieces/item_types.h"
#include "platform/animation.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/sprite_renderer.h"

class Square;
class Item;

using ItemRefs = std::vector<engine::Ref<Item>>;

/// The striped pictures of one colour.
struct StripedItem {
  std::string horizontal;
  std::string vertical;
};

class PieceField;

/// A field of a piece that its per-frame update looks at: it reads as its value, and a write
/// that changes it brings the piece back into the frame's updates, which an idle piece leaves.
template <typename T>
class UpdateWatched {
 public:
  UpdateWatched(Item& owner, T value) : owner_(owner), value_(value) {}
  UpdateWatched(const UpdateWatched&) = delete;
  UpdateWatched& operator=(const UpdateWatched& other) { return *this = other.value_; }
  UpdateWatched& operator=(T value);
  operator T() const { return value_; }
  T value() const { return value_; }
  friend void swap(UpdateWatched& a, UpdateWatched& b) {
    const T first = a.value_;
    a = b.value_;
    b = first;
  }

 private:
  Item& owner_;
  T value_;
};

class Item : public engine::Component {
 public:
  // What the idle pulse reads and writes at every fixed step comes first, near the engine's
  // part of the piece, so one or two cache lines hold it.
  float xScale = 0, yScale = 0;

 private:
  // The idle pulse's targets, rate and phase, taken when it starts.
  float pulseLow_ = 0, pulseHigh_ = 0, pulseRate_ = 0;
  bool pulseShrinking_ = true;
  bool pulseBegun_ = false;

 public:
  // Pictures (sprite names), per colour where it applies.
  std::vector<std::string> items;
  std::vector<StripedItem> stripedItems;
  std::vector<std::string> packageItems;
  std::vector<std::string> bombItems;
  std::vector<std::string> ingredientItems;
  engine::SpriteRenderer* sprRenderer = nullptr;

  engine::Ref<Square> square;          // the cell the piece belongs to (it may still be moving there)
  UpdateWatched<bool> dragThis{*this, false};  // the player is pressing on it
  engine::Vector3 mousePos;            // pointer's world position when the press began
  engine::Vector3 deltaPos;            // press position minus current pointer position
  engine::Vector3 switchDirection;     // chosen swap direction; zero while undecided
  engine::Ref<Square> neighborSquare;  // the cell it is being swapped into
  engine::Ref<Item> switchItem;        // the piece it is being swapped with
  bool falling = false;                // a fall is running
  ItemsTypes nextType = ItemsTypes::NONE;
  UpdateWatched<ItemsTypes> currentType{*this, ItemsTypes::NONE};
  UpdateWatched<ItemsTypes> debugType{*this, ItemsTypes::NONE};
  int COLORView = 0;
  UpdateWatched<int> COLOR{*this, 0};
  bool colorChosen = false;  // COLOR holds the piece's colour: drawn at its start or given to it
  engine::Animator* anim = nullptr;
  bool destroying = false;
  bool appeared = false;
  bool animationFinished = false;
  bool justCreatedItem = false;
  bool boost = false;
  engine::Vector2 moveDirection;
  bool isColorBombWithStripedorWrappedCandy = false;

  int color() const { return COLOR; }
  void SetColorCode(int c) { COLOR = c; }
  ItemsTypes NextType() const { return nextType; }
  void SetNextType(ItemsTypes t) { nextType = t; }

  // Colour and kind.
  void GenColor(int exceptColor = -1, bool onlyNONEType = false);
  void SetColor(int col);
  /// Starts the change toward nextType (callers set nextType first).
  void ChangeType();
  engine::Routine ChangeTypeCor();
  /// End event of the appear animation.
  void SetAppeared();
  /// One step of the idle pulse (the first one also takes its rate); run at every fixed step.
  static bool IdlePulse(engine::Component& piece);
  engine::RoutineHandle idlePulse;  // the running idle pulse, stopped when the piece is cleared

  // The swap.
  /// Its cell holds it in place (a wire): it cannot be swapped, dragged or fall out.
  bool Held() const;
  void SwitchDirection(engine::Vector3 delta);
  engine::Routine Switching();
  void ResetDrag();
  void SetStrippedExtra(engine::Vector3 dir);

  // Clearing: the only way a piece is cleared, and the special pieces' effects.
  void DestroyItem(bool showScore = false, bool explEffect = false);
  engine::Routine DestroyCor(bool showScore, bool explEffect);
  void SetAnimationDestroyingFinished() { animationFinished = true; }
  void PlayDestroyAnimation(const std::string& anim_name);
  void DestroyHorizontal(int row, engine::GameObject* stipeShow);
  void DestroyVertical(int col, engine::GameObject* stipeShow);
  void DestroyPackage();
  void CheckChocoBomb(Item* item1, Item* item2);
  void DestroyColor(int p);
  /// The field of the piece's cell, or none while it has no cell.
  PieceField* Field() const;
  void CheckPackageAndStripped(Item* item1, Item* item2);
  void CheckPackageAndPackage(Item* item1, Item* item2);
  /// Off its cell at once, fading out (a reshuffle).
  void SmoothDestroy();

  // Falling.
  /// Moves the piece (logically) into `target`.
  void CheckNeedToFall(Square* target);
  /// One diagonal slide, down-right first; true when the piece moved.
  bool GetNearEmptySquares();
  Item* GetLeftItem() const;
  Item* GetTopItem() const;
  /// The fall toward the piece's cell (when not already falling).
  void StartFalling();
  engine::Routine FallingCor(engine::Ref<Square> target, bool animate);
  /// The fall a new piece starts when it has chosen its colour (whether or not it is marked falling).
  void BeginFall();

  // Hooks.
  void Awake() override;
  void Start() override;
  /// The per-frame update; the piece leaves the frame's updates while it has nothing to do
  /// there (no drag, no kind to restore, its colour copied) until a watched field changes.
  void Update() override;
  void WakeUpdate() {
    if (!HookActive(engine::kHookUpdate)) SetHookActive(engine::kHookUpdate, true);
  }
  bool OnMessage(std::string_view message) override;
};

template <typename T>
UpdateWatched<T>& UpdateWatched<T>::operator=(T value) {
  if (value != value_) {
    value_ = value;
    owner_.WakeUpdate();
  }
  return *this;
}

/// Whether dragging the piece of `own` onto the piece of `next` would be kept as a move, by the
/// swap's own count of the lines it makes (no hand booster armed). Leaves the board as it was.
bool SwapWouldBeTaken(Square& own, Square& next);

/// The pieces the lines of that swap would hold (the line at each of the two cells), by the
/// swap's own count. Leaves the board as it was.
std::vector<Item*> SwapLinedPieces(Square& own, Square& next);
