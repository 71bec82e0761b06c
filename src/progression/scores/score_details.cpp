/*
 * Packs a run into a fixed array and back, so both directions must keep the seven fields in the
 * same order.
 */
#include "progression/scores/score_details.h"

#include <stdexcept>

KM_ScoreDetails KM_ScoreDetails::FromDataArray(std::span<const int> dataArray) {
    if (dataArray.size() < 7) throw std::invalid_argument("Score details need seven numbers");
    return {dataArray[0], dataArray[1], dataArray[2], dataArray[3], dataArray[4], dataArray[5], dataArray[6]};
}

std::array<int, KM_ScoreDetails::DATA_LENGTH> KM_ScoreDetails::GetDataArray() const {
    // The remaining 57 elements are zero.
    return {commanderInfo, playTime, seed, ascension, remainingSouls, sector, totalBattles};
}
