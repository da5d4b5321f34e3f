#pragma once

#include "platform/vg/Clip.h"

#include <any>

namespace vesko::halloween {

/// The strip of timer, counters and hearts that the Halloween games share.
class HalloweenGameUI final : public vg::Sprite {
public:
    HalloweenGameUI();

    /// Shows the pieces of one game: 2 timer, ghosts and hearts; 3 timer and hearts; 4 keys; 5 candy and hearts;
    /// 6 timer and candy. Any other shows nothing.
    void setGame(int mode, const std::any& extra = {});

    int totalLife() const { return _totalLife; }
    /// Brings back a full row of hearts.
    void setTotalLife(int count);
    int life() const { return _life; }
    /// Lost hearts fade, and do not come back.
    void setLife(int count);

    int totalKey() const { return _totalKey; }
    void setTotalKey(int count);
    int key() const { return _key; }
    void setKey(int count);

    int totalTime() const { return _totalTime; }
    void setTotalTime(int seconds);
    int time() const { return _time; }
    void setTime(int seconds);

    int candy() const { return _candy; }
    void setCandy(int count);
    int ghost() const { return _ghost; }
    void setGhost(int count);

private:
    void pulseLastSeconds();

    std::shared_ptr<vg::Clip> _timer;
    std::shared_ptr<vg::Clip> _keyRow;
    std::shared_ptr<vg::Clip> _candyCounter;
    std::shared_ptr<vg::Clip> _ghostCounter;
    std::shared_ptr<vg::Clip> _hearts = std::make_shared<vg::Clip>();
    int _totalLife = 0;
    int _life = 0;
    int _totalKey = 0;
    int _key = 0;
    int _totalTime = 0;
    int _time = 0;
    int _candy = 0;
    int _ghost = 0;
};

} // namespace vesko::halloween
