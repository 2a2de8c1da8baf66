// The pieces' and the rules' sound cues reach the effects holder as the game's clips.
#include <string>

#include "pieces/sound_cue.h"
#include "platform/engine.h"
#include "support/test_support.h"

namespace {

// Plays one cue at a time through the loaded game and reads the clip name back from the audio
// history. The clearing cue is the one whose clip is drawn at random, so its test predicts the
// draw from a copy of the game's random source.
class SoundCueTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadGame();
  }
  std::string Played(SoundCue cue) {
    E().audio().ClearHistory();
    SoundCues::Play(cue, E().random);
    // The empty string stands for a cue that played nothing.
    return E().audio().history().empty() ? "" : E().audio().history().back().clip;
  }
};

TEST_F(SoundCueTest, EachCuePlaysItsClip) {
  const struct {
    SoundCue cue;
    const char* clip;
  } cases[] = {
      {SoundCue::StripedOrColorBombAppears, "appearStipedColorBomb"},
      {SoundCue::PackageAppears, "appearPackage"},
      {SoundCue::StripeBlast, "strippedExplosion"},
      {SoundCue::PackageBlast, "destroyPackage"},
      {SoundCue::Explosion, "explosion"},
      {SoundCue::ColorBombBlast, "colorBombExpl"},
      {SoundCue::WrongMatch, "wrongMatch"},
      {SoundCue::NoMatches, "noMatch"},
      {SoundCue::StarReached, "getStarIngr"},
      {SoundCue::LevelComplete, "complete_0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Played(c.cue), c.clip) << static_cast<int>(c.cue);
}

TEST_F(SoundCueTest, AClearedPieceDrawsOneOfTheClearingClipsFromTheGamesRandomSource) {
  // Copied before the cue plays, so both sources start from the same state: if the copy draws 3,
  // the clip must be destroy_3.
  engine::Random expected = E().random;
  const std::string clip = Played(SoundCue::PieceCleared);
  EXPECT_EQ(clip, "destroy_" + std::to_string(expected.Range(0, 5)));
  EXPECT_EQ(E().random.NextU64(), expected.NextU64()) << "exactly one draw per cleared piece";
}

}  // namespace
