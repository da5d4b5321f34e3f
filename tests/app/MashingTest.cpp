#include "platform/core/Chance.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/Runtime.h"
#include "support/journey/ScreenTour.h"

#include <filesystem>
#include <set>

namespace vesko {
namespace {

/// What a touch must not land on: names of buttons whose screens are not ready to be mashed. Empty while every
/// screen is.
const std::set<std::string, std::less<>> SCREENS_LEFT_OUT{};

/// Moves of one player from one start.
constexpr int MOVES = 250;

const std::vector<std::string> WORDS{"mia",
                                     "sunshine",
                                     "Hello!",
                                     "",
                                     "a",
                                     "<b>&amp;\"'</b>",
                                     "%s%n",
                                     "../../x",
                                     "ÄÖÜ 漢字 🙂",
                                     std::string(300, 'w'),
                                     std::string(1, '\0') + "z",
                                     "\t\n"};
constexpr std::array KEYS{Key::Back, Key::Menu, Key::Enter, Key::Tab, Key::Backspace, Key::Delete, Key::Left};

/// Every name on the way from the stage to the node.
bool leftOut(const drive::SceneNode& node) {
    std::string_view path = node.path;
    while (!path.empty()) {
        const auto slash = path.find('/');
        if (SCREENS_LEFT_OUT.contains(path.substr(0, slash)))
            return true;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return false;
}

std::set<std::filesystem::path> listing(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.insert(entry.path());
    return names;
}

class Mashing : public ScreenTour {
protected:
    /// A child at the screen: taps anywhere, on buttons most of all, drags, types, presses keys and puts the app away.
    void mash(std::uint64_t seed) {
        moves.seed(seed);
        for (int move = 0; move < MOVES && !runtime().exited(); ++move)
            makeAMove();
    }

    void makeAMove() {
        const double draw = moves.random();
        if (draw < 0.35)
            tapSomethingShown();
        else if (draw < 0.55)
            touchAt(randomPoint());
        else if (draw < 0.65)
            drag();
        else if (draw < 0.75)
            typeSomething();
        else if (draw < 0.85)
            press(KEYS[static_cast<std::size_t>(moves.below(static_cast<int>(KEYS.size())))]);
        else if (draw < 0.88)
            putAwayAndBack();
        else
            wait(moves.random() * 2);
    }

    Point randomPoint() { return {moves.random() * 1024, moves.random() * 768}; }

    /// The node that a touch at `point` would meet first, if the scene knows of one.
    static std::optional<drive::SceneNode> topmostAt(Point point) {
        const drive::Scene scene;
        const auto& nodes = scene.nodes();
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            if (node->inSight() && node->box.contains(point))
                return *node;
        }
        return std::nullopt;
    }

    static bool allowed(Point point) {
        const auto node = topmostAt(point);
        return !node || !leftOut(*node);
    }

    void touchAt(Point point) {
        if (allowed(point))
            tap(point.x, point.y);
    }

    void tapSomethingShown() {
        std::vector<drive::SceneNode> named;
        const drive::Scene scene;
        for (const auto& node : scene.nodes()) {
            if (node.inSight() && !node.path.ends_with(")") && node.box.width > 0 && node.box.height > 0)
                named.push_back(node);
        }
        if (!named.empty())
            touchAt(named[static_cast<std::size_t>(moves.below(static_cast<int>(named.size())))].box.center());
    }

    void drag() {
        const Point from = randomPoint();
        if (!allowed(from))
            return;
        Point at = from;
        down(at.x, at.y);
        // Now and then a second finger presses somewhere else while the first one moves.
        const Point other = randomPoint();
        const bool twoFingers = moves.random() < 0.3 && allowed(other);
        if (twoFingers)
            down(other.x, other.y, 1);
        for (int step = moves.between(1, 8); step > 0; --step) {
            at = {at.x + (moves.random() - 0.5) * 300, at.y + (moves.random() - 0.5) * 300};
            move(at.x, at.y);
        }
        // Released over a button, the drag triggers it like a tap would.
        if (!allowed(at))
            at = from;
        up(at.x, at.y);
        if (twoFingers)
            up(other.x, other.y, 1);
    }

    void typeSomething() {
        if (!runtime().overlay().focus())
            return;
        type(WORDS[static_cast<std::size_t>(moves.below(static_cast<int>(WORDS.size())))]);
    }

    void putAwayAndBack() {
        pause();
        wait(moves.random() * 3);
        resume();
    }

    Chance moves;
};

TEST_F(Mashing, NoScreenBreaksUnderAChildsFingers) {
    const auto outside = listing(std::filesystem::current_path());
    forEachSeed("mashing", 45, [this, &outside](std::uint64_t seed) {
        // Half of the children start in the game centre, the others at the landing page.
        if (seed % 2 == 1)
            enterWorld();
        else
            openLandingPage();
        mash(seed);
        EXPECT_EQ(listing(std::filesystem::current_path()), outside) << "a file was written outside the data folder";
    });
}

} // namespace
} // namespace vesko
