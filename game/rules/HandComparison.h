// Showdown ordering of two evaluated hands and the Russian names of the combinations.
#pragma once

#include "game/rules/CardSlot.h"

#include <string>

// 1 when the first hand wins, -1 when the second wins, 0 for a tie. The hands must carry the marks
// that EvaluateHand left for the given values.
int CompareHands(const Hand& first, int firstLast, const Hand& second, int secondLast, HandValue firstValue,
                 HandValue secondValue);

// Stores the name of the value's category (UTF-8) into text; a value outside every band leaves text
// as it was and returns false.
bool CombinationName(HandValue value, std::string& text);
