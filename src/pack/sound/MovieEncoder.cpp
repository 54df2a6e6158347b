/*
 * Turns frames and sound into an mp4 by running ffmpeg as a child process. The sound is written
 * whole to a memory file beforehand, the frames are streamed through a socket that serves as the
 * child's standard input, and the result is read back from a second memory file. Both memory files
 * must stay open until the child has ended, because it opens them through this process's entries
 * in /proc.
 */
#include "pack/sound/MovieEncoder.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include "pack/sound/Notation.h"
#include "pack/sound/Signal.h"

namespace {

class Descriptor {
public:
    explicit Descriptor(int number) : m_Number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int Number() const { return m_Number; }
    /// A name under which another process can open the same file.
    std::string Path() const { return fmt::format("/proc/{}/fd/{}", getpid(), m_Number); }
    void Close() {
        if (m_Number >= 0)
            close(std::exchange(m_Number, -1));
    }

private:
    int m_Number;
};

/// The process id, or 0.
pid_t Spawn(const std::string& commandLine, const Descriptor& input) {
    // There is no shell, so no argument may contain a space. The pointers below refer into these
    // strings, which must outlive the spawn.
    std::vector<std::string> words = Notation::Split(commandLine, ' ');
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit the close-on-exec flag, so it stays open in ffmpeg while the
    // original closes.
    posix_spawn_file_actions_adddup2(&actions, input.Number(), STDIN_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : 0;
}

bool Send(const Descriptor& socket, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0)
            return false;
        // A stream socket may take only part of the bytes; the rest goes out in the next round.
        bytes = bytes.subspan(sent);
    }
    return true;
}

} // namespace

Result<Bytes> EncodeMovie(const MovieShape& shape, const std::function<ByteView(int)>& drawFrame, const Signal& sound) {
    // Files in memory leave nothing behind, and a socket, unlike a pipe, reports a dead reader without a signal.
    const Descriptor soundFile(memfd_create("sound", MFD_CLOEXEC));
    const Descriptor movieFile(memfd_create("movie", MFD_CLOEXEC));
    const auto soundBytes = std::as_bytes(std::span(sound.samples));
    int ends[2] = {-1, -1};
    if (write(soundFile.Number(), soundBytes.data(), soundBytes.size()) != std::ssize(soundBytes) ||
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        return Failure{"there is no room to encode the movie"};
    }
    Descriptor ours(ends[0]);
    Descriptor theirs(ends[1]);

    const pid_t child = Spawn(
        fmt::format("ffmpeg -v error -y -f rawvideo -pixel_format bgra -video_size {}x{} -framerate {} -i - "
                    "-f f32le -ar {} -ac {} -i {} -c:v libx264 -preset superfast -tune fastdecode -crf 21 -threads 2 "
                    "-pix_fmt yuv420p -c:a alac -sample_fmt s16p -bitexact -f mp4 {}",
                    shape.width, shape.height, shape.frameRate, SYNTH_RATE, sound.channels, soundFile.Path(),
                    movieFile.Path()),
        theirs);
    // If this copy of the child's end stayed open, a dead ffmpeg would go unnoticed and sending
    // could block for good.
    theirs.Close();
    if (child == 0)
        return Failure{"movies need the ffmpeg command, which is not installed"};

    bool sent = true;
    for (int frame = 0; sent && frame < shape.frameCount; ++frame)
        sent = Send(ours, drawFrame(frame));
    // Ends ffmpeg's input. This has to come before the wait, or each process would wait for the
    // other.
    ours.Close();
    int status = 0;
    // The wait stands first in the condition so that the child is reaped even when sending failed.
    if (waitpid(child, &status, 0) != child || status != 0 || !sent)
        return Failure{"ffmpeg failed"};

    Bytes movie(lseek(movieFile.Number(), 0, SEEK_END));
    if (pread(movieFile.Number(), movie.data(), movie.size(), 0) != std::ssize(movie))
        return Failure{"ffmpeg wrote no movie"};
    return movie;
}
