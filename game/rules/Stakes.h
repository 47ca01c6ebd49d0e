// The money of a match: what each deal takes, what a raise may be, and the choices of the server.
#pragma once

#include <array>
#include <cstdint>

// Taken from each player into the bank at every deal.
inline constexpr std::int32_t Ante = 5;
// Raise code n (1..5) raises by n * RaiseStep.
inline constexpr std::int32_t RaiseStep = 5;

// The server's choices, in the order its settings dialog lists them.
inline constexpr std::array<std::uint8_t, 3> RaiseLimits = {2, 4, 99}; // actions per betting round
inline constexpr std::array<std::int32_t, 4> StartMoneys = {100, 200, 500, 1000};
// Preselected when the dialog opens, and kept when it is closed without OK.
inline constexpr std::uint8_t DefaultRaiseLimit = RaiseLimits[0];
inline constexpr std::int32_t DefaultStartMoney = StartMoneys[2];
