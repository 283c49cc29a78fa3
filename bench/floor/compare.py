#!/usr/bin/env python3
"""The game's figures beside the floor's (make bench-floor).

The floor is bench/floor/floor.cpp: an empty SDL2 program that opens the game's window and
presents frames. Each figure is taken of the game and of the floor alternately, --runs times,
and printed with both medians and the median of the game/floor ratios:

  start to the first presented frame, start to quit (headless), peak memory with SDL's
  software framebuffer forced and left to SDL (SDL_FRAMEBUFFER_ACCELERATION=0 and unset),
  the heap (valgrind massif), CPU per second in a real window under Xvfb on a still screen,
  a paused round and a running round, and instructions per frame of a running round
  (valgrind callgrind).

Public tools only: /usr/bin/time, valgrind, Xvfb.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Taps, in window pixels of the 540x960 window, that lead from the start to each measured
# state, as --script lines. The game opens on its title screen, whose play button starts a
# round; when it opens on the main menu, or the round lies further in, change these lines.
ROUND_STEPS = ["0.5 tap 270 812"]          # the title's play button
PAUSE_STEPS = ROUND_STEPS + ["1.5 tap 270 898"]  # the round's pause button
# Which present shows the first screen measured ("start to first frame"): 1 while the game
# opens on it.
FIRST_SCREEN_PRESENT = 1
WINDOW = "540x960"

HEADLESS = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}


def median(values):
    return statistics.median(values) if values else float("nan")


class Bench:
    def __init__(self, build, runs, work):
        self.build = os.path.abspath(build)
        self.game = os.path.join(self.build, "wordparty")
        self.floor = os.path.join(self.build, "bench", "floor_window")
        self.probe = os.path.join(self.build, "bench", "present_probe.so")
        self.runs = runs
        self.work = work
        self.data = os.path.join(work, "data")
        self.rows = []

    # --- helpers -------------------------------------------------------------------------
    def env(self, extra):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.pop("SDL_FRAMEBUFFER_ACCELERATION", None)
        env.update(extra)
        return env

    def script(self, name, steps, quit_at=None):
        path = os.path.join(self.work, name)
        with open(path, "w") as f:
            for line in steps:
                f.write(line + "\n")
            if quit_at is not None:
                f.write(f"{quit_at} quit\n")
        return path

    def game_args(self, *extra):
        return [self.game, "--size", WINDOW, "--data-dir", self.data, *extra]

    def floor_args(self, *extra):
        return [self.floor, "--size", WINDOW, *extra]

    def record(self, figure, unit, game, floor):
        ratios = [g / f for g, f in zip(game, floor) if f > 0]
        self.rows.append((figure, unit, median(game), median(floor), median(ratios), len(game)))
        print(f"  {figure}: game {median(game):.3g} {unit}, floor {median(floor):.3g} {unit}, "
              f"ratio {median(ratios):.2f}", flush=True)

    # --- start, quit and peak memory (headless) --------------------------------------------
    def timed_run(self, argv, env):
        """Start to first present (ms), start to exit (ms) and peak RSS (MiB) of one run."""
        probe_file = os.path.join(self.work, "probe.txt")
        time_file = os.path.join(self.work, "time.txt")
        for f in (probe_file, time_file):
            if os.path.exists(f):
                os.remove(f)
        env = dict(env, LD_PRELOAD=self.probe, WP_PROBE_FILE=probe_file,
                   WP_PROBE_NTH=str(FIRST_SCREEN_PRESENT))
        start = time.monotonic_ns()
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", time_file, *argv], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        end = time.monotonic_ns()
        with open(probe_file) as f:
            presented = int(f.read())
        with open(time_file) as f:
            rss_kib = int(f.read().split()[-1])
        return (presented - start) / 1e6, (end - start) / 1e6, rss_kib / 1024

    def start_and_quit(self):
        for accel, label in (("0", "software framebuffer"), (None, "framebuffer left to SDL")):
            extra = dict(HEADLESS)
            if accel is not None:
                extra["SDL_FRAMEBUFFER_ACCELERATION"] = accel
            env = self.env(extra)
            # A first run of each creates the store and warms the file cache.
            self.timed_run(self.game_args("--frames", "1"), env)
            self.timed_run(self.floor_args("--frames", "1"), env)
            figures = {"first": ([], []), "quit": ([], []), "rss": ([], [])}
            for _ in range(self.runs):
                for side, argv in ((0, self.game_args("--frames", "1")), (1, self.floor_args("--frames", "1"))):
                    first, quit, rss = self.timed_run(argv, env)
                    figures["first"][side].append(first)
                    figures["quit"][side].append(quit)
                    figures["rss"][side].append(rss)
            print(f"headless, {label}:")
            self.record(f"start to first frame ({label})", "ms", *figures["first"])
            self.record(f"start to quit ({label})", "ms", *figures["quit"])
            self.record(f"peak memory ({label})", "MiB", *figures["rss"])

    # --- heap (valgrind massif) ----------------------------------------------------------
    def massif_peak(self, argv, env):
        out = os.path.join(self.work, "massif.out")
        subprocess.run(["valgrind", "--tool=massif", f"--massif-out-file={out}", *argv], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        peak = 0
        heap = extra = 0
        with open(out) as f:
            for line in f:
                if line.startswith("mem_heap_B="):
                    heap = int(line.split("=")[1])
                elif line.startswith("mem_heap_extra_B="):
                    extra = int(line.split("=")[1])
                    peak = max(peak, heap + extra)
        return peak / (1024 * 1024)

    def heap(self):
        env = self.env(dict(HEADLESS, SDL_FRAMEBUFFER_ACCELERATION="0"))
        round_script = self.script("heap-round.txt", ROUND_STEPS, quit_at=3.0)
        # Deterministic under valgrind: one run of each.
        game = self.massif_peak(self.game_args("--script", round_script), env)
        floor = self.massif_peak(self.floor_args("--moving", "--quit-after", "3"), env)
        print("heap, 2.5 s of a running round (valgrind massif):")
        self.record("peak heap", "MiB", [game], [floor])

    # --- CPU per second in a real window (Xvfb) --------------------------------------------
    def start_xvfb(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        return xvfb, ":" + number.decode().strip()

    @staticmethod
    def cpu_ns(pid):
        total = 0
        for tid in os.listdir(f"/proc/{pid}/task"):
            try:
                with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                    total += int(f.read().split()[0])
            except (FileNotFoundError, ProcessLookupError):
                pass
        return total

    def cpu_per_second(self, argv, env, settle, seconds):
        process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(settle)
            if process.poll() is not None:
                raise RuntimeError(f"{argv[0]} ended early")
            before, t0 = self.cpu_ns(process.pid), time.monotonic()
            time.sleep(seconds)
            after, t1 = self.cpu_ns(process.pid), time.monotonic()
        finally:
            process.terminate()
            process.wait()
        return (after - before) / 1e6 / (t1 - t0)

    def cpu(self, seconds):
        xvfb, display = self.start_xvfb()
        try:
            env = self.env({"DISPLAY": display, "SDL_AUDIODRIVER": "dummy"})
            states = [
                ("still screen (title)", [], False),
                ("paused round", PAUSE_STEPS, False),
                ("running round", ROUND_STEPS, True),
            ]
            print(f"CPU in a real window (Xvfb {display}), ms of CPU per second over {seconds} s:")
            for name, steps, moving in states:
                script = self.script("cpu-" + name.split()[0] + ".txt", steps)
                game_argv = self.game_args(*(["--script", script] if steps else []))
                floor_argv = self.floor_args(*(["--moving"] if moving else []))
                game, floor = [], []
                for _ in range(self.runs):
                    game.append(self.cpu_per_second(game_argv, env, 3.0, seconds))
                    floor.append(self.cpu_per_second(floor_argv, env, 3.0, seconds))
                self.record(f"CPU, {name}", "ms/s", game, floor)
        finally:
            xvfb.terminate()
            xvfb.wait()

    # --- instructions per frame (valgrind callgrind) -----------------------------------------
    def callgrind(self, argv, env, toggle=None):
        out = os.path.join(self.work, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"]
        if toggle:
            command.append(f"--toggle-collect={toggle}")
        subprocess.run([*command, *argv], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        with open(out) as f:
            for line in f:
                if line.startswith("summary:") or line.startswith("totals:"):
                    return int(line.split()[1])
        raise RuntimeError("no total in callgrind output")

    def instructions(self):
        env = self.env(dict(HEADLESS, SDL_FRAMEBUFFER_ACCELERATION="0"))
        # The round starts at 0.5 s (frame 30); frames 60 to 180 are two seconds of it.
        script = self.script("callgrind-round.txt", ROUND_STEPS)
        short, long = 60, 180
        frames = long - short

        def per_frame(argv_for, toggle=None):
            return (self.callgrind(argv_for(long), env, toggle) - self.callgrind(argv_for(short), env, toggle)) / frames

        game = per_frame(lambda n: self.game_args("--script", script, "--frames", str(n)))
        floor = per_frame(lambda n: self.floor_args("--moving", "--frames", str(n)))
        step = per_frame(lambda n: self.game_args("--script", script, "--frames", str(n)), "wp::Scene::Step*")
        print("instructions per frame of a running round, headless (valgrind callgrind):")
        self.record("instructions per frame", "Ir", [game], [floor])
        print(f"  of which the scene's step (logic, without drawing): {step:.0f} Ir")
        self.rows.append(("instructions per frame in Scene::Step", "Ir", step, float("nan"), float("nan"), 1))

    def table(self):
        print("\n| figure | game | floor | ratio (median) | runs |")
        print("|---|---|---|---|---|")
        for figure, unit, game, floor, ratio, runs in self.rows:
            floor_text = "" if floor != floor else f"{floor:.3g} {unit}"
            ratio_text = "" if ratio != ratio else f"{ratio:.2f}"
            print(f"| {figure} | {game:.3g} {unit} | {floor_text} | {ratio_text} | {runs} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--runs", type=int, default=5, help="runs of each figure of each side (default 5)")
    parser.add_argument("--cpu-seconds", type=float, default=5.0, help="length of each CPU sample (default 5)")
    parser.add_argument("--only", default="start,heap,cpu,instructions",
                        help="comma-separated figures: start, heap, cpu, instructions")
    args = parser.parse_args()
    wanted = set(args.only.split(","))
    missing = [tool for tool, figure in (("valgrind", "heap"), ("valgrind", "instructions"), ("Xvfb", "cpu"))
               if figure in wanted and not shutil.which(tool)]
    if missing:
        sys.exit(f"bench-floor: missing {', '.join(sorted(set(missing)))} (deps/debian-packages.txt lists them)")
    with tempfile.TemporaryDirectory(prefix="wordparty-floor-") as work:
        bench = Bench(args.build, args.runs, work)
        if "start" in wanted:
            bench.start_and_quit()
        if "heap" in wanted:
            bench.heap()
        if "cpu" in wanted:
            bench.cpu(args.cpu_seconds)
        if "instructions" in wanted:
            bench.instructions()
        bench.table()


if __name__ == "__main__":
    main()
