#pragma once
// Sets the player's profile as a test starts from, without storing it.
#include "meta/init_script.h"

template <typename Edit>
void EditProfile(Edit edit) {
  Profile profile = InitScript::profile();
  edit(profile);
  InitScript::Assume(profile);
}
