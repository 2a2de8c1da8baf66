// The victory sequence: the moves left become striped pieces and packages,
// every special piece on the board is fired one at a time, and once the
// board is still the banner shows, the level's records are kept and the
// level-complete window opens.
#include <cstdio>
#include <string>

#include "pieces/item.h"
#include "pieces/sound_cue.h"
#include "platform/engine.h"
#include "rules/level_rules.h"

namespace {

void SetShown(const engine::ObjRef& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

std::vector<Item*> LevelRules::GetAllExtaItems() const {
  std::vector<Item*> out;
  for (Item* item : LivePieces())
    if (item->currentType != ItemsTypes::NONE) out.push_back(item);
  return out;
}

engine::Routine LevelRules::PreWinAnimationsCor() {
  auto& e = Eng();
  Rules().GiveBackLifeOnWin();
  SetShown(completeLevelObject, true);
  co_await engine::Wait(1.0);

  const bool moves = limitType == LIMIT::MOVES;
  const std::vector<Item*> picked = GetRandomItems(moves ? Limit : 8);
  const ItemRefs chosen(picked.begin(), picked.end());
  for (const engine::Ref<Item>& piece : chosen) {
    if (moves) --Limit;
    if (piece) {
      piece->nextType = static_cast<ItemsTypes>(e.random.Range(1, 4));  // striped either way, or a package
      piece->ChangeType();
    }
    co_await engine::Wait(0.5);
  }

  co_await engine::Wait(0.3);
  while (Rules().gameStatus() != GameState::Win) {
    const std::vector<Item*> specials = GetAllExtaItems();
    if (specials.empty()) break;
    specials.front()->DestroyItem(false, false);
    Rules().SetDragBlocked(true);
    co_await engine::Wait(0.1);
    FindMatches();
    co_await engine::Wait(1.0);
    while (Rules().DragBlocked()) co_await engine::FixedStep();
  }

  co_await engine::Wait(1.0);
  while (Rules().DragBlocked() || !GetMatches(FindSeparating::NONE, 3).empty()) co_await engine::Wait(0.2);

  SetShown(completeLevelObject, false);
  SoundCues::Play(SoundCue::LevelComplete, Eng().random);
  SetShown(preCompleteBanner, true);
  co_await engine::Wait(3.0);

  SetShown(preCompleteBanner, false);
  Rules().SaveLevelRecords();
  Rules().SetGameStatus(GameState::Win);
}
