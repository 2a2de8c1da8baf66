#include "meta/map_target_icon.h"

#include <optional>
#include <vector>

#include "meta/levels_map.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

// The line with the keyword deleted wherever it stands, trimmed.
std::string ValueText(std::string_view line, std::string_view keyword) {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    if (line.substr(i, keyword.size()) == keyword) {
      i += keyword.size();
    } else {
      out += line[i++];
    }
  }
  return std::string(Trim(out));
}

// A small decimal integer with an optional sign; nothing for any other text.
std::optional<int> SmallInt(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 9) return std::nullopt;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return negative ? -v : v;
}

// The first non-empty piece between "/".
std::string_view FirstValue(std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('/');
    if (end != 0) return text.substr(0, end);
    text.remove_prefix(1);
  }
  return {};
}

}  // namespace

void ReadLevelGoal(std::string_view text, Target& tar, LIMIT& limitType) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Keywords match at the very start of a line, as the level loader reads them.
    if (line.starts_with("MODE")) {
      const std::optional<int> v = SmallInt(ValueText(line, "MODE"));
      if (v && *v >= 0 && *v <= static_cast<int>(Target::BLOCKS)) tar = static_cast<Target>(*v);
    } else if (line.starts_with("LIMIT")) {
      const std::optional<int> v = SmallInt(FirstValue(ValueText(line, "LIMIT")));
      if (v && (*v == 0 || *v == 1)) limitType = static_cast<LIMIT>(*v);
    }
  }
}

bool MapTargetIcon::LoadLevel() {
  for (engine::GameObject* o = gameObject(); o && num == 0; o = o->parent()) num = LevelNumberOfName(o->name);
  if (num <= 0) return false;
  const std::optional<std::string> file =
      gameObject()->engine().resources.LoadText("Levels/" + std::to_string(num));
  if (!file) return false;
  ReadLevelGoal(*file, tar, limitType);
  return true;
}

const std::string& MapTargetIcon::Picture() const {
  return limitType == LIMIT::TIME ? targetSprite[4] : targetSprite[static_cast<size_t>(tar)];
}

namespace {

engine::Routine ShowGoalSoon(engine::Ref<MapTargetIcon> icon) {
  co_await engine::Wait(0.1);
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
