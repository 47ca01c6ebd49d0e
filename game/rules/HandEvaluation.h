// Scoring of a five-card hand with wild jokers.
//
// A HandValue is category * 100 + key rank (HandBands.h); a pair is the bare rank 2..14. EvaluateHand also
// sets the Mark byte of every card of the combination; CompareHands reads those marks for tie-breaks. Every
// slot's Suit and Rank must match its Code and every Mark must be 0 on entry (CompleteSlots). All routines
// stay memory-safe for any byte in Code and any last (it is clamped to the five slots).
#pragma once

#include "game/rules/CardSlot.h"

#include <array>
#include <cstdint>

using SavedMarkArray = std::array<std::uint8_t, 5>;

HandValue EvaluateHand(Hand& hand, int last);

// The building blocks, exactly as EvaluateHand uses them.
void FindGroup(Hand& hand, int last, std::uint8_t& size, std::uint8_t& groupRank);
int EvalGroups(Hand& hand, int last);
int EvalFlush(Hand& hand, int last);
int EvalStraight(Hand& hand, int last);
void SortBytes(std::uint8_t* bytes, int last);
void SaveMarks(SavedMarkArray& saved, const Hand& hand);
void RestoreMarks(const SavedMarkArray& saved, Hand& hand);
void MarkAll(Hand& hand, int last, std::uint8_t value);
