#include "songs.h"

namespace soundgen {

Song MapSong() {
  Song s;
  s.bpm = 100.0;
  // The last bar sits on G, so the loop turns back to C at the top.
  s.chords = {"C", "Am", "F", "G", "C", "Em", "Dm", "G", "F", "G", "Em Am", "Dm G"};
  s.melody =
      "E5:1.5 D5:0.5 C5:1 E5:1 | A5:1.5 G5:0.5 E5:2 | F5:1 A5:1 C6:1 A5:1 | G5:3 r:1 |"
      "E5:1.5 D5:0.5 C5:1 G5:1 | B5:1.5 A5:0.5 G5:2 | F5:1 A5:1 D6:1 C6:1 | B5:1 A5:1 G5:1 r:1 |"
      "A5:1 C6:1 A5:1 F5:1 | G5:1 B5:1 D6:1 B5:1 | G5:1 E5:1 A5:1 C6:1 | A5:1 F5:1 D5:1 r:1";
  s.lead = Instrument::BellLead;
  s.accompaniment = Accompaniment::Arpeggio;
  s.bass = "R-----F-R-----F-";
  s.kick = "x.......o.......";
  s.clap = "....o.......o...";
  s.hat = "..o...o...o...o.";
  s.hatSound = Instrument::Shaker;
  s.seed = 1001;
  return s;
}

Song LevelSong() {
  Song s;
  s.bpm = 112.0;
  // Ends on C, the dominant of F, so the loop lands home at the top.
  s.chords = {"F", "Dm", "Bb", "C", "F", "Am", "Bb", "C", "Gm", "Am", "Bb", "C"};
  s.melody =
      "C5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 A5:1 | D5:0.5 F5:0.5 A5:1.5 G5:0.5 F5:1 |"
      "D5:0.5 F5:0.5 Bb5:1 A5:0.5 G5:0.5 F5:1 | G5:1.5 E5:0.5 C5:1 r:1 |"
      "C5:0.5 F5:0.5 A5:1 C6:1 A5:1 | E5:0.5 A5:0.5 C6:1 Bb5:0.5 A5:0.5 E5:1 |"
      "F5:0.5 Bb5:0.5 D6:1 C6:0.5 Bb5:0.5 A5:1 | G5:2 E5:1 r:1 |"
      "D5:0.5 G5:0.5 Bb5:1 A5:0.5 G5:0.5 F5:1 | E5:0.5 A5:0.5 C6:1 Bb5:0.5 A5:0.5 G5:1 |"
      "F5:1 D5:1 F5:1 Bb5:1 | A5:1 G5:0.5 E5:0.5 C5:1 r:1";
  s.lead = Instrument::SoftLead;
  s.accompaniment = Accompaniment::Stabs;
  s.stabs = "..x-..x-..x-..x-";
  s.bass = "R-....O-F-....O-";
  s.kick = "x.....o.x.......";
  s.clap = "....x.......x...";
  s.hat = "o.x.o.x.o.x.o.x.";
  s.hatSound = Instrument::Hat;
  s.seed = 2002;
  return s;
}

}  // namespace soundgen
