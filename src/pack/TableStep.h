#pragma once

#include "platform/core/Value.h"

class Packer;

/// The rows of a master table as maps, with enumerations as numbers. Empty when no source has that name.
Value ReadTableRows(Packer& packer, const std::string& assetName);

/// Lets other sources add rows to a master table whose first field is a number that no two rows share. Its rows are
/// then put in that order. Call it at namespace scope.
using RowSource = Value (*)(Packer& packer);
bool AddRowSource(std::string assetName, RowSource source);
