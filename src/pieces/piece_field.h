#pragma once
// The pieces' side of the board: what the run finder, the swap and the
// resolution share about the pieces in play: the fill and refill, the
// resolution sequence, the clearing effects. What it needs of the level in play
// it asks of its PlayContext. The controller is a PieceField (it derives from it).
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/square.h"
#include "pieces/cell_search.h"
#include "pieces/combine_manager.h"
#include "pieces/item.h"
#include "pieces/play_context.h"
#include "platform/ref.h"
#include "platform/routine.h"

class PieceField : public Board {
 public:
  /// The field a cell belongs to, or none for a cell made without a board or on a board
  /// that has no pieces (a level file's board read by the tools).
  static PieceField* Of(const Square& square) { return dynamic_cast<PieceField*>(square.board); }

  /// The level in play, as the pieces see it.
  PlayContext& Play() const { return *play_; }

  std::string itemPrefab = "Prefabs/Item";  // the template of a new piece

  RunTable countedSquares;                              // pieces visited by run finding
  std::vector<ItemRefs> newCombines;                    // runs found by the last GetMatches
  std::vector<ItemRefs> combinedItems;                  // groups found by the last group search
  engine::Ref<Item> lastDraggedItem, lastSwitchedItem;  // the pieces of the last accepted swap
  bool onlyFalling = false;                             // only new refill pieces take part in runs
  /// Every run of at least `matches` pieces on the board (also kept in newCombines).
  std::vector<std::vector<Item*>> GetMatches(FindSeparating separating = FindSeparating::NONE, int matches = 3);

  std::unique_ptr<CombineManager> combineManager;  // the group finder, made when play starts

  // The resolution's state.
  ItemRefs destroyAnyway;  // cleared on the next pass regardless of lines
  bool isBombBlastWithOtherPower = false;
  bool thrivingBlockDestroyed = false;
  int resolutionsRunning = 0;  // resolution sequences under way; input is freed when the last one ends
  bool ingredientFly = false;              // an ingredient is flying to the goal panel
  std::vector<engine::ObjRef> gratzWords;  // praise shown after long cascades

  /// Starts a resolution sequence (clear, fall, refill, until the board is still).
  void FindMatches();
  engine::Routine FindMatchDelay();
  engine::Routine FallingDown();
  bool IsAllItemsFallDown() const;
  bool IsAllDestoyFinished() const;
  bool IsIngredientFalling() const;
  void CheckIngredient();
  void CheckItemsPositions();
  /// Some piece could still fall straight down (into an empty cell below it, past holes).
  bool AnyPieceCanFall() const;
  /// Lets one thriving block spread into a neighbouring plain piece's cell.
  void SpreadThriving();

  // The colour bomb's conversions and sweeps.
  ItemRefs convertedItems;  // converted by a colour bomb, cleared together later
  /// Every piece of colour p becomes `nextType` and is cleared a second later.
  void SetTypeByColor(int p, ItemsTypes nextType);
  engine::Routine destroylist();
  /// Two colour bombs: the board cleared column by column outward from `col`.
  void DestroyDoubleBomb(int col);
  engine::Routine DoubleBombSweep(int col, int step, bool startsResolution);

  std::string stripesEffect = "Prefabs/StripesEffect";  // shown along a cleared row or column
  /// The stripe effect at `obj`, turned upright for a column.
  void StrippedShow(engine::GameObject* obj, bool horrizontal);

  // The pooled clearing effects.
  std::string colorBombParticles = "Prefabs/ColorBombParticles";
  std::string wrappedCandyParticles = "Prefabs/WrappedCandyParticles";
  std::string candyParticles = "Prefabs/CandyParticles";
  std::vector<engine::ObjRef> colorBombParticlesList, wrappedCandyParticlesList, candyParticlesList;
  engine::ObjRef colorBombParticlesParent, wrappedCandyParticlesParent, candyParticlesParent;
  void SetWrappedCandyParticles(engine::Vector3 pos);
  void SetColorBombParticles(engine::Vector3 pos);
  engine::GameObject* GetCandyParticls();

  /// Every live piece, on the board or on its way to a cell.
  std::vector<Item*> LivePieces() const;
  /// `count` different plain pieces not being cleared, drawn at random (fewer when fewer exist).
  std::vector<Item*> GetRandomItems(int count) const;
  int scoreForItem = 10;  // points for a cleared piece
  /// The live ingredients of goal slot `i` (0 or 1).
  std::vector<Item*> GetIngredients(int i) const;

  // The piece fill (a level start, a reshuffle) and the refill.
  void ReGenLevel();
  /// Fills and recolours until no ready line remains; with onlyFalling only new pieces count.
  engine::Routine RegenMatches(bool onlyFalling);
  /// Gives the plain pieces of every ready line other colours until no line is left (or the
  /// rounds run out: the lines of special pieces stay), spawning no ingredient.
  void RecolourReadyLines();
  /// A piece in every empty enterable cell; with `falling` only in cells open to the top, dropping in.
  void GenerateNewItems(bool falling);
  /// Removes every plain piece (a reshuffle; without effects it fades them out).
  void DestroyItems(bool withoutEffects);

 protected:
  /// The piece a spreading block takes fades away without being cleared.
  void FadeOutPiece(Square& square) override;
  explicit PieceField(PlayContext& play) : play_(&play) {}
  ~PieceField() = default;

 private:
  PlayContext* play_;
};
