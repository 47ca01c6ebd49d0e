// A plain hand evaluator used only to put the speed of EvaluateHand in proportion: sort the ranks,
// count the groups, test flush and straight. Same values as EvaluateHand, no marks.
#pragma once

#include "game/rules/CardSlot.h"

HandValue ReferenceEvaluate(const Hand& hand);
