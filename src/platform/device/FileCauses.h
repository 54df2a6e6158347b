#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Why a file could not be read or written, in the log's words and in the player's. The log keeps the English words;
/// the windows that tell the player show the Japanese of the same cause. Every cause that the files, the saves and the
/// device give is written once, in one table, in both.
namespace Files {

/// The causes that are made of a file's name, a size or another cause.
enum class Phrase {
    /// A file of a kind larger than any real one: its size, then the bound.
    TooLarge,
    /// What is at the path is neither a file nor a folder.
    NotRegular,
    /// A link where the folder should be, to nothing.
    DanglingFolder,
    /// The disk refused a file after its write had returned: the cause.
    DiskRefused,
    /// A file cannot be read: its path, then the cause.
    FileUnreadable,
    /// A file was not saved: its path, then the cause.
    FileNotSaved,
    /// The key of a save: the cause.
    KeyOfSave,
    /// A file of a save that is not written over while it cannot be read: its path, then the cause.
    NotWrittenOver,
    /// Another copy of the game holds the folder: the folder.
    FolderHeld,
    /// A record that could not be enciphered.
    NotEnciphered,
    /// The key of a save in the config file is not of its length.
    ConfigKeyLength,
};

/// The cause in the log's words, each hole filled in turn by one of `holes`.
std::string Say(Phrase phrase, std::initializer_list<std::string_view> holes = {});

/// The player's words for a cause in the log's words (from ReadCause, WriteCause, Say or any cause of a save),
/// paths and numbers kept as they are. A cause that the table does not know is shown as the system's error, its words
/// in brackets.
std::string ForPlayer(std::string_view cause);

} // namespace Files
