#include "platform/render/Screenshot.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace wp::Screenshot {
namespace {

// An SDL stream that appends whatever is written to `bytes`.
SDL_RWops* MemoryWriter(std::vector<unsigned char>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Only asked where the stream stands; the encoder writes straight through.
        auto* target = static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(target->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* target = static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const unsigned char*>(data);
        target->insert(target->end(), from, from + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// Writes `bytes` to a new file at `path`; the reason when any write or the close failed.
std::string WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const std::string why = wrote < 0 ? std::strerror(errno) : "nothing was written";
            close(fd);
            return why;
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (close(fd) != 0) return std::strerror(errno);
    return {};
}

}  // namespace

SDL_Surface* Capture(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        Log::Error(std::string("SCREENSHOT__ cannot read the frame: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool Save(SDL_Renderer* renderer, const std::filesystem::path& path) {
    SDL_Surface* surface = Capture(renderer);
    if (!surface) return false;
    // Encoded in memory first: SDL_image reports no failure of the file's last writes or its
    // close, where a full disk shows, so the file is written and checked here.
    std::vector<unsigned char> png;
    SDL_RWops* out = MemoryWriter(png);
    const bool encoded = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    const std::string encodeError = encoded ? std::string() : IMG_GetError();
    if (out) SDL_FreeRW(out);
    SDL_FreeSurface(surface);
    if (!encoded) {
        Log::Error("SCREENSHOT__ cannot encode " + path.string() + ": " + encodeError);
        return false;
    }
    const std::string writeError = WriteFile(path, png);
    if (writeError.empty()) return true;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);  // a cut picture is no screenshot
    Log::Error("SCREENSHOT__ cannot write " + path.string() + ": " + writeError);
    return false;
}

}  // namespace wp::Screenshot
