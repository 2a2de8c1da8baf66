#include "rules/goal_panel_builder.h"

#include <string>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "rules/level_rules.h"
#include "rules/popup_score.h"
#include "rules/progress_bar_script.h"

namespace {

using engine::Color;
using engine::GameObject;

// Canvas units of the 720 x 1280 safe area, around its centre: the bar under
// the score, the goal icons in a row below it.
constexpr engine::Vector3 kTargetsAt = {0, 468, 0};
constexpr engine::Vector3 kBarAt = {0, 532, 0};
constexpr float kBarWidth = 232, kBarHeight = 20;

// The piece colours of the art (red, yellow, green, blue, purple, pink) for the floating numbers.
constexpr unsigned kPieceHues[] = {0xE42A32, 0xFAD034, 0x35AB61, 0x185BEF, 0x9D60D2, 0xFB78C2};

Color Hex(unsigned rgb, float scale = 1) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255 * scale, static_cast<float>((rgb >> 8) & 0xff) / 255 * scale,
          static_cast<float>(rgb & 0xff) / 255 * scale, 1};
}

GameObject* Child(engine::Engine& e, const std::string& name, GameObject* parent, engine::Vector3 at, bool active = true) {
  GameObject* o = e.CreateObject(name, parent, active);
  o->transform().localPosition = at;
  return o;
}

engine::Image* AddImage(GameObject* o, engine::Vector2 size, const std::string& sprite, Color color = Color::White()) {
  auto* image = o->AddComponent<engine::Image>();
  image->size = size;
  image->sprite = sprite;
  image->color = color;
  image->raycastTarget = false;
  return image;
}

engine::TextLabel* AddLabel(GameObject* o, engine::Vector2 size, float fontSize, const std::string& text = {}) {
  auto* label = o->AddComponent<engine::TextLabel>();
  label->size = size;
  label->fontSize = fontSize;
  label->text = text;
  label->outlineColor = {0.1f, 0.05f, 0.2f, 1};
  return label;
}

/// One goal icon at "CircleN/IngrN", with its count label "TargetIngrN".
void BuildIcon(engine::Engine& e, GameObject* group, int n, float x) {
  const std::string k = std::to_string(n);
  GameObject* circle = Child(e, "Circle" + k, group, {x, 0, 0});
  AddImage(circle, {84, 84}, "", {1, 1, 1, 0.2f});
  GameObject* icon = Child(e, "Ingr" + k, circle, {});
  AddImage(icon, {64, 64}, n == 1 ? "item_0" : "item_1");
  AddLabel(Child(e, "TargetIngr" + k, icon, {0, -48, 0}), {90, 32}, 30);
}

GameObject* BuildBanner(engine::Engine& e, GameObject* canvas, const std::string& name, engine::Vector3 at,
                        const std::string& text) {
  GameObject* banner = Child(e, name, canvas, at, false);
  AddImage(banner, {720, 170}, "", {0.1f, 0.05f, 0.25f, 0.6f});
  AddLabel(Child(e, "Text", banner, {}), {700, 120}, 72, text);
  return banner;
}

GameObject* MakeTargetCopy(engine::Engine& e) {
  GameObject* copy = e.CreateObject("TargetCopy");
  copy->AddComponent<engine::SpriteRenderer>("", 1);
  return copy;
}

}  // namespace

void BuildGoalPanel(engine::Engine& e, GameObject* inGameCanvas, LevelRules& level) {
  e.resources.RegisterTemplate(level.ingrePrefab, MakeTargetCopy);
  RegisterPopupScoreTemplate(e);

  // The goal panel: one group per kind of goal, all hidden until a level sets them up.
  GameObject* targets = Child(e, "Targets", inGameCanvas, kTargetsAt);
  engine::AnimationClip bounce;
  bounce.SetCurve(engine::AnimProperty::ScaleX, engine::AnimationCurve{{{0, 1}, {0.12f, 1.15f}, {0.3f, 1}}});
  bounce.SetCurve(engine::AnimProperty::ScaleY, engine::AnimationCurve{{{0, 1}, {0.12f, 1.15f}, {0.3f, 1}}});
  auto* anim = targets->AddComponent<engine::Animation>();
  anim->AddClip(bounce, level.targetBlockClip);
  level.targetBlock = anim;

  GameObject* ingredients = Child(e, "Ingredients", targets, {}, false);
  BuildIcon(e, ingredients, 1, -56);
  BuildIcon(e, ingredients, 2, 56);
  level.ingrObject = ingredients;

  GameObject* blocks = Child(e, "Blocks", targets, {}, false);
  AddImage(blocks, {64, 64}, "block");
  AddLabel(Child(e, "TargetBlocks", blocks, {0, -48, 0}), {90, 32}, 30);
  level.blocksObject = blocks;

  // The score to reach, after a star: the same sign as on the level's banner.
  GameObject* scoreTarget = Child(e, "ScoreTarget", targets, {}, false);
  AddImage(Child(e, "Star", scoreTarget, {-58, 0, 0}), {48, 48}, "ui_star_full");
  AddLabel(Child(e, "TargetScore", scoreTarget, {30, 0, 0}), {112, 50}, 36)->shrinkToFit = true;
  level.scoreTargetObject = scoreTarget;

  // The score bar: a dark track, the fill on top, and a star mark at each threshold.
  GameObject* track = Child(e, "ScoreBarTrack", inGameCanvas, kBarAt);
  AddImage(track, {kBarWidth + 8, kBarHeight + 8}, "", {0.42f, 0.3f, 0.58f, 1});
  GameObject* bar = Child(e, "ProgressBar", track, {}, false);
  AddImage(bar, {kBarWidth, kBarHeight}, "", {0.98f, 0.7f, 0.2f, 1});
  auto* script = bar->AddComponent<ProgressBarScript>();
  script->level = LevelLink(level);
  engine::ObjRef* lit[3] = {&level.star1Anim, &level.star2Anim, &level.star3Anim};
  for (int k = 0; k < 3; ++k) {
    // The third mark keeps its place at the bar's end; the bar places the other two.
    GameObject* mark = Child(e, "Star" + std::to_string(k + 1), bar, {kBarWidth / 2, 0, 0});
    AddImage(mark, {36, 36}, "ui_star_empty");
    GameObject* on = Child(e, "Lit", mark, {}, false);
    AddImage(on, {36, 36}, "ui_star_full");
    script->stars[static_cast<size_t>(k)] = mark;
    *lit[k] = on;
  }
  bar->SetActive(true);

  // Floating numbers rise above everything but the banners.
  level.canvasScoreTransform = Child(e, "ScorePopups", inGameCanvas, {});
  level.showPopupScores = true;
  level.scoresColors.clear();
  level.scoresColorsOutline.clear();
  for (unsigned hue : kPieceHues) {
    level.scoresColors.push_back(Hex(hue));
    level.scoresColorsOutline.push_back(Hex(hue, 0.35f));
  }

  // Below the top strip's lower edge (y = 398), whatever the screen's shape.
  level.completeLevelObject = BuildBanner(e, inGameCanvas, "CompleteLevel", {0, 300, 0}, "Level complete!");
  level.preCompleteBanner = BuildBanner(e, inGameCanvas, "PreCompleteBanner", {0, 0, 0}, "Well done!");
}
