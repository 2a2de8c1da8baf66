#pragma once
namespace engine {
class Engine;
}
/// Registers "Prefabs/Item" (a piece with its pictures, collider and animations) and "Prefabs/5sec".
void RegisterPieceTemplates(engine::Engine& e);
