#pragma once
// Effects shown many times a move (a splash per cleared piece) are kept and
// reused rather than made anew each time.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class ObjectPooler : public engine::Component {
 public:
  /// The one pooler of the game scene (none outside it).
  static ObjectPooler* instance;

  /// The first hidden object of `list`, or a new one made from `templateName`, put under
  /// `parent` and added to the list. The caller places and shows it. Null (logged) when
  /// the template is missing.
  engine::GameObject* GetObject(const std::string& templateName, std::vector<engine::ObjRef>& list,
                                engine::GameObject* parent);

  void Awake() override;
  void OnDestroy() override;
};
