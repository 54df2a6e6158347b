#pragma once

class Packer;

/// Replaces the Model, Piece, Sway, Lens and Clips of an expanded layout (see docs/models.md) by the components that
/// the game loads. Mistakes are refused to the packer.
Value CompileModels(Packer& packer, Value nodes);
