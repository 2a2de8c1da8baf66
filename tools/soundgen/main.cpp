// plumtuck-soundgen OUTPUT_DIR: writes every sound effect and both music
// loops of the game as WAV files into OUTPUT_DIR.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "clips.h"
#include "music.h"
#include "songs.h"
#include "wav_writer.h"

namespace {

// Returns the exit status, so main can report and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "plumtuck-soundgen: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: plumtuck-soundgen OUTPUT_DIR");
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  // An existing directory is not an error, and the error code overload reports failures here
  // instead of throwing.
  std::filesystem::create_directories(dir, ec);
  if (ec) return Fail(dir.string() + ": " + ec.message());

  int written = 0;
  for (const soundgen::Clip& clip : soundgen::Clips()) {
    soundgen::Mono samples = clip.render();
    soundgen::FinishEffect(samples);
    const std::string err = soundgen::WriteWav((dir / (clip.name + ".wav")).string(), samples);
    // The first failure ends the run; files already written stay in the directory.
    if (!err.empty()) return Fail(err);
    ++written;
  }

  // Order sets the file names: the map song becomes music_0 and the level song music_1.
  const soundgen::Song songs[] = {soundgen::MapSong(), soundgen::LevelSong()};
  for (int i = 0; i < 2; ++i) {
    const std::string name = "music_" + std::to_string(i);
    soundgen::Stereo samples;
    // RenderSong already levels the loop and fades its edges, so FinishEffect is not applied here.
    if (std::string err = soundgen::RenderSong(songs[i], samples); !err.empty()) return Fail(name + ": " + err);
    const std::string err = soundgen::WriteWav((dir / (name + ".wav")).string(), samples);
    if (!err.empty()) return Fail(err);
    ++written;
  }
  std::printf("plumtuck-soundgen: wrote %d sounds to %s\n", written, dir.string().c_str());
  return 0;
}
