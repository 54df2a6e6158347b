#pragma once

#include <functional>
#include <string_view>

/// Runs frames, with a rest for the bundle workers between them, until `isDone`; throws naming `what` when it takes
/// longer than a benchmark would ever wait.
void RunUntil(std::string_view what, const std::function<bool()>& isDone);

/// The game as after an install, up to its logos, with every object of the launch prepared.
void StartGame();

/// A scene of the quest scene's camera alone, in place of the launch's, so that no screen of the launch lies over what
/// a benchmark puts up.
void LoadQuestCameraScene();
