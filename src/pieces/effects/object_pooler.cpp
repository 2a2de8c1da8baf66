/*
 * Hands out hidden objects from a list the caller keeps, and makes a new one only when none is
 * free. Being inactive is the sole mark of a free object, so the caller must show one before
 * asking for the next.
 */
#include "pieces/effects/object_pooler.h"

#include "platform/engine.h"

ObjectPooler* ObjectPooler::instance = nullptr;

void ObjectPooler::Awake() { instance = this; }

void ObjectPooler::OnDestroy() {
  // A newer pooler may already have taken the slot, and must keep it.
  if (instance == this) instance = nullptr;
}

engine::GameObject* ObjectPooler::GetObject(const std::string& templateName, std::vector<engine::ObjRef>& list,
                                            engine::GameObject* parent) {
  // Objects destroyed with their scene read as empty: drop them.
  std::erase_if(list, [](const engine::ObjRef& o) { return !o || o->destroyed(); });
  for (const engine::ObjRef& o : list)
    if (!o->activeSelf()) return o.get();
  auto& e = gameObject()->engine();
  engine::GameObject* made = e.resources.Instantiate(e, templateName);
  if (!made) return nullptr;
  made->SetActive(false);
  made->transform().SetParent(parent);
  list.emplace_back(made);
  return made;
}
