#pragma once

#include "client/entity/HighScore.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Sprite.h"

namespace vesko {

/// The dialog with the word game's ten best scores. It serves one opening.
class GameRankingPanel final : public Sprite {
public:
    /// Raises the cover, asks the server for the scores, and shows itself when they have come.
    void start();
    /// In any state; harmless after the dialog has been closed.
    void shutDown();

    /// The player has closed it.
    Signal<> closed;

private:
    void build();
    void requestScores();
    void onScores(const RecordList<HighScore>& scores);
    /// Rows count from 1; `entry` is null for a place that nobody holds.
    void fillRow(int row, const HighScore* entry);
    void close();
};

} // namespace vesko
