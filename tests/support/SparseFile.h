#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

/// What a sparse file claims in the tests: far past every real file of the game's own, on a few kilobytes of disk.
constexpr off_t SPARSE_FILE_BYTES = off_t{512} << 20;

/// Replaces the file with one of zeros that claims `bytes` and takes almost none of the disk, as a damaged file can
/// look to a reader that trusts its size.
inline bool PlantSparse(const std::string& path, off_t bytes = SPARSE_FILE_BYTES) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool isPlanted = file >= 0 && ftruncate(file, bytes) == 0;
    if (file >= 0) {
        close(file);
    }
    return isPlanted;
}
