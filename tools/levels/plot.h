#pragma once
// The plot of a map's difficulty, drawn with Cairo: the win rate of each level
// and of each group of 20, and the mean stars, along the map.
#include <string>
#include <vector>

struct CurvePoint {
  int level = 0;
  double winRate = 0;  // 0…1
  double stars = 0;    // 0…3
  double low = 0, high = 0;  // the win rate's interval, drawn as a band when high > low
  // A second bot's win rate and interval, drawn beside the first when `second` is set.
  bool second = false;
  double secondRate = 0, secondLow = 0, secondHigh = 0;
};

/// Draws the plot as a PNG of width × height pixels; false when it cannot be written.
/// `note` says whose plays they are (the top right corner); `firstName` and `secondName` name the two bots' lines.
bool DrawCurve(const std::vector<CurvePoint>& points, const std::string& note, const std::string& pngPath,
               const std::string& firstName = "win rate of each level", const std::string& secondName = "",
               int width = 1600, int height = 640);
