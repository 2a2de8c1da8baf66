#pragma once
// The clearing effects' templates: the stripe beam, and the pooled colour-bomb
// sparkle, package blast and plain-piece splash.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

/// Registers the templates under the names the controller uses by default.
void RegisterEffectTemplates(engine::Engine& e);

/// Restarts an effect's clip from its first frame (a pooled effect is shown many times).
void PlayEffect(engine::GameObject* effect);
