#pragma once
/// Forgets every class-level value of the game, as a fresh process has them:
/// for tests and tools that run several games in one process.
void ResetClassLevelState();
