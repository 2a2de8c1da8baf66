/*
 * Turns chord symbols, note names and melody lines into numbers on a beat grid. ParseMelody splits
 * a line into tokens, passes each pitch that is not a rest to ParseNoteName, and tracks its
 * position inside the current bar, which is checked at every bar line. When it fails, the notes
 * read before the error stay in its output, whereas the chord and note parsers write theirs only
 * on success.
 */
#include "notation.h"

#include <cmath>
#include <sstream>

namespace soundgen {

namespace {

/// Pitch class of a letter and accidental at `text[0..]`; advances `pos`.
bool ParsePitchClass(const std::string& text, std::size_t& pos, int& pc) {
  static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (pos >= text.size() || text[pos] < 'A' || text[pos] > 'G') return false;
  pc = kLetters[text[pos] - 'A'];
  ++pos;
  if (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
    pc += text[pos] == '#' ? 1 : -1;
    ++pos;
  }
  // Adding 12 first keeps the remainder from going negative: "Cb" gives -1 and becomes 11, "B#"
  // gives 12 and becomes 0.
  pc = (pc + 12) % 12;
  return true;
}

}  // namespace

bool ParseChord(const std::string& symbol, Chord& out) {
  std::size_t pos = 0;
  int root = 0;
  if (!ParsePitchClass(symbol, pos, root)) return false;
  bool minor = false;
  bool seventh = false;
  if (pos < symbol.size() && symbol[pos] == 'm') {
    minor = true;
    ++pos;
  }
  if (pos < symbol.size() && symbol[pos] == '7') {
    seventh = true;
    ++pos;
  }
  // Leftover text is refused before `out` is touched: "Cmaj7" reads as C minor with "aj7" still
  // unread.
  if (pos != symbol.size()) return false;
  out.root = root;
  out.intervals = {0, minor ? 3 : 4, 7};
  if (seventh) out.intervals.push_back(10);
  return true;
}

bool ParseNoteName(const std::string& name, int& midi) {
  static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return false;
  int shift = 0;
  if (name.size() == 3) {
    if (name[1] != '#' && name[1] != 'b') return false;
    shift = name[1] == '#' ? 1 : -1;
  }
  const char octave = name.back();
  if (octave < '0' || octave > '8') return false;
  // The octave belongs to the letter, so "Cb5" is B4 and "B#4" is C5.
  midi = 12 * (octave - '0' + 1) + kLetters[name[0] - 'A'] + shift;
  return true;
}

std::string ParseMelody(const std::string& line, int bars, double beatsPerBar, std::vector<MelodyNote>& out) {
  out.clear();
  // A bar line needs no spaces around it.
  std::string spaced;
  for (char c : line) {
    if (c == '|') {
      spaced += " | ";
    } else {
      spaced += c;
    }
  }
  std::istringstream in(spaced);
  std::string token;
  int bar = 0;
  double inBar = 0.0;
  auto closeBar = [&]() -> std::string {
    // Lengths are summed as doubles, so thirds or tenths of a beat can miss the total by a
    // rounding error, which this tolerance lets through.
    if (std::fabs(inBar - beatsPerBar) > 1e-9) {
      std::ostringstream msg;
      msg << "melody bar " << bar + 1 << " holds " << inBar << " beats, not " << beatsPerBar;
      return msg.str();
    }
    ++bar;
    inBar = 0.0;
    return {};
  };
  while (in >> token) {
    if (token == "|") {
      if (std::string err = closeBar(); !err.empty()) return err;
      continue;
    }
    const std::size_t colon = token.find(':');
    if (colon == std::string::npos) return "melody token without a length: " + token;
    const std::string name = token.substr(0, colon);
    char* end = nullptr;
    const std::string lengthText = token.substr(colon + 1);
    const double length = std::strtod(lengthText.c_str(), &end);
    // The number must use up the whole text: "1.5x" stops at the x, and an empty length leaves
    // `end` at the start.
    if (end == lengthText.c_str() || *end != '\0' || length <= 0.0) return "bad melody length: " + token;
    // In four-beat bars, a note 1.5 beats into the second bar starts at 1 * 4 + 1.5 = 5.5.
    MelodyNote note{.beat = bar * beatsPerBar + inBar, .length = length, .midi = -1};
    if (name != "r" && !ParseNoteName(name, note.midi)) return "bad melody note: " + token;
    out.push_back(note);
    inBar += length;
  }
  // The last bar may omit its closing "|"; if one was written, `inBar` is already zero and the bar
  // is not counted twice.
  if (inBar > 0.0) {
    if (std::string err = closeBar(); !err.empty()) return err;
  }
  if (bar != bars) {
    std::ostringstream msg;
    msg << "melody has " << bar << " bars, the chords " << bars;
    return msg.str();
  }
  return {};
}

}  // namespace soundgen
