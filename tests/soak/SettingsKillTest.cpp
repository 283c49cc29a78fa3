// The real binary, headless, under scripts that switch the settings (end score, sounds,
// recording, themes) and play rounds (words, pauses, the round's settings, leaves, reviews),
// killed with SIGKILL at random moments and started again on the same data folder. After each
// kill the store must hold every value whose write had returned (the game logs each write as it
// starts and once it is on disk), the decks' seeds and positions must be valid, and no start
// may find the store damaged and set it aside. The kills follow the game's own progress: in
// its start, the moment a write starts, or a while after one returned.
//
// WP_KILLS sets the number of kills (50 by default; the nightly run asks 1,000) and
// WP_KILL_SEED the seed of the scripts and kill moments.

#include "app/content/ThemeRecords.h"
#include "app/settings/SuggestionPopup.h"
#include "menus/SettingsScreen.h"
#include "menus/ThemeItem.h"
#include "menus/ThemeItemsGenerator.h"
#include "model/CardPackageType.h"
#include "model/CardReader.h"
#include "model/Game.h"
#include "model/ThemesTypeInfo.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/base/SqliteKeyValueStore.h"
#include "platform/engine/Button.h"
#include "round/Card.h"
#include "round/WordGraphic.h"
#include "services/NewGamePopUpController.h"
#include "support/LogCapture.h"
#include "support/ScreensFixture.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace wp {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

struct Point {
    int x = 0;
    int y = 0;
};

// Window positions of the controls a script touches, taken from the same screens built in
// this process at the binary's size and language, each where it rests once shown.
struct Positions {
    Point menuPlay, menuSettings;
    Point sounds, recording, close;
    std::vector<Point> scores;
    std::vector<Point> themeSwitches;  // the rows on the list's first page
    Point themesPlay, teamsPlay, turnMain, turnReview;
    std::vector<Point> words;
    Point pause, roundLeave, roundSettings, yes;
    Point reviewFirstWord, reviewAccept;
};

Point At(const Node& node) {
    const Vec2 centre = node.GetWindowQuad().At(0.5f, 0.5f);
    return {static_cast<int>(centre.x + 0.5f), static_cast<int>(centre.y + 0.5f)};
}

Positions FindPositions() {
    test::ScreensFixture f("hy", {540, 960});
    Screens& s = *f.screens;
    Positions p;
    f.Run(1.2f);
    p.menuPlay = At(s.menu.playButton->GetNode());
    p.menuSettings = At(s.menu.settingsButton->GetNode());
    f.Tap(s.menu.settingsButton->GetNode());
    f.Run(1.0f);
    p.sounds = At(s.settings.soundsSwitch->GetNode());
    p.recording = At(s.settings.recordingSwitch->GetNode());
    p.close = At(s.settings.closeButton->GetNode());
    for (Button* b : s.settings.scores) p.scores.push_back(At(b->GetNode()));
    f.Tap(s.settings.closeButton->GetNode());
    f.Run(1.0f);
    f.Tap(s.menu.playButton->GetNode());
    f.Run(3.0f);
    for (ThemeItem* row : s.themes.generator->Rows()) {
        const Point at = At(row->_switchButton->GetNode());
        if (at.x > 0 && at.x < 540) p.themeSwitches.push_back(at);
    }
    p.themesPlay = At(s.themes.playButton->GetNode());
    f.Tap(s.themes.playButton->GetNode());
    f.Run(0.5f);
    p.teamsPlay = At(s.teams.playButton->GetNode());
    f.Tap(s.teams.playButton->GetNode());
    f.Run(0.5f);
    p.turnMain = At(s.turn.playButton->GetNode());
    f.Tap(s.turn.playButton->GetNode());
    f.Run(0.5f);
    for (const WordGraphic* w : s.round.cards[0]->GetWordsGraphic()) p.words.push_back(At(w->GetNode()));
    p.pause = At(s.round.pauseButton->GetNode());
    p.roundLeave = At(s.round.leaveButton->GetNode());
    p.roundSettings = At(s.round.settingsButton->GetNode());
    f.Tap(s.round.leaveButton->GetNode());
    f.Run(0.6f);
    p.yes = At(s.round.yesButton->GetNode());
    f.Tap(s.round.yesButton->GetNode());
    f.Run(2.0f);
    p.turnReview = At(s.turn.reviewButton->GetNode());
    f.Tap(s.turn.reviewButton->GetNode());
    f.Run(1.0f);
    p.reviewAccept = At(s.review.acceptButton->GetNode());
    p.reviewFirstWord = {p.reviewAccept.x, p.words.front().y - 37};
    return p;
}

// A random run from the main menu: the settings opened and switched, themes switched, then
// rounds with words, pauses, the round's settings, leaves and reviews, for far longer than any
// run lasts before its kill.
class ScriptWriter {
public:
    ScriptWriter(const Positions& p, std::mt19937& random) : _p(p), _random(random) {}

    std::string Write() {
        double t = 1.2;
        if (Chance(0.7)) t = Settings(t, p().menuSettings, true);
        Tap(t, p().menuPlay);
        t += 3.0;
        for (int i = Pick(0, 2); i > 0; --i) {
            Tap(t, p().themeSwitches[static_cast<std::size_t>(Pick(0, static_cast<int>(p().themeSwitches.size()) - 1))]);
            t += 0.4;
        }
        Tap(t, p().themesPlay);
        t += 0.8;
        Tap(t, p().teamsPlay);
        t += 0.8;
        while (t < 1500.0) t = Round(t);
        return _text.str();
    }

private:
    const Positions& p() const { return _p; }
    bool Chance(double odds) { return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < odds; }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    void Tap(double t, Point at) { _text << t << " tap " << at.x << " " << at.y << "\n"; }

    // Opens the settings with `button`, switches a few things and closes them again.
    double Settings(double t, Point button, bool scores) {
        Tap(t, button);
        t += 0.8;
        for (int i = Pick(1, 4); i > 0; --i) {
            const int what = Pick(0, scores ? 3 : 1);
            if (what == 0)
                Tap(t, p().sounds);
            else if (what == 1)
                Tap(t, p().recording);
            else
                Tap(t, p().scores[static_cast<std::size_t>(Pick(0, static_cast<int>(p().scores.size()) - 1))]);
            t += 0.35;
        }
        Tap(t, p().close);
        return t + 0.8;
    }

    double Round(double t) {
        Tap(t, p().turnMain);  // start, next team, or the results once the match is decided
        const double start = t + 0.6;
        t = start;
        for (int card = Pick(0, 4); card > 0; --card) {
            const int words = Pick(1, 5);
            for (int w = 0; w < words; ++w) {
                Tap(t, p().words[static_cast<std::size_t>(w)]);
                t += 0.15;
            }
            t += words == 5 ? 0.6 : 0.2;
        }
        if (Chance(0.3)) {
            Tap(t, p().pause);
            t += 0.8;
            if (Chance(0.5)) t = Settings(t, p().roundSettings, false);
            Tap(t, p().pause);
            t += 0.6;
        }
        if (Chance(0.6)) {
            Tap(t, p().roundLeave);
            Tap(t + 0.6, p().yes);
            t += 3.0;
        } else {
            t = start + 68.0;  // the countdown, the time-up sound and the turn screen's count
        }
        if (Chance(0.3)) {
            Tap(t, p().turnReview);
            Tap(t + 0.8, p().reviewFirstWord);
            Tap(t + 1.3, p().reviewAccept);
            t += 2.5;
        }
        return t;
    }

    const Positions& _p;
    std::mt19937& _random;
    std::ostringstream _text;
};

// The keys of the store a run may write, each with the values it may hold.
struct KeySpec {
    std::string key;
    std::function<bool(int)> valid;
};

std::vector<KeySpec> Keys(const ThemeRecords::Records& themes) {
    const auto flag = [](int v) { return v == 0 || v == 1; };
    std::vector<KeySpec> keys = {
        {std::string(Game::SCORE_PREF), [](int v) { return v == 25 || v == 50 || v == 75 || v == 100; }},
        {std::string(SettingsScreen::SOUNDS_ARE_ENABLED), flag},
        {std::string(SettingsScreen::RECORDING_IS_ENABLED), flag},
        {std::string(SettingsScreen::RATE_BTN_WAS_CLICKED), [](int v) { return v == 1; }},
    };
    for (const auto& theme : themes) {
        const CardPackageType type = theme->GetPackageType();
        const int cards = theme->GetTotalCardsCount();
        keys.push_back({ThemePrefKey(ThemeItem::ENABLED_PREF, type), flag});
        keys.push_back({ThemePrefKey(Game::SEED_PREF, type), [](int v) { return v >= 0 && v < CardReader::SEED_LIMIT; }});
        keys.push_back({ThemePrefKey(Game::REACHED_INDEX_PREF, type), [cards](int v) { return v >= 0 && v < cards; }});
    }
    return keys;
}

using Values = std::map<std::string, int>;

// "key = 1; other = 2" back into its pairs.
Values ParsePairs(const std::string& text) {
    Values pairs;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("; ", start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(start, end - start);
        const std::size_t equals = pair.find(" = ");
        if (equals != std::string::npos) pairs[pair.substr(0, equals)] = std::atoi(pair.c_str() + equals + 3);
        start = end + 2;
    }
    return pairs;
}

// What one run's log says of the store: the values whose writes returned, in order, and the
// writes started and never finished (at most the one the kill cut short).
struct WriteLog {
    Values returned;
    std::vector<Values> unfinished;
    std::vector<std::string> damage;  // lines of a store set aside or given up
    int writes = 0;
};

WriteLog ReadLog(const fs::path& file) {
    WriteLog log;
    std::ifstream in(file);
    std::optional<Values> started;
    static const std::string WRITING = "Store: writing ";
    static const std::string WROTE = "Store: wrote ";
    for (std::string line; std::getline(in, line);) {
        if (const std::size_t at = line.find(WRITING); at != std::string::npos) {
            if (started) log.unfinished.push_back(*started);
            started = ParsePairs(line.substr(at + WRITING.size()));
        } else if (const std::size_t at = line.find(WROTE); at != std::string::npos) {
            const Values pairs = ParsePairs(line.substr(at + WROTE.size()));
            for (const auto& [key, value] : pairs) log.returned[key] = value;
            ++log.writes;
            started.reset();
        } else if (line.find("moved it aside") != std::string::npos || line.find("will not be kept") != std::string::npos) {
            log.damage.push_back(line);
        }
    }
    if (started) log.unfinished.push_back(*started);
    return log;
}

// The store's values of `keys` as the next start finds them; `problems` gets a store that was
// set aside or fell back to memory.
// The log is one per process: the workers take turns at the store of this process.
std::mutex storeTurn;

Values ReadStore(const fs::path& file, const std::vector<KeySpec>& keys, std::vector<std::string>& problems) {
    std::lock_guard turn(storeTurn);
    test::LogCapture log;
    SqliteKeyValueStore store(file);
    if (!store.MovedAsideTo().empty()) problems.push_back("the store was set aside: " + log.Text());
    if (!store.IsPersistent()) problems.push_back("the store fell back to memory: " + log.Text());
    Values values;
    for (const KeySpec& spec : keys)
        if (store.HasKey(spec.key)) values[spec.key] = store.GetInt(spec.key, 0);
    return values;
}

// Starts the binary on `script` with `data` and its error output into `errors`.
pid_t Start(const fs::path& script, const fs::path& data, const fs::path& errors, bool diskAudio) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        if (entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") || entry.starts_with("SDL_"))
            continue;
        env.emplace_back(entry);
    }
    env.push_back("SDL_VIDEODRIVER=offscreen");
    if (diskAudio) {
        env.push_back("SDL_AUDIODRIVER=disk");
        env.push_back("SDL_DISKAUDIOFILE=" + (data.parent_path() / "speaker.raw").string());
        env.push_back("SDL_DISKAUDIOFILEIN=" + (data.parent_path() / "microphone.raw").string());
    } else {
        env.push_back("SDL_AUDIODRIVER=dummy");
    }
    const std::string binary = (fs::path(WP_BINARY_DIR) / "wordparty").string();
    std::vector<std::string> args = {binary,      "--size",  "540x960",     "--lang",        "hy",
                                     "--data-dir", data.string(), "--script", script.string(), "--quit-after", "3000"};
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// When a run is killed. The moments follow the game's own progress, not the clock, so a busy
// machine moves them no closer to the start: a moment in the start itself, the very moment the
// k-th write starts (often inside it: a write waits for the disk), or a while after the k-th
// write has returned.
struct Moment {
    enum class Kind { Start, WriteStarts, AfterWrite } kind;
    int write = 0;        // which write, from 1
    double seconds = 0;  // the time in the start, or after the write
};

Moment PickMoment(std::mt19937& random) {
    const int roll = static_cast<int>(random() % 20);
    const int write = std::uniform_int_distribution<int>(1, 8)(random);
    if (roll < 3) return {Moment::Kind::Start, 0, std::uniform_real_distribution<double>(0.01, 0.5)(random)};
    if (roll < 10) return {Moment::Kind::WriteStarts, write, 0.0};
    return {Moment::Kind::AfterWrite, write, std::uniform_real_distribution<double>(0.0, 0.6)(random)};
}

// Waits for `moment` in the log the run writes to `errors`; false for a run that never got
// there in a while, which is killed all the same.
bool WaitFor(const Moment& moment, const fs::path& errors) {
    using namespace std::chrono_literals;
    if (moment.kind == Moment::Kind::Start) {
        std::this_thread::sleep_for(std::chrono::duration<double>(moment.seconds));
        return true;
    }
    const std::string mark = moment.kind == Moment::Kind::WriteStarts ? "Store: writing " : "Store: wrote ";
    const auto giveUp = Clock::now() + 8s;
    std::string pending;
    std::streamoff read = 0;
    int seen = 0;
    while (Clock::now() < giveUp) {
        std::ifstream in(errors, std::ios::binary);
        in.seekg(read);
        char chunk[4096];
        while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
            pending.append(chunk, static_cast<std::size_t>(in.gcount()));
            read += in.gcount();
        }
        for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            if (pending.substr(0, end).find(mark) != std::string::npos && ++seen == moment.write) {
                std::this_thread::sleep_for(std::chrono::duration<double>(moment.seconds));
                return true;
            }
            pending.erase(0, end + 1);
        }
        std::this_thread::sleep_for(200us);
    }
    return false;
}

struct Tally {
    std::mutex mutex;
    std::vector<std::string> failures;
    std::map<std::string, int> writtenKeys;  // returned writes per key, over all runs
    int kills = 0;
    int checked = 0;
    int cutShort = 0;  // kills that left a write unfinished
    int exitedEarly = 0;
    int gaveUp = 0;  // runs that never reached their moment

    void Fail(const std::string& what) {
        std::lock_guard lock(mutex);
        failures.push_back(what);
    }
};

// One data folder: runs killed one after another, each checked before the next starts.
void Worker(int index, int runs, unsigned seed, const Positions& positions, const std::vector<KeySpec>& keys,
            const fs::path& root, Tally& tally) {
    std::mt19937 random(seed);
    const fs::path folder = root / ("worker-" + std::to_string(index));
    const fs::path data = folder / "data";
    fs::create_directories(data);
    const bool diskAudio = index % 2 == 1;
    if (diskAudio) {
        // A second of noise for the microphone to capture.
        std::ofstream mic(folder / "microphone.raw", std::ios::binary);
        for (int i = 0; i < 48000; ++i) {
            const auto sample = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-8000, 8000)(random));
            mic.write(reinterpret_cast<const char*>(&sample), sizeof sample);
        }
    }
    const fs::path file = data / SqliteKeyValueStore::FILE_NAME;
    Values known;
    {
        std::lock_guard turn(storeTurn);
        test::LogCapture quiet;
        // The suggestion and the rate prompt were answered before, so no popup covers the
        // screens; the themes a run finds on are random.
        SqliteKeyValueStore store(file);
        store.SetInt(NewGamePopUpController::SuggestedKey(SuggestionPopup::SUGGESTED_GAME), 1);
        store.SetInt(SettingsScreen::RATE_BTN_WAS_CLICKED, 1);
        for (CardPackageType type : {CardPackageType::MED, CardPackageType::FINANCE, CardPackageType::SPORT})
            if (random() % 2) store.SetInt(ThemePrefKey(ThemeItem::ENABLED_PREF, type), 1);
    }
    std::vector<std::string> problems;
    known = ReadStore(file, keys, problems);

    for (int run = 0; run < runs; ++run) {
        const std::string name = "worker " + std::to_string(index) + ", run " + std::to_string(run);
        const fs::path script = folder / "script.txt";
        std::ofstream(script) << ScriptWriter(positions, random).Write();
        const fs::path errors = folder / "errors.txt";
        const Moment moment = PickMoment(random);
        const pid_t pid = Start(script, data, errors, diskAudio);
        if (pid < 0) {
            tally.Fail(name + ": cannot start the binary");
            return;
        }
        if (!WaitFor(moment, errors)) {
            std::lock_guard lock(tally.mutex);
            ++tally.gaveUp;
        }
        int status = 0;
        const bool exited = waitpid(pid, &status, WNOHANG) == pid;
        if (!exited) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        {
            std::lock_guard lock(tally.mutex);
            if (exited)
                ++tally.exitedEarly;
            else
                ++tally.kills;
        }
        if (exited) {
            std::ifstream in(errors);
            std::stringstream text;
            text << in.rdbuf();
            tally.Fail(name + ": the game ended before its kill, status " + std::to_string(status) + "\n" +
                       text.str().substr(0, 4000));
        }

        const WriteLog log = ReadLog(errors);
        for (const std::string& line : log.damage) tally.Fail(name + ": " + line);
        std::vector<std::string> storeProblems;
        const Values stored = ReadStore(file, keys, storeProblems);
        for (const std::string& problem : storeProblems) tally.Fail(name + ": " + problem);

        for (const KeySpec& spec : keys) {
            std::set<int> allowed;
            std::optional<int> expected;
            if (auto r = log.returned.find(spec.key); r != log.returned.end())
                expected = r->second;
            else if (auto k = known.find(spec.key); k != known.end())
                expected = k->second;
            if (expected) allowed.insert(*expected);
            for (const Values& pending : log.unfinished)
                if (auto u = pending.find(spec.key); u != pending.end()) allowed.insert(u->second);
            const auto found = stored.find(spec.key);
            if (found == stored.end()) {
                if (expected) tally.Fail(name + ": " + spec.key + " is gone; its write of " + std::to_string(*expected) + " had returned");
                continue;
            }
            if (!allowed.contains(found->second))
                tally.Fail(name + ": " + spec.key + " = " + std::to_string(found->second) + ", but its last write that returned stored " +
                           (expected ? std::to_string(*expected) : std::string("nothing")));
            if (!spec.valid(found->second))
                tally.Fail(name + ": " + spec.key + " = " + std::to_string(found->second) + " is out of its range");
        }
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                tally.Fail(name + ": a store was set aside: " + entry.path().string());
        known = stored;
        std::lock_guard lock(tally.mutex);
        ++tally.checked;
        if (!log.unfinished.empty()) ++tally.cutShort;
        for (const auto& [key, value] : log.returned) ++tally.writtenKeys[key];
    }
}

// Which group a key belongs to, for the report of what the runs wrote.
std::string Group(const std::string& key) {
    for (std::string_view prefix : {Game::SEED_PREF, Game::REACHED_INDEX_PREF, ThemeItem::ENABLED_PREF})
        if (key.starts_with(prefix)) return std::string(prefix);
    return key;
}

TEST(SettingsKillTest, EveryReturnedSettingSurvivesSigkillAtRandomMoments) {
    const int kills = EnvInt("WP_KILLS", 50);
    const unsigned seed = static_cast<unsigned>(EnvInt("WP_KILL_SEED", 20261224));
    const Positions positions = FindPositions();
    ASSERT_FALSE(positions.themeSwitches.empty());
    ASSERT_EQ(positions.words.size(), 5u);
    ASSERT_EQ(positions.scores.size(), 4u);

    FileResourceLoader pack({fs::path(WP_RESOURCES_DIR) / "hy", fs::path(WP_RESOURCES_DIR)});
    const ThemeRecords::Records themes = ThemeRecords::Load(pack);
    ASSERT_EQ(themes.size(), 6u);
    const std::vector<KeySpec> keys = Keys(themes);

    test::TempDir root{"wordparty-kill-"};
    const int workers = std::max(1, std::min({kills, 12, static_cast<int>(std::thread::hardware_concurrency())}));
    Tally tally;
    const auto began = Clock::now();
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        const int runs = kills / workers + (w < kills % workers ? 1 : 0);
        threads.emplace_back(Worker, w, runs, seed + static_cast<unsigned>(w) * 7919u, std::cref(positions),
                             std::cref(keys), root.Path(), std::ref(tally));
    }
    for (std::thread& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();

    std::map<std::string, int> groups;
    for (const auto& [key, count] : tally.writtenKeys) groups[Group(key)] += count;
    std::ostringstream report;
    report << kills << " runs: " << tally.kills << " killed, " << tally.exitedEarly << " ended by themselves, "
           << tally.checked << " restarts checked, " << tally.cutShort << " kills inside a write, " << tally.gaveUp
           << " runs killed late for want of writes; " << workers
           << " in parallel, " << seconds << " s. Writes that returned, by key:";
    for (const auto& [group, count] : groups) report << " " << group << " " << count;
    std::printf("%s\n", report.str().c_str());
    RecordProperty("report", report.str());

    for (const std::string& failure : tally.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(tally.checked, kills);
    // The scripts reached every kind of setting and the decks; a script that stopped finding
    // the controls would check nothing.
    for (std::string_view group : {Game::SCORE_PREF, SettingsScreen::SOUNDS_ARE_ENABLED, SettingsScreen::RECORDING_IS_ENABLED,
                                   ThemeItem::ENABLED_PREF, Game::SEED_PREF, Game::REACHED_INDEX_PREF})
        EXPECT_GT(groups[std::string(group)], 0) << group << "\n" << report.str();
}

}  // namespace
}  // namespace wp
