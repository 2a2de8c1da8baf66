#pragma once
// The group finder: names the groups on the board and the special piece each
// leaves. The controller creates one when it starts; the finder's rules are
// built with match finding.
class CombineManager {
 public:
  CombineManager() = default;
};
