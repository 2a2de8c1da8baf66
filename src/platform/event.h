#pragma once
// A multicast callback with any arguments. Raising it with no listener does
// nothing; a listener may add or remove listeners while it is raised (the
// raise calls the listeners registered when it began).
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Listeners of one signature, each with a token to remove it by.
template <class Signature>
class ListenerList {
 public:
  using Listener = std::function<Signature>;
  using Token = int;

  Token Add(Listener listener) {
    listeners_.push_back({++lastToken_, std::move(listener)});
    return lastToken_;
  }
  void Remove(Token token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
  }
  size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 protected:
  /// The listeners registered now, in order: what a raise calls, whatever they add or remove.
  std::vector<Listener> Snapshot() const {
    std::vector<Listener> now;
    now.reserve(listeners_.size());
    for (const Entry& e : listeners_)
      if (e.fn) now.push_back(e.fn);
    return now;
  }

 private:
  struct Entry { Token token; Listener fn; };
  std::vector<Entry> listeners_;
  Token lastToken_ = 0;
};

/// Every listener is called with the arguments.
template <class... Args>
class EventOf : public ListenerList<void(const Args&...)> {
 public:
  void Raise(const Args&... args) const {
    for (const auto& fn : this->Snapshot()) fn(args...);
  }
};

using Event = EventOf<>;

}  // namespace engine
