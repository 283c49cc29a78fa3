/* LD_PRELOAD probe for bench/floor/compare.py: writes the CLOCK_MONOTONIC time of the process's
   first SDL_RenderPresent (or of its WP_PROBE_NTH-th one), in nanoseconds, to the file named by
   WP_PROBE_FILE. Loaded into the game and the floor alike, it times both at the same point
   without changing either. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*) = NULL;
    static int presented = 0;
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    const char* nth = getenv("WP_PROBE_NTH");
    if (++presented != (nth ? atoi(nth) : 1)) return;
    const char* file = getenv("WP_PROBE_FILE");
    FILE* out = file ? fopen(file, "w") : NULL;
    if (!out) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fclose(out);
}
