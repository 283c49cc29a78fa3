// The game binary: reads the command line, opens the window (or runs headless), wires the
// platform services and runs the frame loop.

#include "app/AppServices.h"
#include "app/CommandLine.h"
#include "app/FileLogSink.h"
#include "app/ResourceLocator.h"
#include "app/ScreenContext.h"
#include "app/Screens.h"
#include "app/Script.h"
#include "platform/render/ScriptPlayer.h"
#include "app/EveryFrame.h"
#include "app/content/ScreenTexts.h"
#include "app/content/ThemeRecords.h"
#include "core/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/DataDir.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/engine/Scene.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameLoop.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlPlatform.h"
#include "platform/render/SdlTextInputService.h"
#include "platform/render/SdlTextMeasurer.h"
#include "platform/render/SdlWindow.h"
#include "platform/system/ClipboardShareSheet.h"
#include "platform/system/DesktopPermissions.h"
#include "platform/system/DeviceLanguage.h"
#include "platform/system/SdlDisplay.h"
#include "platform/system/SdlUrlOpener.h"
#include "round/AudioDeviceMicrophone.h"
#include "ui/Navigator.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace {

// Also the exit status when the run itself went through but a screenshot could not be written.
constexpr int EXIT_CANNOT_START = 1;
// Covers a bad command line and a script that cannot be read, parsed or carried out with the given
// options.
constexpr int EXIT_BAD_USAGE = 2;
constexpr std::size_t MAX_SCRIPT_BYTES = 1024 * 1024;

// Returns the status it was given, so main can report and leave in one statement.
int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "wordparty: %s\n", message.c_str());
    return status;
}

// Reads and checks the script before anything opens, so a bad line stops the run at once.
std::optional<std::vector<wp::ScriptStep>> LoadScript(const wp::LaunchOptions& options, std::string& error) {
    // A failed open is not tested here: it sets the stream's fail state, which skips the loop and
    // is reported by the check after it.
    std::ifstream in(options.scriptFile, std::ios::binary);
    std::string text;
    try {
        // A folder opens but throws on the first read; /dev/zero would never end.
        for (std::istreambuf_iterator<char> at(in), end; in && at != end; ++at) {
            // Tested before the byte is added, so a script of exactly 1048576 bytes is accepted
            // and one more byte is refused.
            if (text.size() == MAX_SCRIPT_BYTES) {
                error = "the script " + options.scriptFile + " is larger than " +
                        std::to_string(MAX_SCRIPT_BYTES / 1024) + " KiB";
                return std::nullopt;
            }
            text.push_back(*at);
        }
    } catch (const std::ios_base::failure&) {
        // The iterator reads the buffer directly and leaves the stream's state alone, so the
        // failure is recorded by hand for the check below.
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
    // A screenshot step without a folder is found here, with its script line, rather than in the
    // middle of the run.
    for (const wp::ScriptStep& step : parsed.steps) {
        if (step.kind == wp::ScriptStep::Kind::Screenshot && options.screenshotDir.empty()) {
            error = options.scriptFile + ": line " + std::to_string(step.line) +
                    ": a screenshot needs --screenshot-dir DIR";
            return std::nullopt;
        }
    }
    return std::move(parsed.steps);
}

}  // namespace

// Goes from cheap checks to costly ones: options and script first, then folders, log and
// resources, then the window, services, scene and screens, and at last the frame loop. Each early
// failure returns a status at once. The locals are destroyed in reverse order of declaration, so
// moving a declaration also changes the teardown.
int main(int argc, char** argv) {
    const wp::CommandLine::Result parsed = wp::CommandLine::Parse(argc, argv);
    if (!parsed.error.empty()) return Fail(EXIT_BAD_USAGE, parsed.error + " (see wordparty --help)");
    const wp::LaunchOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(wp::CommandLine::HelpText().c_str(), stdout);
        return 0;
    }

    // Stays empty when no script was given, and that later decides whether the loop gets its
    // hooks.
    std::optional<std::vector<wp::ScriptStep>> steps;
    if (!options.scriptFile.empty()) {
        std::string error;
        steps = LoadScript(options, error);
        if (!steps) return Fail(EXIT_BAD_USAGE, error);
    }
    std::error_code fsError;
    if (!options.screenshotDir.empty()) {
        // The result of the creation is not looked at; the directory test below decides, so a
        // folder that already exists is fine and a plain file of that name is an error.
        std::filesystem::create_directories(options.screenshotDir, fsError);
        if (!std::filesystem::is_directory(options.screenshotDir, fsError)) {
            return Fail(EXIT_CANNOT_START, "cannot create the screenshot folder " + options.screenshotDir);
        }
    }

    wp::SdlPlatform platform;
    if (!platform.IsStarted()) return Fail(EXIT_CANNOT_START, platform.Error());

    const std::filesystem::path dataDir = wp::DataDir::Prepare(options.dataDir);
    if (dataDir.empty()) {
        // Prepare gives an empty path on failure, so Resolve supplies the folder name for the
        // message.
        return Fail(EXIT_CANNOT_START, "cannot use the data folder " + wp::DataDir::Resolve(options.dataDir).string());
    }
    wp::FileLogSink logSink(dataDir / "wordparty.log");
    wp::Log::SetSink(&logSink);
    // Declared after the sink and so destroyed before it, which detaches the log while the sink
    // still exists. Objects declared further down are destroyed earlier still and can log to the
    // file during their teardown.
    struct RestoreLog {
        ~RestoreLog() { wp::Log::SetSink(nullptr); }
    } restoreLog;

    const std::filesystem::path resourcesDir = wp::ResourceLocator::Find(options.resourcesDir);
    if (resourcesDir.empty()) {
        return Fail(EXIT_CANNOT_START, options.resourcesDir.empty()
                                           ? "cannot find the game's resources folder next to the executable"
                                           : "no game resources in " + options.resourcesDir);
    }
    // A language from the command line wins over the one the device prefers.
    const std::string language = options.language.empty() ? wp::DeviceLanguage::Preferred() : options.language;
    wp::Log::Info("START__ language = " + language + ", resources = " + resourcesDir.string() +
                  ", data = " + dataDir.string());

    // The title is fixed here because the language pack's texts are not loaded yet; DecorateWindow
    // receives the translated one later.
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
    // A missing or malformed themes.json does not stop the start: Load logs it and the game goes
    // on with an empty list.
    const wp::ThemeRecords::Records themes = wp::ThemeRecords::Load(resources);
    wp::SdlPlatform::DecorateWindow(window, texts.Get("app.title"), resources);
    // The services' frame work goes on whichever screen is shown, so it hangs from no screen.
    scene.CreateNode("AppServices")->AddComponent<wp::EveryFrame>([&services] { services.Update(); });

    wp::Navigator navigator(scene);
    const wp::ScreenContext context{scene,     display,    texts,       themes,      navigator,
                                    services.Store(), resources, services.Settings(), urlOpener, shareSheet,
                                    permissions, &services.Audio(), &microphone};
    // Not used by name again, but as a local of main it stays alive until after the loop has
    // ended.
    const wp::Screens screens(context);

    wp::Renderer renderer(window.Renderer(), fonts, resources);
    wp::FrameLoop loop(window, scene, renderer);
    loop.SetLimits(options.frames, options.quitAfter);

    std::unique_ptr<wp::ScriptPlayer> player;
    // Names waiting for a drawn frame. The frame-start hook adds them and the drawn hook saves and
    // clears them; both capture this list by reference.
    std::vector<std::string> screenshots;
    bool screenshotFailed = false;
    if (steps) {
        player = std::make_unique<wp::ScriptPlayer>(std::move(*steps), wp::SdlPlatform::WindowId(window));
        // Runs the script up to the current time, then collects what it asked for. The return
        // value is the wait until the next step: at 2.5 with a step due at 3.0 it is 0.5, an
        // overdue step gives 0, and 1e9 stands for no step left.
        loop.SetFrameStartHook([&](double now) {
            player->Advance(now);
            for (std::string& name : player->TakeScreenshots()) screenshots.push_back(std::move(name));
            // Names are saved by the drawn hook alone, so a frame must be drawn for them. Until
            // that happens the list stays filled and the request is repeated at each frame start.
            if (!screenshots.empty()) loop.RequestDraw();
            if (player->QuitRequested()) loop.RequestQuit();
            const std::optional<double> due = player->NextDue();
            return due ? std::max(0.0, *due - now) : 1e9;
        });
        loop.SetDrawnHook([&](auto* target) {
            for (const std::string& name : screenshots) {
                const std::filesystem::path path = std::filesystem::path(options.screenshotDir) / name;
                if (wp::Screenshot::Save(target, path)) {
                    wp::Log::Info("SCREENSHOT__ = " + path.string());
                } else {
                    // A failed save is remembered and the remaining names are still tried.
                    screenshotFailed = true;
                }
            }
            // Clears failed names too, so a picture that could not be written is not tried again
            // on the next frame.
            screenshots.clear();
        });
    }

    const int status = loop.Run();
    // Has to come after the loop and before the return, since the services are torn down as main
    // ends.
    services.Audio().LeaveOpenForExit();
    // Takes precedence over the loop's own status, so a scripted run with a lost picture does not
    // end as a success.
    if (screenshotFailed) return Fail(EXIT_CANNOT_START, "a screenshot could not be written");
    return status;
}
