#pragma once
// The verbs of plumtuck-levels. Each returns the process exit status:
// 0 when every file loaded, 1 when one failed.
#include <string>
#include <vector>

/// Loads each file in turn into one controller, as game preparation would, and
/// prints one JSON line per file, so a designer sees exactly what the game reads.
int ShowVerb(const std::vector<std::string>& files);

/// Loads every N.txt of a levels folder in numeric order and reports each failure.
int CheckVerb(const std::string& dir);

/// Plays every level of a folder `plays` times with the bot (seeds 1…plays) and prints,
/// per level, the wins, the mean stars and the mean moves used.
int PlayVerb(const std::string& dir, int plays);
