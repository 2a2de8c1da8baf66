/*
 * Picks a level button's goal picture from the level's file. Enabling the icon finds the level
 * number, parses the file's text into a goal and a limit kind, then starts a routine that sets the
 * picture after a short wait.
 */
#include "meta/map_target_icon.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "board/level_text.h"
#include "meta/levels_map.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "platform/ui.h"

void ReadLevelGoal(std::string_view text, Target& tar, LIMIT& limitType) {
  text = level_text::WithoutByteOrderMark(text);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline is still read: `end` is npos, so `line` takes all the rest and
    // the emptied `text` ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Keywords match at the very start of a line, as the level loader reads them.
    if (line.starts_with("MODE")) {
      const std::optional<int32_t> v = level_text::ParseInt(level_text::ValueText(line, "MODE"));
      // The range is checked before the cast because Picture() uses the goal as an index into
      // targetSprite.
      if (v && *v >= 0 && *v <= static_cast<int>(Target::BLOCKS)) tar = static_cast<Target>(*v);
    } else if (line.starts_with("LIMIT")) {
      const std::string limit = level_text::ValueText(line, "LIMIT");
      const std::vector<std::string_view> values = level_text::SplitValues(limit);
      const std::optional<int32_t> v = values.empty() ? std::nullopt : level_text::ParseInt(values[0]);
      if (v && (*v == 0 || *v == 1)) limitType = static_cast<LIMIT>(*v);
    }
  }
}

bool MapTargetIcon::LoadLevel() {
  // Climbs from the icon's own object through its parents until a name yields a number; once
  // found, `num` is kept and later calls skip the search.
  for (engine::GameObject* o = gameObject(); o && num == 0; o = o->parent()) num = LevelNumberOfName(o->name);
  if (num <= 0) return false;
  const std::optional<std::string> file =
      gameObject()->engine().resources.LoadText("Levels/" + std::to_string(num));
  if (!file) return false;
  ReadLevelGoal(*file, tar, limitType);
  return true;
}

const std::string& MapTargetIcon::Picture() const {
  // A time limit wins over whatever goal was read.
  return limitType == LIMIT::TIME ? targetSprite[4] : targetSprite[static_cast<size_t>(tar)];
}

namespace {

engine::Routine ShowGoalSoon(engine::Ref<MapTargetIcon> icon) {
  co_await engine::Wait(0.1);
  // The reference is resolved only after the wait, as the icon may be gone by then.
  MapTargetIcon* self = icon.get();
  engine::Image* image = self ? self->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (!image) co_return;
  image->sprite = self->Picture();
  image->SetEnabled(true);
}

}  // namespace

void MapTargetIcon::OnEnable() {
  // Without a level file the icon keeps whatever it showed.
  if (LoadLevel()) StartRoutine(ShowGoalSoon(engine::Ref<MapTargetIcon>(this)));
}
