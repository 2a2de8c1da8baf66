#pragma once
// The plot of a map's difficulty, drawn with Cairo: the win rate of each level
// and of each group of 20, and the mean stars, along the map.
#include <string>
#include <vector>

struct CurvePoint {
  int level = 0;
  double winRate = 0;  // 0…1
  double stars = 0;    // 0…3
};

/// Draws the plot as a PNG of width × height pixels; false when it cannot be written.
bool DrawCurve(const std::vector<CurvePoint>& points, int playsPerLevel, const std::string& pngPath, int width = 1600,
               int height = 640);
