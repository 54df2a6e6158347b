#pragma once

/// What the word library explains: the works, or the world's words.
enum class eLibraryPage { ContentTitle, Word };
