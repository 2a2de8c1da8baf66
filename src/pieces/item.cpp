// A piece's life: its start, its colour, its kind changes and its idle pulse.
#include "pieces/item.h"

#include <cmath>

#include "board/square.h"
#include "pieces/piece_field.h"
#include "pieces/sound_cue.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace {

// An index outside the list, including a negative one, gives null, so callers test the result
// instead of the index. The pointer reaches into the list itself and holds only while that list
// stays unchanged.
const std::string* At(const std::vector<std::string>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void Item::Awake() {
  sprRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  anim = gameObject()->GetComponent<engine::Animator>();
}

// GenColor has to run before nextType is cleared, because it reads nextType to pick the picture
// and to decide whether the piece keeps its given colour.
void Item::Start() {
  falling = true;
  GenColor(-1, false);
  PieceField* field = Field();
  auto& e = gameObject()->engine();
  if (nextType != ItemsTypes::NONE) {
    // Created to carry a special kind (a special piece left behind by clearing).
    currentType = debugType = nextType;
    // GenColor returns before BeginFall for a striped, package or bomb piece, so such a piece is
    // put straight onto its cell and its falling mark is taken back.
    nextType = ItemsTypes::NONE;
    if (square) transform().SetPosition(square->transform().position());
    falling = false;
  } else if (field && field->Play().gameStatus() == GameState::Playing && field->limitType == LIMIT::TIME &&
             e.random.Range(0, 28) == 1) {
    // The draw comes last in the condition, so random numbers are used up here only in a timed
    // level that is being played.
    if (engine::GameObject* marker = e.resources.Instantiate(e, "Prefabs/5sec")) {
      marker->name = "5sec";
      marker->transform().SetParent(gameObject());
      marker->transform().localScale = {2, 2, 2};
      marker->transform().localPosition = {};
    }
  }
  // The idle pulse works on these two copies and writes them back to the transform, so they must
  // hold the real scale before it starts.
  xScale = transform().localScale.x;
  yScale = transform().localScale.y;
}

void Item::SetColor(int col) {
  COLOR = col;
  colorChosen = true;
  if (const std::string* s = At(items, col); s && sprRenderer) sprRenderer->sprite = *s;
}

// Collects the colours that the left, right and lower neighbours leave free and draws one of them.
// With a limit of 5, colour 2 on the left and 4 below, the candidates are 0, 1 and 3, and drawing
// index 2 gives colour 3. Without a cell or field the limit is 1, which leaves only colour 0.
void Item::GenColor(int exceptColor, bool onlyNONEType) {
  Square* sq = square.get();
  PieceField* field = sq ? PieceField::Of(*sq) : nullptr;
  auto& random = gameObject()->engine().random;
  const int limit = field ? field->colorLimit : 1;

  std::vector<int> candidates;
  for (int i = 0; i < limit; ++i) {
    bool free = true;
    if (sq && field) {
      // A neighbour that has not chosen its colour yet (the board fills column by column, so
      // the one on the right) holds none.
      auto takes = [&](Square* n) { return n && n->item && n->item->colorChosen && n->item->COLOR == i; };
      // Columns 0 and 1 may share a colour: a row line there also needs column 2, whose piece
      // avoids column 1's colour where it can.
      if (sq->col >= 2) {
        Square* left = field->GetSquare(sq->col - 1, sq->row);
        if (left && left->CanGoInto() && takes(left)) free = false;
      }
      if (sq->col < field->maxCols - 1) {
        Square* right = field->GetSquare(sq->col + 1, sq->row);
        if (right && right->CanGoOut() && takes(right)) free = false;
      }
      if (sq->row < field->maxRows) {
        Square* below = field->GetSquare(sq->col, sq->row + 1);
        if (below && below->CanGoOut() && takes(below)) free = false;
      }
    }
    if (free && i != exceptColor) candidates.push_back(i);
  }
  // When every colour is ruled out, the draw is over the whole range and may repeat a neighbour's
  // colour or exceptColor.
  const int drawn = candidates.empty() ? random.Range(0, limit)
                                       : candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
  if (const std::string* s = At(items, drawn); s && sprRenderer) sprRenderer->sprite = *s;

  auto setSprite = [this](const std::string* s) {
    if (s && sprRenderer) sprRenderer->sprite = *s;
  };
  // A piece made to carry a special kind keeps the colour it was given.
  if (nextType != ItemsTypes::NONE && nextType != ItemsTypes::INGREDIENT) colorChosen = true;
  // The special kinds use COLOR, not the colour just drawn, and return without starting a fall. If
  // COLOR has no matching picture, the plain one set above stays.
  switch (nextType) {
    case ItemsTypes::VERTICAL_STRIPPED:
      if (COLOR >= 0 && static_cast<size_t>(COLOR) < stripedItems.size()) setSprite(&stripedItems[static_cast<size_t>(COLOR)].vertical);
      return;
    case ItemsTypes::HORIZONTAL_STRIPPED:
      if (COLOR >= 0 && static_cast<size_t>(COLOR) < stripedItems.size()) setSprite(&stripedItems[static_cast<size_t>(COLOR)].horizontal);
      return;
    case ItemsTypes::PACKAGE:
      setSprite(At(packageItems, COLOR));
      return;
    case ItemsTypes::BOMB:
      setSprite(At(bombItems, 0));
      return;
    default:
      break;
  }

  // Ingredient spawning, slot 0 first; the conditions are tested in this order, so the draw
  // is made only when the goal and the slot allow an ingredient at all. A chosen slot spawns
  // the kind it names, in whichever slot a level writes it, with that kind's picture.
  if (field && sq) {
    for (int d = 0; d < 2; ++d) {
      const int kind = static_cast<int>(field->ingrTarget[static_cast<size_t>(d)]);
      if (field->target != Target::INGREDIENT || (kind != 1 && kind != 2)) continue;
      // With Limit at 20 the chance is one in 20. The draw precedes the row and count tests, so a
      // slot they refuse has still used a number; reordering them would change what a given seed
      // produces.
      if (random.Range(0, field->Limit) != 0) continue;
      if (sq->row + 1 >= field->maxRows || onlyNONEType) continue;
      if (static_cast<int>(field->GetIngredients(d).size()) >= field->ingrCountTarget[static_cast<size_t>(d)]) continue;
      BeginFall();
      // debugType is left as it was, which is why Update exempts ingredients from its comparison
      // of the two kinds.
      currentType = ItemsTypes::INGREDIENT;
      COLOR = kind + kIngredientColorBase;
      colorChosen = true;
      setSprite(At(ingredientItems, kind - 1));
      gameObject()->name = "ingredient_" + std::to_string(COLOR);
      if (anim) anim->SetBool("package_idle", true);
      return;
    }
  }
  BeginFall();
  COLOR = drawn;
  colorChosen = true;
}

void Item::ChangeType() {
  if (!isActiveAndEnabled()) return;
  StartRoutine(ChangeTypeCor());
}

// Plays the appearance first and changes picture and kind only once appeared is set. That flag is
// not reset here, so a piece that has already appeared does not wait.
engine::Routine Item::ChangeTypeCor() {
  switch (nextType) {
    case ItemsTypes::VERTICAL_STRIPPED:
    case ItemsTypes::HORIZONTAL_STRIPPED:
      if (anim) anim->SetTrigger("appear");
      SoundCues::Play(SoundCue::StripedOrColorBombAppears, gameObject()->engine().random);
      break;
    case ItemsTypes::PACKAGE:
      if (anim) anim->SetTrigger("appear");
      SoundCues::Play(SoundCue::PackageAppears, gameObject()->engine().random);
      break;
    case ItemsTypes::BOMB:
      if (anim) anim->SetTrigger("appear");
      SoundCues::Play(SoundCue::StripedOrColorBombAppears, gameObject()->engine().random);
      // The colour changes before the wait, so the piece stops matching its old colour while it
      // still shows the old picture.
      COLOR = kBombColor;
      break;
    default:
      break;
  }
  while (!appeared) co_await engine::FixedStep();
  // Update can start this routine again on each frame until the kinds agree. The first run to
  // finish clears nextType, and the others end here.
  if (nextType == ItemsTypes::NONE) co_return;
  auto setSprite = [this](const std::string* s) {
    if (s && sprRenderer) sprRenderer->sprite = *s;
  };
  const bool hasStripes = COLOR >= 0 && static_cast<size_t>(COLOR) < stripedItems.size();
  switch (nextType) {
    case ItemsTypes::HORIZONTAL_STRIPPED:
      if (hasStripes) setSprite(&stripedItems[static_cast<size_t>(COLOR)].horizontal);
      break;
    case ItemsTypes::VERTICAL_STRIPPED:
      if (hasStripes) setSprite(&stripedItems[static_cast<size_t>(COLOR)].vertical);
      break;
    case ItemsTypes::PACKAGE: setSprite(At(packageItems, COLOR)); break;
    case ItemsTypes::BOMB: setSprite(At(bombItems, 0)); break;
    default: break;
  }
  // Both kinds are written together; if they differed, Update would start another change.
  debugType = currentType = nextType;
  nextType = ItemsTypes::NONE;
}

void Item::SetAppeared() {
  appeared = true;
  // A repeated appear event must not start a second pulse on the same scales. Clearing pulseBegun_
  // makes the first step take fresh targets.
  if (!idlePulse.Running()) {
    pulseBegun_ = false;
    idlePulse = StartStepper(&Item::IdlePulse);
  }
}

// Width shrinks by 0.05 and grows back while height does the opposite, so their sum stays the
// same. At a rate of 0.05 each half takes one second. The step that finds a target reached only
// turns the direction round.
bool Item::IdlePulse(engine::Component& piece) {
  Item& p = static_cast<Item&>(piece);
  if (!p.pulseBegun_) {  // as it starts: its targets around the current scale, and its rate
    p.pulseBegun_ = true;
    p.pulseLow_ = p.xScale - 0.05f;
    p.pulseHigh_ = p.xScale;
    p.pulseRate_ = p.gameObject()->engine().random.Range(0.02f, 0.07f);
    p.pulseShrinking_ = true;
  }
  constexpr float dt = engine::Time::kFixedStepUs * 1e-6f;  // the fixed step's length, as fixedDeltaTime()
  const float rate = p.pulseRate_;
  if (p.pulseShrinking_) {
    if (p.xScale > p.pulseLow_) {
      p.xScale -= dt * rate;
      p.yScale += dt * rate;
    } else {
      p.pulseShrinking_ = false;
    }
  } else {
    if (p.xScale < p.pulseHigh_) {
      p.xScale += dt * rate;
      p.yScale -= dt * rate;
    } else {
      p.pulseShrinking_ = true;
    }
  }
  p.transform().localScale = {p.xScale, p.yScale, 1};
  return true;
}

void Item::Update() {
  COLORView = COLOR;
  // Writing debugType alone turns the piece into that kind, while writing currentType alone is
  // undone here. Code that changes the kind must set both.
  if (currentType != ItemsTypes::INGREDIENT && currentType != debugType) {
    nextType = debugType;
    ChangeType();
  }
  if (dragThis) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector2 screen = gameObject()->engine().input.mousePosition();
    const engine::Vector3 pointer = cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{};
    // The difference points against the drag: a press at x 2 with the pointer now at x 3 gives -1.
    // The direction is asked for only while none is chosen.
    deltaPos = mousePos - pointer;
    if (switchDirection == engine::Vector3::zero()) SwitchDirection(deltaPos);
  }
  // Only writes to dragThis, currentType, debugType and COLOR wake the update again, so work added
  // here that depends on another field would be missed while the piece is idle.
  if (!dragThis && (currentType == ItemsTypes::INGREDIENT || currentType == debugType))
    SetHookActive(engine::kHookUpdate, false);
}

// Animation end events arrive by name; false tells the sender that the piece does not know the
// message.
bool Item::OnMessage(std::string_view message) {
  if (message == "SetAppeared") {
    SetAppeared();
    return true;
  }
  if (message == "SetAnimationDestroyingFinished") {
    animationFinished = true;
    return true;
  }
  return false;
}
