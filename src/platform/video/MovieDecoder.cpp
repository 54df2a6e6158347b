/*
 * Decodes a movie on its own thread into a short queue of timed pictures, from which the player
 * takes the one due. One mutex guards the shared state, and one condition variable serves both
 * sides: the worker waits for room, and WaitFor waits for pictures. A failure is kept as an error
 * with its cause, and m_Finished tells waiters that no more will come.
 */
#include "platform/video/MovieDecoder.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Threads.h"
#include "platform/device/Files.h"
#include "platform/video/MovieFile.h"

namespace {

constexpr size_t PICTURES_AHEAD = 4;

} // namespace

MovieDecoder::MovieDecoder(std::string path, bool loop) {
    try {
        m_Thread = Threads::Start([this, path, loop] { Run(path, loop); });
    } catch (const std::system_error& error) {
        // Failed as a movie that cannot be read fails: its player skips it, and the game goes on.
        m_Cause = Cause(Cause::Kind::Thread, error.code().value());
        m_Error = fmt::format("{}: {}", path, m_Cause.Said());
        // Lets WaitFor return, as there is no worker to wake it.
        m_Finished = true;
    }
}

MovieDecoder::~MovieDecoder() {
    {
        const std::scoped_lock lock(m_Mutex);
        // Set under the lock, so the worker cannot test it, miss the wake and then sleep for good
        // while join waits.
        m_Quit = true;
    }
    m_Changed.notify_all();
    if (m_Thread.joinable())
        m_Thread.join();
}

std::optional<MovieDecoder::Contents> MovieDecoder::GetContents() const {
    const std::scoped_lock lock(m_Mutex);
    // Held back until the first picture is queued, so a file without pictures gives an error and
    // no contents.
    return m_HasDecoded ? m_Contents : std::nullopt;
}

std::string MovieDecoder::Error() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Error;
}

Cause MovieDecoder::Why() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Cause;
}

std::vector<uint8_t> MovieDecoder::TakePicture(double seconds) {
    const std::scoped_lock lock(m_Mutex);
    m_ShownSeconds = seconds;
    DropOvertaken();
    if (m_Pictures.empty() || m_Pictures.front().seconds > seconds)
        return {};
    std::vector<uint8_t> pixels = std::move(m_Pictures.front().pixels);
    m_Pictures.pop_front();
    m_Changed.notify_all();
    return pixels;
}

void MovieDecoder::WaitFor(double seconds) {
    std::unique_lock lock(m_Mutex);
    m_ShownSeconds = seconds;
    DropOvertaken();
    m_Changed.notify_all();
    // Once a picture later than the time asked for is queued, the one due has been decoded as
    // well.
    m_Changed.wait(lock, [&] { return m_Finished || (!m_Pictures.empty() && m_Pictures.back().seconds > seconds); });
}

void MovieDecoder::DropOvertaken() {
    // Keeps the latest picture already due: with pictures at 0, 0.04 and 0.08 and 0.05 shown, only
    // the first goes.
    while (m_Pictures.size() > 1 && m_Pictures[1].seconds <= m_ShownSeconds)
        m_Pictures.pop_front();
}

void MovieDecoder::Run(const std::string& path, bool loop) {
    std::string error;
    Cause cause;
    try {
        MovieFile file(path);
        const Contents contents{file.Width(), file.Height(), file.ReadSoundtrack(loop)};
        {
            const std::scoped_lock lock(m_Mutex);
            m_Contents = contents;
        }
        // Each round is shifted by the soundtrack's length: after 10 seconds of sound, the picture
        // at 0.5 is queued as 10.5.
        const double length = contents.soundtrack->Format().Seconds();
        for (double offset = 0; DecodePictures(file, offset) && loop;)
            offset += length;
    } catch (const std::system_error& refusal) {
        cause = Cause(Cause::Kind::Read, refusal.code().value());
        error = path + ": " + cause.Said();
    } catch (const std::exception& failure) {
        error = path + ": " + failure.what();
    }
    const std::scoped_lock lock(m_Mutex);
    m_Error = std::move(error);
    m_Cause = std::move(cause);
    m_Finished = true;
    m_Changed.notify_all();
}

bool MovieDecoder::DecodePictures(MovieFile& file, double offset) {
    file.Rewind();
    Picture picture{};
    if (!file.ReadPicture(picture.seconds, picture.pixels))
        throw std::runtime_error("it has no pictures");
    do {
        std::unique_lock lock(m_Mutex);
        // The lock lasts only for the loop's body, so the next picture is decoded without holding
        // up the player.
        m_Changed.wait(lock, [&] { return m_Quit || m_Pictures.size() < PICTURES_AHEAD; });
        if (m_Quit)
            return false;
        m_Pictures.push_back({picture.seconds + offset, std::exchange(picture.pixels, {})});
        // When the player is ahead, this makes room as pictures arrive; otherwise a full queue of
        // old ones could leave both sides waiting.
        DropOvertaken();
        m_HasDecoded = true;
        m_Changed.notify_all();
    } while (file.ReadPicture(picture.seconds, picture.pixels));
    return true;
}
