#pragma once

#include "platform/core/Result.h"

/// Copies into a data folder the packed files that are missing there or differ, and tells how many that were.
/// It removes nothing, and writes only inside subfolders, where no save lives.
Result<int> InstallContent(const std::string& packedFolder, const std::string& dataFolder);
