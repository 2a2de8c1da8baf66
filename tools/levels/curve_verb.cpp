// plumtuck-levels curve DIR --out FILE.png: the map's difficulty as a plot.
#include <iostream>

#include "level_folder.h"
#include "level_summary.h"
#include "plot.h"
#include "verbs.h"

namespace {

constexpr const char* kBegin = "<!-- levels table: begin -->";
constexpr const char* kEnd = "<!-- levels table: end -->";

/// The Markdown file with the text between its two table markers replaced.
bool RewriteTable(const std::string& path, const std::string& table, std::string& error) {
  const auto text = ReadText(path);
  if (!text) {
    error = "cannot read " + path;
    return false;
  }
  // Both searches take the first match in the file. A missing marker, or an end before the begin,
  // returns before anything is written.
  const size_t begin = text->find(kBegin), end = text->find(kEnd);
  if (begin == std::string::npos || end == std::string::npos || end < begin) {
    error = path + " has no lines " + kBegin + " and " + kEnd + " to put the table between";
    return false;
  }
  // The kept text runs through the begin marker and resumes at the end marker, so both survive and
  // the next run can replace the table again.
  const size_t from = begin + std::string(kBegin).size();
  const std::string updated = text->substr(0, from) + "\n\n" + table + "\n" + text->substr(end);
  if (!WriteText(path, updated)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

int CurveVerb(const std::string& dir, const CurveOptions& options) {
  std::string error;
  const std::vector<LevelRow> rows = PlayFolder(dir, options.plays, options.jobs, error);
  if (rows.empty()) {
    std::cerr << error << "\n";
    return 1;
  }
  std::vector<CurvePoint> points;
  bool allLoaded = true;
  for (const LevelRow& r : rows) {
    // A level that fails to load gets no point on the plot but stays in `rows`, which the table is
    // made from.
    if (!r.facts.loaded) {
      std::cerr << r.facts.level << ".txt: " << r.facts.error << "\n";
      allLoaded = false;
      continue;
    }
    // The cast keeps the fraction: 7 wins in 10 plays give 0.7, not 0. A row without plays counts
    // as 0.0 instead of dividing by zero.
    points.push_back({r.facts.level, r.plays ? static_cast<double>(r.wins) / r.plays : 0.0, r.meanStars});
  }
  if (!DrawCurve(points, options.plays, options.out)) {
    std::cerr << "cannot write " << options.out << "\n";
    return 1;
  }
  // Reached only once the plot is written, so a failed plot leaves the Markdown file as it was.
  if (!options.table.empty() && !RewriteTable(options.table, MarkdownTable(rows), error)) {
    std::cerr << error << "\n";
    return 1;
  }
  return allLoaded ? 0 : 1;
}
