#pragma once

#include "platform/core/Value.h"

class Packer;

/// The rows of a master table as maps, with enumerations as numbers. Empty when no source has that name.
Value ReadTableRows(Packer& packer, const std::string& assetName);

/// Lets other sources add rows to a master table whose first field is a number that no two rows share. Its rows are
/// then put in that order. Call it at namespace scope.
using RowSource = Value (*)(Packer& packer);
bool AddRowSource(std::string assetName, RowSource source);

/// Lets a master table refuse rows that the game could not use. The check gives the reason, or nothing for a sound
/// row; the packer reports it with the row's file and line. Checks apply to every table whose name starts with the
/// prefix. Call it at namespace scope.
using RowCheck = std::string (*)(const Value& row);
bool AddRowCheck(std::string assetNamePrefix, RowCheck check);

/// Lets a master table written as one map refuse its source as written, before it is read into its record: the check
/// throws ValueError at the line of what is wrong. Checks apply to every table whose name starts with the prefix. Call
/// it at namespace scope.
using SourceCheck = void (*)(const Value& source);
bool AddSourceCheck(std::string assetNamePrefix, SourceCheck check);
