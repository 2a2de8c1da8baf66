#pragma once
// Where the game finds what it ships: the levels and data files, and the
// sprites, sounds and icons the build drew.
#include <filesystem>
#include <string>

struct DataFolders {
  std::string assets;     // Levels/N.txt, profile.txt, services.txt
  std::string generated;  // sprites/{1x,2x}, sounds, icons
};

/// PLUMTUCK_ASSETS and PLUMTUCK_GENERATED when set; else the installed data
/// folder, `fromBin` (e.g. "../share/plumtuck") taken from the executable's
/// own folder, when it holds the levels; else the build tree's folders. Being
/// found from the executable, an installed copy moved elsewhere as a whole
/// still finds its data, and a build runs without installing.
DataFolders LocateData(const std::filesystem::path& executable, const std::string& fromBin,
                       const std::string& buildAssets, const std::string& buildGenerated);

/// This process's executable (through /proc/self/exe); empty where that cannot be read.
std::filesystem::path ExecutablePath();
