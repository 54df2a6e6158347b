#pragma once

/// The two chapter kinds are the two parts of the main story.
enum class eQuestCategory { None = -1, Chapter1, Event, Chara, Offer, Chapter2 };
