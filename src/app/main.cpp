// The game binary: reads the command line, opens the window (or runs headless), wires the
// platform services and runs the frame loop.

#include "app/AppServices.h"
#include "app/CommandLine.h"
#include "app/EveryFrame.h"
#include "app/FileLogSink.h"
#include "app/QuickRound.h"
#include "app/ResourceLocator.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/TitleScreen.h"
#include "app/content/ScreenTexts.h"
#include "app/content/ThemeRecords.h"
#include "app/round/RoundScreen.h"
#include "core/Log.h"
#include "model/ThemesTypeInfo.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/DataDir.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameLoop.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlTextInputService.h"
#include "platform/render/SdlTextMeasurer.h"
#include "platform/render/SdlWindow.h"
#include "platform/system/ClipboardShareSheet.h"
#include "platform/system/DesktopPermissions.h"
#include "platform/system/DeviceLanguage.h"
#include "platform/system/SdlDisplay.h"
#include "platform/system/SdlUrlOpener.h"
#include "round/AudioDeviceMicrophone.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr int EXIT_CANNOT_START = 1;
constexpr int EXIT_BAD_USAGE = 2;
constexpr std::size_t MAX_SCRIPT_BYTES = 1024 * 1024;

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "wordparty: %s\n", message.c_str());
    return status;
}

// Reads and checks the script before anything opens, so a bad line stops the run at once.
std::optional<std::vector<wp::ScriptStep>> LoadScript(const wp::LaunchOptions& options, std::string& error) {
    std::ifstream in(options.scriptFile, std::ios::binary);
    std::string text;
    try {
        // A folder opens but throws on the first read; /dev/zero would never end.
        for (std::istreambuf_iterator<char> at(in), end; in && at != end; ++at) {
            if (text.size() == MAX_SCRIPT_BYTES) {
                error = "the script " + options.scriptFile + " is larger than " +
                        std::to_string(MAX_SCRIPT_BYTES / 1024) + " KiB";
                return std::nullopt;
            }
            text.push_back(*at);
        }
    } catch (const std::ios_base::failure&) {
        in.setstate(std::ios::badbit);
    }
    if (!in || in.bad()) {
        error = "cannot read the script " + options.scriptFile;
        return std::nullopt;
    }
    wp::Script::Result parsed = wp::Script::Parse(text);
    if (!parsed.error.empty()) {
        error = options.scriptFile + ": " + parsed.error;
        return std::nullopt;
    }
    for (const wp::ScriptStep& step : parsed.steps) {
        if (step.kind == wp::ScriptStep::Kind::Screenshot && options.screenshotDir.empty()) {
            error = options.scriptFile + ": line " + std::to_string(step.line) +
                    ": a screenshot needs --screenshot-dir DIR";
            return std::nullopt;
        }
    }
    return std::move(parsed.steps);
}

// Whether there is a screen, or a run without one was asked for by name: SDL falls back to its
// offscreen driver by itself when no display answers.
bool DisplayIsUsable() {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && std::string(asked).find(driver) != std::string::npos;
}

// The game's logo as the window's icon; a window without one is no reason to stop.
void SetWindowIcon(SDL_Window* window, const wp::ResourceLoader& resources) {
    const std::optional<std::string> logo = resources.LoadText("pictures/logo.svg");
    if (!logo) return;
    SDL_RWops* rw = SDL_RWFromConstMem(logo->data(), static_cast<int>(logo->size()));
    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, 64, 64)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_RWclose(rw);
}

// SDL's subsystems for the run, shut down in reverse order however main() returns.
struct SdlSession {
    bool video = false;
    bool ttf = false;
    bool image = false;
    ~SdlSession() {
        if (image) IMG_Quit();
        if (ttf) TTF_Quit();
        // A sound output left open for the exit is the system's to close; SDL_Quit would wait on it.
        if (video && SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        else if (video) SDL_Quit();
    }
};

}  // namespace

int main(int argc, char** argv) {
    const wp::CommandLine::Result parsed = wp::CommandLine::Parse(argc, argv);
    if (!parsed.error.empty()) return Fail(EXIT_BAD_USAGE, parsed.error + " (see wordparty --help)");
    const wp::LaunchOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(wp::CommandLine::HelpText().c_str(), stdout);
        return 0;
    }

    std::optional<std::vector<wp::ScriptStep>> steps;
    if (!options.scriptFile.empty()) {
        std::string error;
        steps = LoadScript(options, error);
        if (!steps) return Fail(EXIT_BAD_USAGE, error);
    }
    std::error_code fsError;
    if (!options.screenshotDir.empty()) {
        std::filesystem::create_directories(options.screenshotDir, fsError);
        if (!std::filesystem::is_directory(options.screenshotDir, fsError)) {
            return Fail(EXIT_CANNOT_START, "cannot create the screenshot folder " + options.screenshotDir);
        }
    }

    SdlSession sdl;
    // The system decides when the display sleeps until a screen asks to keep it awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return Fail(EXIT_CANNOT_START, std::string("no display available (") + SDL_GetError() +
                                           "); to run without a screen set SDL_VIDEODRIVER=offscreen");
    }
    sdl.video = true;
    if (!DisplayIsUsable()) {
        return Fail(EXIT_CANNOT_START, "no display available; to run without a screen set SDL_VIDEODRIVER=offscreen");
    }

    const std::filesystem::path dataDir = wp::DataDir::Prepare(options.dataDir);
    if (dataDir.empty()) {
        return Fail(EXIT_CANNOT_START, "cannot use the data folder " + wp::DataDir::Resolve(options.dataDir).string());
    }
    wp::FileLogSink logSink(dataDir / "wordparty.log");
    wp::Log::SetSink(&logSink);
    struct RestoreLog {
        ~RestoreLog() { wp::Log::SetSink(nullptr); }
    } restoreLog;

    const std::filesystem::path resourcesDir = wp::ResourceLocator::Find(options.resourcesDir);
    if (resourcesDir.empty()) {
        return Fail(EXIT_CANNOT_START, options.resourcesDir.empty()
                                           ? "cannot find the game's resources folder next to the executable"
                                           : "no game resources in " + options.resourcesDir);
    }
    const std::string language = options.language.empty() ? wp::DeviceLanguage::Preferred() : options.language;
    wp::Log::Info("START__ language = " + language + ", resources = " + resourcesDir.string() +
                  ", data = " + dataDir.string());

    if (TTF_Init() != 0) return Fail(EXIT_CANNOT_START, std::string("cannot start text drawing: ") + TTF_GetError());
    sdl.ttf = true;
    IMG_Init(IMG_INIT_PNG);
    sdl.image = true;

    wp::SdlWindow window("Բառախաղ", options.windowSize.width, options.windowSize.height);
    if (!window.IsOpen()) return Fail(EXIT_CANNOT_START, window.Error());

    wp::FontLibrary fonts(resourcesDir / "fonts");
    if (!fonts.IsLoaded()) return Fail(EXIT_CANNOT_START, "cannot read the fonts in " + (resourcesDir / "fonts").string());
    // The store, the language pack, sound and the outside services, for the whole run.
    wp::AppServices services(dataDir, resourcesDir, language);
    const wp::FileResourceLoader& resources = services.Resources();

    // The platform services the screens reach the system through.
    wp::SdlDisplay display(window.Window(), options.safeArea);
    wp::SdlUrlOpener urlOpener;
    wp::ClipboardShareSheet shareSheet;
    wp::DesktopPermissions permissions;
    shareSheet.SetCopiedHandler([](const std::string& link) { wp::Log::Info("SHARE__ notice shown for " + link); });

    // The round's microphone outlives the scene, whose teardown ends a capture still running.
    wp::AudioDeviceMicrophone microphone(services.Audio());
    wp::Scene scene;
    wp::SdlTextMeasurer measurer(scene, fonts);
    wp::SdlTextInputService textInput(window.Window());
    scene.SetTextMeasurer(&measurer);
    scene.SetTextInputService(&textInput);
    const wp::PixelSize pixels = display.Size();
    scene.SetWindowSize(pixels.width, pixels.height);
    const wp::ScreenTexts texts = wp::ScreenTexts::Load(resources);
    SDL_SetWindowTitle(window.Window(), texts.Get("app.title").c_str());
    SetWindowIcon(window.Window(), resources);
    const wp::TitleScreen::Parts title = wp::TitleScreen::Build(scene, display, texts);
    // The services' frame work goes on whichever screen is shown, so it hangs from no screen.
    scene.CreateNode("AppServices")->AddComponent<wp::EveryFrame>([&services] { services.Update(); });

    // Until the match screens exist, the title screen's play button plays rounds of two teams.
    wp::Node* roundCanvas = scene.CreateCanvas("Round");
    const wp::RoundScreen::Parts round =
        wp::RoundScreen::Build(*roundCanvas, display, texts, title.canvas, &microphone);
    std::vector<std::shared_ptr<wp::ThemesTypeInfo>> keptOn;
    for (const auto& theme : wp::ThemeRecords::Load(resources)) {
        if (theme->IsKeptOn()) keptOn.push_back(theme);
    }
    auto& quickRound = title.canvas->AddComponent<wp::QuickRound>(
        round, std::move(keptOn), std::vector<std::string>{texts.Get("teams.default_1"), texts.Get("teams.default_2")},
        title.scoreLine, texts.Get("error.cards_missing"));
    title.playButton->ClickEvent().Add([&quickRound] { quickRound.PlayButtonClicked(); });

    wp::Renderer renderer(window.Renderer(), fonts, resources);
    wp::FrameLoop loop(window, scene, renderer);
    loop.SetLimits(options.frames, options.quitAfter);

    std::unique_ptr<wp::ScriptPlayer> player;
    std::vector<std::string> screenshots;
    bool screenshotFailed = false;
    if (steps) {
        player = std::make_unique<wp::ScriptPlayer>(std::move(*steps), SDL_GetWindowID(window.Window()));
        loop.SetFrameStartHook([&](double now) {
            player->Advance(now);
            for (std::string& name : player->TakeScreenshots()) screenshots.push_back(std::move(name));
            if (!screenshots.empty()) loop.RequestDraw();
            if (player->QuitRequested()) loop.RequestQuit();
            const std::optional<double> due = player->NextDue();
            return due ? std::max(0.0, *due - now) : 1e9;
        });
        loop.SetDrawnHook([&](SDL_Renderer* target) {
            for (const std::string& name : screenshots) {
                const std::filesystem::path path = std::filesystem::path(options.screenshotDir) / name;
                if (wp::Screenshot::Save(target, path)) {
                    wp::Log::Info("SCREENSHOT__ = " + path.string());
                } else {
                    screenshotFailed = true;
                }
            }
            screenshots.clear();
        });
    }

    const int status = loop.Run();
    services.Audio().LeaveOpenForExit();
    if (screenshotFailed) return Fail(EXIT_CANNOT_START, "a screenshot could not be written");
    return status;
}
