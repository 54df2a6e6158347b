#pragma once

#include "platform/core/Value.h"

class Packer;

/// The rows of a master table as maps, with enumerations as numbers. Empty when no source has that name.
Value ReadTableRows(Packer& packer, const std::string& assetName);
