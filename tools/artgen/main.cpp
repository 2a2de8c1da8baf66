// plumtuck-artgen: draws every sprite of the game into PNG files.
//
//   plumtuck-artgen --out DIR          sprites into DIR/1x and DIR/2x
//                   [--quantise PNGQUANT]  each written sprite then quantised in place by pngquant
//   plumtuck-artgen --sheet FILE       every 1x sprite with its name on one PNG (for people, not the game)
//   plumtuck-artgen --preview FILE     a mock 5 × 5 board, for checking placement by eye
//   plumtuck-artgen --icons DIR        the game's icon at every size, as DIR/<N>x<N>/apps/plumtuck.png
//                   [--board ROWS]     another mock board (see preview.h for the letters)
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include "app_icon.h"
#include "contact_sheet.h"
#include "preview.h"
#include "sprite.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string out, sheet, preview, board = artgen::kDefaultPreviewBoard, quantise, icons;
};

void Usage() {
  std::fprintf(stderr,
               "usage: plumtuck-artgen [--out DIR] [--sheet FILE] [--preview FILE [--board ROWS]] [--icons DIR]\n"
               "  --out DIR       write DIR/1x/<name>.png and DIR/2x/<name>.png\n"
               "  --quantise PNGQUANT  quantise each sprite written by --out with this pngquant\n"
               "  --sheet FILE    write the contact sheet: every 1x sprite with its name\n"
               "  --preview FILE  write a mock board made with the game's placement rules\n"
               "  --board ROWS    cells of the mock board, e.g. \"...../.#.../.....\"\n"
               "  --icons DIR     write the game's icon as DIR/<N>x<N>/apps/plumtuck.png\n");
}

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--out" && hasValue)
      o.out = argv[++i];
    else if (a == "--sheet" && hasValue)
      o.sheet = argv[++i];
    else if (a == "--preview" && hasValue)
      o.preview = argv[++i];
    else if (a == "--board" && hasValue)
      o.board = argv[++i];
    else if (a == "--quantise" && hasValue)
      o.quantise = argv[++i];
    else if (a == "--icons" && hasValue)
      o.icons = argv[++i];
    else
      return false;
  }
  return !o.out.empty() || !o.sheet.empty() || !o.preview.empty() || !o.icons.empty();
}

bool WritePng(cairo_surface_t* s, const fs::path& file) {
  const cairo_status_t status = cairo_surface_write_to_png(s, file.c_str());
  if (status == CAIRO_STATUS_SUCCESS) return true;
  std::fprintf(stderr, "plumtuck-artgen: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(status));
  return false;
}

// The game ships its sprites as palette PNGs with alpha: about a third of the bytes, and no
// visible change (pngquant dithers gradients and glows; a picture it cannot bring to quality 80
// of 100, or that would grow, stays as drawn). The pictures are written on every core already,
// so each pngquant runs single-threaded.
bool Quantise(const std::string& pngquant, const fs::path& file) {
  const auto quoted = [](const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  };
  const std::string command = "OMP_NUM_THREADS=1 " + quoted(pngquant) +
                              " --quality 80-100 --speed 3 --skip-if-larger --force --ext .png -- " +
                              quoted(file.string());
  const int status = std::system(command.c_str());
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 0 || code == 98 || code == 99) return true;  // 98: would grow, 99: below quality; kept as drawn
  std::fprintf(stderr, "plumtuck-artgen: %s failed on %s (status %d)\n", pngquant.c_str(), file.c_str(), code);
  return false;
}

fs::path DensityDir(const fs::path& root, size_t density) {
  return root / (std::to_string(artgen::kDensities[density]) + "x");
}

bool MakeDir(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!ec) return true;
  std::fprintf(stderr, "plumtuck-artgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseArgs(argc, argv, opt)) {
    Usage();
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const artgen::Catalogue sprites = artgen::AllSprites();
  // surfaces[d][i]: sprite i at density kDensities[d]. Pictures are
  // independent, so they are drawn and written on every core.
  const size_t densities = std::size(artgen::kDensities);
  std::vector<std::vector<cairo_surface_t*>> surfaces(densities, std::vector<cairo_surface_t*>(sprites.size()));
  const fs::path root(opt.out);
  bool ok = true;
  for (size_t d = 0; ok && !opt.out.empty() && d < densities; ++d) ok = MakeDir(DensityDir(root, d));
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{!ok};
  auto work = [&] {
    for (size_t job; (job = next++) < densities * sprites.size();) {
      const size_t d = job / sprites.size(), i = job % sprites.size();
      surfaces[d][i] = artgen::Render(sprites[i], artgen::kDensities[d]);
      if (opt.out.empty() || failed) continue;
      const fs::path file = DensityDir(root, d) / (sprites[i].name + ".png");
      if (!WritePng(surfaces[d][i], file) || (!opt.quantise.empty() && !Quantise(opt.quantise, file))) failed = true;
    }
  };
  std::vector<std::thread> workers;
  for (unsigned t = 1; t < std::max(1u, std::thread::hardware_concurrency()); ++t) workers.emplace_back(work);
  work();
  for (std::thread& t : workers) t.join();
  ok = !failed;

  if (ok && !opt.sheet.empty()) {
    cairo_surface_t* sheet = artgen::MakeContactSheet(sprites, surfaces[0]);
    ok = WritePng(sheet, opt.sheet);
    cairo_surface_destroy(sheet);
  }
  if (ok && !opt.preview.empty()) {
    static_assert(artgen::kDensities[1] == 2, "the preview draws the 2x pictures");
    artgen::SpriteSet set;
    for (size_t i = 0; i < sprites.size(); ++i) set[sprites[i].name] = surfaces[1][i];
    std::string error;
    ok = artgen::WritePreview(opt.preview, opt.board, set, error);
    if (!ok) std::fprintf(stderr, "plumtuck-artgen: %s\n", error.c_str());
  }
  if (ok && !opt.icons.empty()) {
    std::string error;
    ok = artgen::WriteAppIcons(opt.icons, error);
    if (!ok) std::fprintf(stderr, "plumtuck-artgen: %s\n", error.c_str());
  }
  for (auto& density : surfaces)
    for (cairo_surface_t* s : density) cairo_surface_destroy(s);
  if (!ok) return 1;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("plumtuck-artgen: %zu sprites at %zu densities in %.2f s\n", sprites.size(), surfaces.size(), seconds);
  return 0;
}
