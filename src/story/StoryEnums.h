#pragma once

/// A story's kind, which chooses its script folder.
enum class eADVCategory {
    None,
    Story,
    Event,
    Chara,
    Cross,
    Weapon,
    Other,
    Writer,
    Num,
};

/// The kind of a list in the story library.
enum class eADVLibraryCategory { None, Story, Event, Writer, Num };
