#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

/// What went wrong, as a value: its kind, the system's error number, the path or address that it names, and the cause
/// that it holds. It travels from where the failure happens to where it is shown; the English for the log and the
/// Japanese for the player are each looked up from it, in one table, and nothing ever reads a cause back out of words.
class Cause {
public:
    enum class Kind : uint8_t {
        /// No cause known: the failure is told only in its own words, for the log.
        None,

        // The system refused something: `Error()` holds its error number.
        /// Opening or reading a file.
        Read,
        /// Writing a file or making its folder. A full disk with room left names the files it can hold no more of.
        Write,
        /// Starting a thread.
        Thread,
        /// Starting a process or a program: `Path()` names it.
        Start,

        // Of the game's own.
        /// What is at the path is neither a file nor a folder.
        NotRegular,
        /// A link where the folder should be, to nothing.
        DanglingFolder,
        /// A file larger than any of its kind: its size, then the bound, in `Numbers()`.
        TooLarge,
        /// The disk refused a file after its write had returned: `Within()`.
        DiskRefused,
        /// The file at `Path()` cannot be read: `Within()`.
        FileUnreadable,
        /// The file at `Path()` was not saved: `Within()`.
        FileNotSaved,
        /// The key of a save: `Within()`.
        KeyOfSave,
        /// The file of a save at `Path()` is there and cannot be read, and is not written over: `Within()`.
        NotWrittenOver,
        /// Another copy of the game holds the folder at `Path()`.
        FolderHeld,
        /// A record that could not be enciphered.
        NotEnciphered,
        /// The key of a save in the config file is not of its length.
        ConfigKeyLength,
        /// The game holds too many open files for `Path()` to start: the files held, the limit, the files needed and
        /// those kept for saves, in `Numbers()`.
        FilesKept,
    };

    /// None.
    Cause() = default;
    /// The system's refusal of a kind that holds an error number.
    Cause(Kind kind, int error, std::string path = {});
    /// A cause of the game's own, naming a path and holding another cause or some numbers where its kind says so.
    static Cause Of(Kind kind, std::string path, Cause within);
    static Cause Of(Kind kind, std::string path = {});
    static Cause WithNumbers(Kind kind, std::array<int64_t, 4> numbers, std::string path = {});
    /// A write refused for a full disk that still has room for bytes, but none for another file.
    static Cause OutOfInodes();

    Kind GetKind() const { return m_Kind; }
    int Error() const { return m_Error; }
    const std::string& Path() const { return m_Path; }
    const std::array<int64_t, 4>& Numbers() const { return m_Numbers; }
    bool IsOutOfInodes() const { return m_IsOutOfInodes; }
    /// The cause that this one holds; None when it holds none.
    const Cause& Within() const;
    explicit operator bool() const { return m_Kind != Kind::None; }

    /// The English for the log: "the disk is full", "/saves/key cannot be read: permission to read it is refused".
    std::string Said() const;
    /// The Japanese for the player, paths and numbers kept as they are, every cause within in the player's words too. A
    /// system's error that the table lacks still reads in Japanese, with its number.
    std::string ForPlayer() const;

    /// This cause or one within it is the system's or the game's want of open files.
    bool IsShortOfFiles() const;
    /// This cause or one within it is the system's refusal of a thread.
    bool IsShortOfThreads() const;
    /// This cause or one within it is a process or program that cannot start.
    bool IsUnstarted() const;

    bool operator==(const Cause& other) const;

private:
    Kind m_Kind = Kind::None;
    int m_Error = 0;
    bool m_IsOutOfInodes = false;
    std::string m_Path;
    std::array<int64_t, 4> m_Numbers{};
    std::shared_ptr<const Cause> m_Within;
};
