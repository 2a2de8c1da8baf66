// plumtuck-soundcheck SOUND_DIR [SECOND_RUN_DIR]: reads every sound the game
// expects back from SOUND_DIR and checks what a player would hear as a
// fault: a missing or unreadable file, a click at either end, a level far
// from the others, a DC offset, a loop that jumps at its seam, stars that do
// not climb. With a second directory it also checks that a second run wrote
// the very same bytes. Prints one line of measurements per file.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "wav_reader.h"

namespace {

using soundgen::WavFile;

constexpr int kRate = 44100;
constexpr double kFullScale = 32768.0;
/// First and last samples must sit this close to zero.
constexpr int kEndTolerance = 64;
/// Within the first and last millisecond no step may exceed this: a larger
/// one is heard as a click when the clip starts or stops.
constexpr std::size_t kEdgeSamples = 44;
constexpr int kEdgeJump = 2048;
/// Anywhere in a tonal clip or the music, a step above this is a click; the
/// loudest, highest tones here stay near half of it.
constexpr int kBodyJump = 12000;
/// Mean value allowed, as a fraction of full scale.
constexpr double kMaxDc = 0.002;

struct Expected {
  const char* name;
  bool music;
  /// Crackles, zaps and crunches: sharp steps inside the body are their sound.
  bool percussive;
};

// Every clip the game's sound bank loads, written out here on its own so a
// recipe that goes missing or is renamed in the generator fails the check.
const Expected kExpected[] = {
    {"click", false, false},
    {"swish_0", false, false},
    {"swish_1", false, false},
    {"drop_0", false, false},
    {"alert", false, false},
    {"timeOut", false, false},
    {"star_0", false, false},
    {"star_1", false, false},
    {"star_2", false, false},
    {"gameOver_0", false, false},
    {"gameOver_1", false, false},
    {"cash", false, false},
    {"destroy_0", false, false},
    {"destroy_1", false, false},
    {"destroy_2", false, false},
    {"destroy_3", false, false},
    {"destroy_4", false, false},
    {"boostBomb", false, true},
    {"boostColorReplace", false, false},
    {"explosion", false, false},
    {"getStarIngr", false, false},
    {"strippedExplosion", false, true},
    {"complete_0", false, false},
    {"complete_1", false, false},
    {"block_destroy", false, true},
    {"wrongMatch", false, false},
    {"noMatch", false, false},
    {"appearStipedColorBomb", false, false},
    {"appearPackage", false, false},
    {"destroyPackage", false, false},
    {"colorBombExpl", false, false},
    {"music_0", true, false},
    {"music_1", true, false},
};

struct Measure {
  double seconds = 0;
  double peakDb = -200;
  double rmsDb = -200;
  double centroidHz = 0;
  double pitchHz = 0;  // 0: no clear pitch
  int maxJump = 0;
  int edgeJump = 0;
  int seamJump = 0;
  double seamTypical = 0;  // RMS of all sample-to-sample steps
  double beforeSeamDb = 0;  // level of the last 100 ms, relative to the whole track
  double afterSeamDb = 0;   // level of the first 100 ms, relative to the whole track
  double dc = 0;
};

double Db(double amplitude) { return amplitude > 0 ? 20.0 * std::log10(amplitude) : -200.0; }

/// Left and right averaged, as floats in [-1, 1].
std::vector<double> Downmix(const WavFile& wav) {
  std::vector<double> mono(wav.frames(), 0.0);
  for (const auto& ch : wav.samples) {
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] += ch[i] / kFullScale / static_cast<double>(wav.channels);
  }
  return mono;
}

void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w(1.0);
      for (std::size_t k = 0; k < len / 2; ++k) {
        const auto u = a[i + k];
        const auto v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

/// Power-weighted mean frequency over Hann-windowed frames: a rough "how
/// bright" figure that tells a boom from a chime at a glance.
double Centroid(const std::vector<double>& x) {
  constexpr std::size_t kFrame = 2048;
  std::vector<double> power(kFrame / 2, 0.0);
  std::vector<std::complex<double>> buf(kFrame);
  for (std::size_t start = 0; start < x.size(); start += kFrame / 2) {
    for (std::size_t i = 0; i < kFrame; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFrame);
      buf[i] = start + i < x.size() ? x[start + i] * w : 0.0;
    }
    Fft(buf);
    for (std::size_t k = 0; k < kFrame / 2; ++k) power[k] += std::norm(buf[k]);
  }
  double sum = 0, weighted = 0;
  for (std::size_t k = 1; k < kFrame / 2; ++k) {
    sum += power[k];
    weighted += power[k] * static_cast<double>(k) * kRate / kFrame;
  }
  return sum > 0 ? weighted / sum : 0.0;
}

/// Pitch of the loudest part by normalised autocorrelation; 0 when the
/// sound has no clear period (noise, blasts).
double Pitch(const std::vector<double>& x) {
  constexpr std::size_t kWindow = 1024;
  const std::size_t minLag = kRate / 3000, maxLag = kRate / 80;
  if (x.size() < kWindow + maxLag + 1) return 0.0;
  std::size_t peakAt = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::fabs(x[i]) > std::fabs(x[peakAt])) peakAt = i;
  }
  const std::size_t start = std::min(peakAt, x.size() - kWindow - maxLag - 1);
  std::vector<double> r(maxLag + 2, 0.0);
  double best = 0;
  for (std::size_t lag = minLag; lag <= maxLag + 1; ++lag) {
    double xy = 0, xx = 0, yy = 0;
    for (std::size_t i = 0; i < kWindow; ++i) {
      const double a = x[start + i], b = x[start + i + lag];
      xy += a * b;
      xx += a * a;
      yy += b * b;
    }
    r[lag] = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
    if (lag <= maxLag) best = std::max(best, r[lag]);
  }
  if (best < 0.6) return 0.0;
  // The shortest lag nearly as good as the best: the period, not a multiple.
  for (std::size_t lag = minLag + 1; lag <= maxLag; ++lag) {
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
      const double denom = r[lag - 1] - 2 * r[lag] + r[lag + 1];
      const double shift = denom != 0 ? 0.5 * (r[lag - 1] - r[lag + 1]) / denom : 0.0;
      return kRate / (static_cast<double>(lag) + shift);
    }
  }
  return 0.0;
}

Measure Analyse(const WavFile& wav) {
  Measure m;
  const std::size_t n = wav.frames();
  m.seconds = static_cast<double>(n) / kRate;
  int peak = 0;
  double squares = 0, sum = 0, stepSquares = 0;
  for (const auto& ch : wav.samples) {
    for (std::size_t i = 0; i < n; ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(ch[i])));
      squares += static_cast<double>(ch[i]) * ch[i];
      sum += ch[i];
      if (i == 0) continue;
      const int jump = std::abs(ch[i] - ch[i - 1]);
      stepSquares += static_cast<double>(jump) * jump;
      m.maxJump = std::max(m.maxJump, jump);
      if (i < kEdgeSamples || i + kEdgeSamples >= n) m.edgeJump = std::max(m.edgeJump, jump);
    }
    if (n > 0) m.seamJump = std::max(m.seamJump, std::abs(ch.front() - ch.back()));
  }
  const double count = static_cast<double>(n) * wav.channels;
  if (count > 0) {
    m.peakDb = Db(peak / kFullScale);
    m.rmsDb = Db(std::sqrt(squares / count) / kFullScale);
    m.dc = sum / count / kFullScale;
    m.seamTypical = std::sqrt(stepSquares / count);
  }
  const std::vector<double> mono = Downmix(wav);
  // Level on each side of the loop point, leaving out the few milliseconds
  // that fade at the very ends.
  const std::size_t fade = kRate / 200, span = kRate / 10;
  if (n > 2 * (fade + span)) {
    auto rms = [&](std::size_t from, std::size_t length) {
      double acc = 0;
      for (std::size_t i = from; i < from + length; ++i) acc += mono[i] * mono[i];
      return std::sqrt(acc / static_cast<double>(length));
    };
    const double whole = rms(0, n);
    m.beforeSeamDb = Db(rms(n - fade - span, span)) - Db(whole);
    m.afterSeamDb = Db(rms(fade, span)) - Db(whole);
  }
  m.centroidHz = Centroid(mono);
  m.pitchHz = Pitch(mono);
  return m;
}

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb) return false;
  return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

/// Everything wrong with one file, as messages.
std::vector<std::string> Judge(const Expected& e, const WavFile& wav, const Measure& m) {
  std::vector<std::string> faults;
  auto fault = [&](const std::string& what) { faults.push_back(what); };
  if (wav.sampleRate != kRate) fault("sample rate " + std::to_string(wav.sampleRate));
  if (wav.channels != (e.music ? 2 : 1)) fault(std::to_string(wav.channels) + " channels");
  if (wav.frames() < 2) return faults.empty() ? std::vector<std::string>{"empty"} : faults;
  for (const auto& ch : wav.samples) {
    if (std::abs(ch.front()) > kEndTolerance) fault("starts at " + std::to_string(ch.front()));
    if (std::abs(ch.back()) > kEndTolerance) fault("ends at " + std::to_string(ch.back()));
  }
  if (m.peakDb < -6.0 || m.peakDb > -1.0) fault("peak " + std::to_string(m.peakDb) + " dBFS");
  if (std::fabs(m.dc) > kMaxDc) fault("DC offset " + std::to_string(m.dc));
  if (m.edgeJump > kEdgeJump) fault("click at an end (step " + std::to_string(m.edgeJump) + ")");
  if (!e.percussive && m.maxJump > kBodyJump) fault("click in the body (step " + std::to_string(m.maxJump) + ")");
  if (e.music) {
    if (m.seconds < 16.0 || m.seconds > 32.0) fault("loop of " + std::to_string(m.seconds) + " s");
    // Across the seam the step must look like any other step of the track.
    if (m.seamJump > 4.0 * m.seamTypical) fault("seam step " + std::to_string(m.seamJump));
    // A loop that fades out and in again is heard as a gap every time round.
    if (m.beforeSeamDb < -12.0 || m.afterSeamDb < -12.0) fault("the music drops out at the loop point");
  } else if (m.seconds < 0.03 || m.seconds > 1.5) {
    fault("effect of " + std::to_string(m.seconds) + " s");
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: plumtuck-soundcheck SOUND_DIR [SECOND_RUN_DIR]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  int passed = 0, failed = 0;
  std::map<std::string, Measure> measures;
  std::printf("%-22s %2s %7s %8s %8s %9s %8s %6s %6s\n", "clip", "ch", "seconds", "peak dB", "rms dB", "centroid",
              "pitch", "step", "edge");
  for (const Expected& e : kExpected) {
    const std::filesystem::path path = dir / (std::string(e.name) + ".wav");
    WavFile wav;
    std::vector<std::string> faults;
    Measure m;
    if (std::string err = soundgen::ReadWav(path.string(), wav); !err.empty()) {
      faults.push_back(err);
    } else {
      m = Analyse(wav);
      measures[e.name] = m;
      faults = Judge(e, wav, m);
      std::printf("%-22s %2d %7.3f %8.2f %8.2f %8.0fHz %6.0fHz %6d %6d\n", e.name, wav.channels, m.seconds, m.peakDb,
                  m.rmsDb, m.centroidHz, m.pitchHz, m.maxJump, m.edgeJump);
      if (e.music) {
        std::printf("%-22s seam step %d (typical step %.0f); level before/after the seam %.1f/%.1f dB\n", "", m.seamJump,
                    m.seamTypical, m.beforeSeamDb, m.afterSeamDb);
      }
    }
    if (argc == 3 && !SameBytes(path, std::filesystem::path(argv[2]) / path.filename())) {
      faults.push_back("a second run wrote different bytes");
    }
    for (const std::string& f : faults) std::printf("FAIL %s: %s\n", e.name, f.c_str());
    faults.empty() ? ++passed : ++failed;
  }

  // The three stars of the level-complete window climb in pitch.
  const double s0 = measures["star_0"].pitchHz, s1 = measures["star_1"].pitchHz, s2 = measures["star_2"].pitchHz;
  if (s0 > 0 && s0 < s1 && s1 < s2) {
    ++passed;
  } else {
    std::printf("FAIL stars: pitches %.0f, %.0f, %.0f Hz do not rise\n", s0, s1, s2);
    ++failed;
  }

  // Nothing else should sit in the folder: a stray file means a recipe
  // the game does not know about.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string stem = entry.path().stem().string();
    const bool known = std::any_of(std::begin(kExpected), std::end(kExpected), [&](const Expected& e) { return stem == e.name; });
    if (!known) {
      std::printf("FAIL %s: not a sound the game loads\n", entry.path().filename().string().c_str());
      ++failed;
    }
  }
  std::printf("soundcheck: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
