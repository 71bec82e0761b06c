#pragma once

#include <array>
#include <span>

/// A finished run in seven numbers, with the array form in which they travel beside a score.
struct KM_ScoreDetails {
    static constexpr int DATA_LENGTH = 64;

    static KM_ScoreDetails FromDataArray(std::span<const int> dataArray);
    std::array<int, DATA_LENGTH> GetDataArray() const;

    int commanderInfo = -1;  ///< The commander's place in the database.
    int playTime = 0;        ///< In seconds.
    int seed = 0;
    int ascension = 0;
    int remainingSouls = 0;
    int sector = 0;
    int totalBattles = 0;
};
