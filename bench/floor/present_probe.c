/* LD_PRELOAD probe for bench/floor/compare.py: notes the CLOCK_MONOTONIC time, in nanoseconds,
   of each SDL_RenderPresent of the process and writes them, one a line, to the file named by
   WP_PROBE_FILE when the process ends normally. Loaded into the game and the floor alike, it
   times both at the same points without changing either. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

enum { kMaxPresents = 1 << 16 };
static long long presents[kMaxPresents];
static int presentCount = 0;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*) = NULL;
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    if (presentCount == kMaxPresents) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    presents[presentCount++] = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

__attribute__((destructor)) static void WritePresents(void) {
    /* Processes that never present (/usr/bin/time around the program) leave the file alone. */
    if (presentCount == 0) return;
    const char* file = getenv("WP_PROBE_FILE");
    FILE* out = file ? fopen(file, "w") : NULL;
    if (!out) return;
    for (int i = 0; i < presentCount; ++i) fprintf(out, "%lld\n", presents[i]);
    fclose(out);
}
