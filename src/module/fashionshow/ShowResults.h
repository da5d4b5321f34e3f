#pragma once

#include "client/entity/Entity.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace vesko {

class FashionShowClient;
class IRasterAvatar;
class IRasterLoadingAvatar;
class ShowFlow;
class ShowPosing;
class ShowStage;
struct FashionShowScore;
struct FashionShowTotalScore;
struct JudgePoints;
struct ShowContext;
struct User;

/// The scores of each round, the winners named one by one on the stage screen, the players who are out, the final
/// round with its models, and the final standings with the judge's reward.
class ShowResults final : public Object {
public:
    ShowResults(const Object* show, ShowContext& context, ShowStage& stage, ShowFlow& flow, ShowPosing& posing);
    ~ShowResults() override;

    void listen(FashionShowClient& client);
    void tearDown();

private:
    void onThemeScore(const std::shared_ptr<FashionShowScore>& score);
    void onScoreList(const RecordList<FashionShowScore>& scores);
    void onDisplayAll();
    void onWinners(const RecordList<FashionShowScore>& winners);
    void announceWinner(const std::string& user);
    void onEliminated(const RecordList<User>& users);
    void onModels(const RecordList<User>& models);
    void onModelLoaded();
    void buildFinalTheme();
    void showFinalTheme();
    void showModels();
    void onFinalScores(const std::shared_ptr<JudgePoints>& judge, const RecordList<FashionShowTotalScore>& scores);
    void showFinalResults();

    ShowContext& _context;
    ShowStage& _stage;
    ShowFlow& _flow;
    ShowPosing& _posing;
    std::vector<std::shared_ptr<IRasterLoadingAvatar>> _loaders;
    std::shared_ptr<IRasterAvatar> _winnerCopy;
    int _modelsStarted = 0;
    int _modelsLoaded = 0;
    /// The standings are due on the screen, and come up as soon as they are ready.
    bool _finalResultsDue = false;
    bool _finalResultsReady = false;
};

} // namespace vesko
