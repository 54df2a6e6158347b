#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SoundSource;

/// An open movie: an MP4 file with 4:2:0 pictures and, optionally, sound. Every call blocks, and throws
/// std::runtime_error when the file is unusable, a std::system_error with the system's error when it refuses to open
/// it.
class MovieFile {
public:
    explicit MovieFile(const std::string& path);
    ~MovieFile();

    int Width() const;
    int Height() const;

    /// Decodes all of the sound at once, which is quick and leaves the mixer nothing to wait for.
    std::shared_ptr<const SoundSource> ReadSoundtrack(bool loop);
    /// Goes back to the first picture.
    void Rewind();
    /// The next picture, as RGBA rows from the bottom up, and its time. False after the last one.
    bool ReadPicture(double& seconds, std::vector<uint8_t>& pixels);

private:
    struct State;
    std::unique_ptr<State> m_State;
};
