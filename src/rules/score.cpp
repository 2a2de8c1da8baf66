// Points. The floating numbers, the stars and the score bar are built with
// the score; every point already comes through here.
#include "game/level_manager.h"

void LevelManager::PopupScore(int value, engine::Vector3 /*pos*/, int /*color*/) { Score += value; }
