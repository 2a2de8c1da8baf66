#pragma once
// Binds the pieces' and the rules' sound cues to the effects holder. The clip is
// looked up when the cue is played, so a holder made later (or none) is honoured.

void ListenToSoundCues();
