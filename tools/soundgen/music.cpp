#include "music.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "noise.h"
#include "notation.h"
#include "oscillator.h"

namespace soundgen {

namespace {

constexpr double kBeatsPerBar = 4.0;
constexpr int kStepsPerBar = 16;
/// Music peaks at the same level as the effects.
constexpr double kMusicPeakDb = -3.0;
/// The gain dip at the loop point: far shorter than a note, so it is not
/// heard as a gap, and smooth, so there is no click.
constexpr double kSeamFade = 0.004;

/// The chord sounding at each half bar, parsed from the song's bar entries.
std::string ParseChords(const Song& song, std::vector<Chord>& halves) {
  halves.clear();
  for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
    std::istringstream in(song.chords[bar]);
    std::vector<Chord> inBar;
    std::string symbol;
    while (in >> symbol) {
      Chord c;
      if (!ParseChord(symbol, c)) return "bad chord symbol '" + symbol + "'";
      inBar.push_back(c);
    }
    if (inBar.empty() || inBar.size() > 2) return "bar " + std::to_string(bar + 1) + " needs one or two chords";
    halves.push_back(inBar.front());
    halves.push_back(inBar.back());
  }
  return {};
}

/// Chord tones placed between G3 and F#4: close voicings that move little
/// from one chord to the next.
std::vector<int> Voice(const Chord& chord) {
  std::vector<int> notes;
  for (int interval : chord.intervals) {
    const int pc = (chord.root + interval) % 12;
    int midi = 48 + pc;
    while (midi < 55) midi += 12;
    notes.push_back(midi);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

/// Bass note for a step symbol, its root placed between E2 and D#3.
int BassNote(const Chord& chord, char symbol) {
  int root = 36 + chord.root;
  if (root < 40) root += 12;
  if (symbol == 'F') return root + 7;
  if (symbol == 'O') return root + 12;
  return root;
}

/// How many steps a note starting at `step` lasts: itself plus each '-'.
int HeldSteps(const std::string& pattern, int step) {
  int length = 1;
  while (step + length < kStepsPerBar && pattern[static_cast<std::size_t>(step + length)] == '-') ++length;
  return length;
}

std::string CheckPattern(const std::string& name, const std::string& pattern) {
  if (!pattern.empty() && pattern.size() != kStepsPerBar) return name + " pattern needs 16 steps";
  return {};
}

/// Places notes on the loop: wraps past the end and pans at constant power.
class Mixer {
 public:
  Mixer(std::size_t frames, double beatSeconds) : beatSeconds_(beatSeconds) {
    out_.left.assign(frames, 0.0f);
    out_.right.assign(frames, 0.0f);
    lead_.assign(frames, 0.0f);
  }

  /// `pan` runs from -1 (left) to 1 (right).
  void Add(const Mono& note, double beat, double gain, double pan) {
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    const std::size_t start = At(beat);
    MixWrapped(out_.left, note, start, static_cast<float>(gain * std::cos(angle)));
    MixWrapped(out_.right, note, start, static_cast<float>(gain * std::sin(angle)));
  }

  /// Melody goes to its own bus so only it gets the echo.
  void AddLead(const Mono& note, double beat, double gain) { MixWrapped(lead_, note, At(beat), static_cast<float>(gain)); }

  /// Mixes the melody in the centre with a ping-pong echo. The echo runs
  /// round the loop twice so its state at the end matches the start.
  void MixLead(double delayBeats, double feedback, double wet) {
    const std::size_t n = lead_.size();
    const std::size_t delay = std::max<std::size_t>(1, At(delayBeats)) % n;
    Mono echoLeft(n, 0.0f);
    Mono echoRight(n, 0.0f);
    for (int pass = 0; pass < 2; ++pass) {
      for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = (i + n - delay) % n;
        echoLeft[i] = lead_[from] + static_cast<float>(feedback) * echoRight[from];
        echoRight[i] = static_cast<float>(feedback) * echoLeft[from];
      }
    }
    const double centre = std::cos(std::numbers::pi / 4.0);
    for (std::size_t i = 0; i < n; ++i) {
      out_.left[i] += static_cast<float>(centre * lead_[i] + wet * echoLeft[i]);
      out_.right[i] += static_cast<float>(centre * lead_[i] + wet * echoRight[i]);
    }
  }

  Stereo& out() { return out_; }

 private:
  std::size_t At(double beat) const { return Samples(beat * beatSeconds_); }

  double beatSeconds_;
  Stereo out_;
  Mono lead_;
};

/// No DC, one peak level for both channels, and the short dip at the seam.
void FinishLoop(Stereo& s) {
  RemoveMean(s.left);
  RemoveMean(s.right);
  const float peak = std::max(Peak(s.left), Peak(s.right));
  if (peak > 0.0f) {
    const auto gain = static_cast<float>(std::pow(10.0, kMusicPeakDb / 20.0) / peak);
    for (float& x : s.left) x *= gain;
    for (float& x : s.right) x *= gain;
  }
  FadeEdges(s.left, kSeamFade, kSeamFade);
  FadeEdges(s.right, kSeamFade, kSeamFade);
}

bool SameChord(const Chord& a, const Chord& b) { return a.root == b.root && a.intervals == b.intervals; }

double StepGain(char symbol) { return symbol == 'x' ? 1.0 : symbol == 'o' ? 0.55 : 0.0; }

/// Plays the accompaniment and drums of one song onto a mixer, step by step.
class Band {
 public:
  Band(const Song& song, Mixer& mix, double beatSeconds)
      : song_(song),
        mix_(mix),
        beatSeconds_(beatSeconds),
        humanize_(song.seed),
        // Drums are the same sample every hit: render each once.
        kick_(PlayNote(Instrument::Kick, 0.0, 0.0)),
        clap_(PlayNote(Instrument::Clap, 0.0, 0.0)),
        hat_(PlayNote(song.hatSound, 0.0, 0.0)) {}

  /// A small random change of loudness, so repeats do not sound stamped.
  double Vary(double spread) { return 1.0 + humanize_.Range(-spread, spread); }

  /// The pad's chord held from `beat` for `beats`.
  void Pad(const Chord& chord, double beat, double beats) {
    const std::vector<int> tones = Voice(chord);
    for (std::size_t i = 0; i < tones.size(); ++i) {
      const double pan = i % 2 == 0 ? -0.45 : 0.45;
      mix_.Add(PlayNote(Instrument::Pad, MidiHz(tones[i]), beats * beatSeconds_), beat, 0.05, pan);
    }
  }

  /// Everything that starts on sixteenth `step` of the bar at `barBeat`.
  void Step(const Chord& chord, double barBeat, int step) {
    const double stepBeats = kBeatsPerBar / kStepsPerBar;
    const double beat = barBeat + step * stepBeats;
    const auto at = static_cast<std::size_t>(step);
    const std::vector<int> tones = Voice(chord);
    if (song_.accompaniment == Accompaniment::Arpeggio && step % 2 == 0) {
      // Up and down the chord with the octave on top: 1 3 5 8 5 3 5 8.
      static const int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 3};
      const int index = kOrder[step / 2];
      const int midi = index < 3 ? tones[static_cast<std::size_t>(index)] : tones.front() + 12;
      const double accent = step % 8 == 0 ? 1.0 : 0.75;
      mix_.Add(PlayNote(Instrument::Pluck, MidiHz(midi), 2 * stepBeats * beatSeconds_), beat, 0.085 * accent * Vary(0.08),
               -0.3);
    }
    if (song_.accompaniment == Accompaniment::Stabs && !song_.stabs.empty()) {
      const double gain = StepGain(song_.stabs[at]);
      if (gain > 0.0) {
        const double length = HeldSteps(song_.stabs, step) * stepBeats * beatSeconds_;
        for (std::size_t i = 0; i < tones.size(); ++i) {
          mix_.Add(PlayNote(Instrument::Keys, MidiHz(tones[i] + 12), length), beat, 0.045 * gain * Vary(0.06),
                   -0.25 + 0.1 * static_cast<double>(i));
        }
      }
    }
    if (!song_.bass.empty()) {
      const char symbol = song_.bass[at];
      if (symbol == 'R' || symbol == 'F' || symbol == 'O') {
        const double length = HeldSteps(song_.bass, step) * stepBeats * beatSeconds_;
        mix_.Add(PlayNote(Instrument::Bass, MidiHz(BassNote(chord, symbol)), length), beat, 0.2 * Vary(0.05), 0.0);
      }
    }
    if (!song_.kick.empty() && StepGain(song_.kick[at]) > 0.0) {
      mix_.Add(kick_, beat, 0.25 * StepGain(song_.kick[at]), 0.0);
    }
    if (!song_.clap.empty() && StepGain(song_.clap[at]) > 0.0) {
      mix_.Add(clap_, beat, 0.1 * StepGain(song_.clap[at]) * Vary(0.1), 0.1);
    }
    if (!song_.hat.empty() && StepGain(song_.hat[at]) > 0.0) {
      mix_.Add(hat_, beat, 0.05 * StepGain(song_.hat[at]) * Vary(0.15), 0.35);
    }
  }

 private:
  const Song& song_;
  Mixer& mix_;
  double beatSeconds_;
  Noise humanize_;
  Mono kick_;
  Mono clap_;
  Mono hat_;
};

}  // namespace

double LoopSeconds(const Song& song) {
  return static_cast<double>(song.chords.size()) * kBeatsPerBar * 60.0 / song.bpm;
}

std::string RenderSong(const Song& song, Stereo& out) {
  if (song.bpm <= 0.0 || song.chords.empty()) return "a song needs a tempo and chords";
  std::vector<Chord> halves;
  if (std::string err = ParseChords(song, halves); !err.empty()) return err;
  std::vector<MelodyNote> melody;
  const int bars = static_cast<int>(song.chords.size());
  if (std::string err = ParseMelody(song.melody, bars, kBeatsPerBar, melody); !err.empty()) return err;
  for (const auto& [name, pattern] : {std::pair{"bass", &song.bass}, {"stab", &song.stabs}, {"kick", &song.kick},
                                      {"clap", &song.clap}, {"hat", &song.hat}}) {
    if (std::string err = CheckPattern(name, *pattern); !err.empty()) return err;
  }

  const double beatSeconds = 60.0 / song.bpm;
  Mixer mix(Samples(LoopSeconds(song)), beatSeconds);
  Band band(song, mix, beatSeconds);
  for (int bar = 0; bar < bars; ++bar) {
    const Chord& first = halves[static_cast<std::size_t>(2 * bar)];
    const Chord& second = halves[static_cast<std::size_t>(2 * bar + 1)];
    const double barBeat = bar * kBeatsPerBar;
    // The pad holds each chord for as long as it lasts: a bar, or half of
    // one when the chord changes in the middle.
    if (SameChord(first, second)) {
      band.Pad(first, barBeat, kBeatsPerBar);
    } else {
      band.Pad(first, barBeat, kBeatsPerBar / 2.0);
      band.Pad(second, barBeat + kBeatsPerBar / 2.0, kBeatsPerBar / 2.0);
    }
    for (int step = 0; step < kStepsPerBar; ++step) {
      band.Step(step < kStepsPerBar / 2 ? first : second, barBeat, step);
    }
  }

  for (const MelodyNote& note : melody) {
    if (note.midi < 0) continue;
    mix.AddLead(PlayNote(song.lead, MidiHz(note.midi), note.length * beatSeconds), note.beat, 0.24 * band.Vary(0.05));
  }
  mix.MixLead(0.75, 0.35, 0.3);

  out = std::move(mix.out());
  FinishLoop(out);
  return {};
}

}  // namespace soundgen
