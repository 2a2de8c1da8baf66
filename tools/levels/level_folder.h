#pragma once
// A folder of level files as the game reads it: N.txt for level N.
#include <optional>
#include <string>
#include <vector>

/// The level number of a file named N.txt (N positive, decimal, no leading
/// zero: the game asks for "Levels/7", never "Levels/07"), or nothing.
std::optional<int> LevelNumber(const std::string& fileName);

/// The level numbers of the N.txt files of a folder, in numeric order.
std::vector<int> LevelFiles(const std::string& dir);

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadText(const std::string& path);

/// Writes the file only when its bytes differ (a designer's editor sees no
/// change otherwise); false when it cannot be written.
bool WriteText(const std::string& path, const std::string& text);
