#pragma once
// Text resources by name ("Levels/12" is Levels/12.txt under the assets
// folder) and object templates by name ("Prefabs/5sec"), which are factory
// functions registered by the game's scene builders.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Engine;
class GameObject;

/// Why `dir` cannot serve files ("it does not exist", "it is not a folder", the system's reason
/// it cannot be read), or empty when it is a folder whose files can be listed.
std::string FolderReadError(const std::string& dir);

class Resources {
 public:
  using Factory = std::function<GameObject*(Engine&)>;

  void SetAssetsDir(std::string dir) { assetsDir_ = std::move(dir); }
  const std::string& assetsDir() const { return assetsDir_; }
  /// Serves names under `prefix` ("Levels") from another folder.
  void MapFolder(const std::string& prefix, std::string dir) { folders_[prefix] = std::move(dir); }

  /// The text of the resource, or nothing when there is none (or the name is unsafe).
  std::optional<std::string> LoadText(const std::string& name) const;
  /// Tests and tools may put text resources in memory; they win over files.
  void PutText(const std::string& name, std::string text) { memory_[name] = std::move(text); }

  void RegisterTemplate(const std::string& name, Factory factory) { templates_[name] = std::move(factory); }
  bool HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }
  /// A new object from the template, or null (logged) when there is none.
  GameObject* Instantiate(Engine& engine, const std::string& name) const;

 private:
  std::string assetsDir_ = "assets";
  std::map<std::string, std::string> folders_;
  std::map<std::string, std::string> memory_;
  std::map<std::string, Factory> templates_;
};

}  // namespace engine
