#pragma once

/// How the game's process allocates.
namespace Heap {

/// First thing in `main`, before any thread starts; a program that plays the game in its process calls it as well.
void SetUp();

} // namespace Heap
