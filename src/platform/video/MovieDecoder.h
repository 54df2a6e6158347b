#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class SoundSource;
class MovieFile;

/// Decodes a movie on a thread of its own, a few pictures ahead of the one shown.
class MovieDecoder {
public:
    struct Contents {
        int width = 0;
        int height = 0;
        /// Exactly as long as the movie, silent where the file has no sound, and looped when the movie is.
        std::shared_ptr<const SoundSource> soundtrack;
    };

    MovieDecoder(std::string path, bool loop);
    ~MovieDecoder();

    /// Nothing until the file is open and its first picture decoded.
    std::optional<Contents> GetContents() const;
    /// Empty unless decoding failed.
    std::string Error() const;
    /// Of a failure that the system caused, refusing a file or a thread, its cause; otherwise none.
    Cause Why() const;
    /// The newest picture that is due at `seconds` and was not taken yet, as RGBA rows from the bottom up.
    /// Empty when there is none. The time keeps growing through loops.
    std::vector<uint8_t> TakePicture(double seconds);
    /// Blocks until TakePicture would give the very picture of that time, or decoding has ended.
    void WaitFor(double seconds);

private:
    struct Picture {
        double seconds;
        std::vector<uint8_t> pixels;
    };

    void Run(const std::string& path, bool loop);
    /// One pass over the pictures, their times shifted by `offset`. False when the decoder is being destroyed.
    bool DecodePictures(MovieFile& file, double offset);
    void DropOvertaken();

    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::optional<Contents> m_Contents;
    std::deque<Picture> m_Pictures;
    std::string m_Error;
    Cause m_Cause;
    double m_ShownSeconds = 0;
    bool m_HasDecoded = false;
    bool m_Finished = false;
    bool m_Quit = false;
    std::thread m_Thread;
};
