#pragma once
// A multicast callback, with no arguments or with one. Raising it with no listener does
// nothing; a listener may add or remove listeners while it is raised (the
// raise calls the listeners registered when it began).
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Event {
 public:
  using Listener = std::function<void()>;
  using Token = int;

  Token Add(Listener listener) {
    listeners_.push_back({++lastToken_, std::move(listener)});
    return lastToken_;
  }
  void Remove(Token token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
  }
  void Raise() const {
    auto snapshot = listeners_;
    for (auto& e : snapshot)
      if (e.fn) e.fn();
  }
  size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 private:
  struct Entry { Token token; Listener fn; };
  std::vector<Entry> listeners_;
  Token lastToken_ = 0;
};

/// The same, with one argument passed to every listener.
template <class Arg>
class EventOf {
 public:
  using Listener = std::function<void(const Arg&)>;
  using Token = int;

  Token Add(Listener listener) {
    listeners_.push_back({++lastToken_, std::move(listener)});
    return lastToken_;
  }
  void Remove(Token token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
  }
  void Raise(const Arg& arg) const {
    auto snapshot = listeners_;
    for (auto& e : snapshot)
      if (e.fn) e.fn(arg);
  }
  size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 private:
  struct Entry { Token token; Listener fn; };
  std::vector<Entry> listeners_;
  Token lastToken_ = 0;
};

}  // namespace engine
