#pragma once
// The templates the board is built from: the cell, its block and obstacle
// layers, and the arrow that shows where ingredients leave the board.
namespace engine {
class Engine;
}

/// Registers the board's templates under the names the controller uses by
/// default, so a level can be built in any scene that calls this first.
void RegisterBoardTemplates(engine::Engine& e);
