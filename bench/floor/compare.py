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
# state, as --script lines, and when that state is reached. The game opens on its main menu;
# its play button leads through theme selection, team entry and the turn screen into a round.
# When the screens move, change these lines.
ROUND_STEPS = ["1.0 tap 270 614",   # the menu's play button, once it has dropped into place
               "3.5 tap 270 887",   # theme selection's play button
               "4.1 tap 270 592",   # team entry's play button
               "4.7 tap 270 800"]   # the turn screen's start button: the round runs
ROUND_STARTS = 4.7
PAUSE_STEPS = ROUND_STEPS + ["6.0 tap 270 898"]  # the round's pause button
# Seconds after which the measured state has settled (the menu's entrance is over, the round runs).
SETTLED = 7.0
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
    def probe_env(self, env, probe_file):
        if os.path.exists(probe_file):
            os.remove(probe_file)
        return dict(env, LD_PRELOAD=self.probe, WP_PROBE_FILE=probe_file)

    @staticmethod
    def presents(probe_file):
        """The monotonic times (ns) of the run's presents, written by the probe at its exit."""
        with open(probe_file) as f:
            return [int(line) for line in f if line.strip()]

    def timed_run(self, argv, env):
        """Start to first present (ms), start to exit (ms) and peak RSS (MiB) of one run."""
        probe_file = os.path.join(self.work, "probe.txt")
        time_file = os.path.join(self.work, "time.txt")
        env = self.probe_env(env, probe_file)
        start = time.monotonic_ns()
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", time_file, *argv], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        end = time.monotonic_ns()
        presented = self.presents(probe_file)[FIRST_SCREEN_PRESENT - 1]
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
        end = ROUND_STARTS + 3.0
        round_script = self.script("heap-round.txt", ROUND_STEPS, quit_at=end)
        # Deterministic under valgrind: one run of each.
        game = self.massif_peak(self.game_args("--script", round_script), env)
        floor = self.massif_peak(self.floor_args("--moving", "--quit-after", str(end)), env)
        print("heap, from the start to 3 s into a running round (valgrind massif):")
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
        """CPU ms per second over `seconds` after `settle`, and presents per second then."""
        probe_file = os.path.join(self.work, "cpu-probe.txt")
        env = self.probe_env(env, probe_file)
        process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(settle)
            if process.poll() is not None:
                raise RuntimeError(f"{argv[0]} ended early")
            before, t0 = self.cpu_ns(process.pid), time.monotonic_ns()
            time.sleep(seconds)
            after, t1 = self.cpu_ns(process.pid), time.monotonic_ns()
        finally:
            process.terminate()  # SDL turns it into a quit, so the probe writes its times
            process.wait()
        shown = [t for t in self.presents(probe_file) if t0 <= t <= t1]
        return (after - before) / 1e6 / ((t1 - t0) / 1e9), len(shown) / ((t1 - t0) / 1e9)

    def cpu(self, seconds):
        xvfb, display = self.start_xvfb()
        try:
            env = self.env({"DISPLAY": display, "SDL_AUDIODRIVER": "dummy"})
            states = [
                ("still screen (main menu)", [], False),
                ("paused round", PAUSE_STEPS, False),
                ("running round", ROUND_STEPS, True),
            ]
            print(f"CPU in a real window (Xvfb {display}), ms of CPU per second over {seconds} s:")
            for name, steps, moving in states:
                script = self.script("cpu-" + name.split()[0] + ".txt", steps)
                game_argv = self.game_args(*(["--script", script] if steps else []))
                game, floor, rates = [], [], []
                for _ in range(self.runs):
                    used, rate = self.cpu_per_second(game_argv, env, SETTLED, seconds)
                    game.append(used)
                    rates.append(rate)
                    # While the game's clock runs the floor wakes as often and presents as many
                    # frames as the game did; on a still screen it waits, as the game does.
                    floor_argv = self.floor_args(*(["--moving", "--presents-per-second", f"{max(rate, 0.1):.2f}"]
                                                   if moving else []))
                    floor.append(self.cpu_per_second(floor_argv, env, SETTLED, seconds)[0])
                self.record(f"CPU, {name}", "ms/s", game, floor)
                print(f"    the game presented {median(rates):.1f} frames a second")
        finally:
            xvfb.terminate()
            xvfb.wait()

    # --- instructions per frame (valgrind callgrind) -----------------------------------------
    def callgrind(self, argv, env, toggle=None):
        """Instructions of the main thread: SDL's audio thread mixes at the pace of real time,
        which valgrind slows, so its share per frame would depend on the slowdown."""
        out = os.path.join(self.work, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", "--separate-threads=yes", f"--callgrind-out-file={out}"]
        if toggle:
            command.append(f"--toggle-collect={toggle}")
        subprocess.run([*command, *argv], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        with open(out + "-01") as f:
            for line in f:
                if line.startswith("summary:") or line.startswith("totals:"):
                    return int(line.split()[1])
        raise RuntimeError("no total in callgrind output")

    def instructions(self):
        env = self.env(dict(HEADLESS, SDL_FRAMEBUFFER_ACCELERATION="0"))
        # Two seconds of frames (at 1/60 s each) from half a second after the round starts.
        script = self.script("callgrind-round.txt", ROUND_STEPS)
        short = int((ROUND_STARTS + 0.5) * 60)
        long = short + 120
        frames = long - short

        def per_frame(argv_for, toggle=None):
            return (self.callgrind(argv_for(long), env, toggle) - self.callgrind(argv_for(short), env, toggle)) / frames

        # The floor presents as many of those frames as the game does (it draws only changes).
        probe_file = os.path.join(self.work, "count-probe.txt")
        counts = []
        for n in (short, long):
            subprocess.run(self.game_args("--script", script, "--frames", str(n)), env=self.probe_env(env, probe_file),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            counts.append(len(self.presents(probe_file)))
        rate = (counts[1] - counts[0]) / (frames / 60.0)
        game = per_frame(lambda n: self.game_args("--script", script, "--frames", str(n)))
        floor = per_frame(lambda n: self.floor_args("--moving", "--presents-per-second", f"{max(rate, 0.1):.2f}",
                                                    "--frames", str(n)))
        step = per_frame(lambda n: self.game_args("--script", script, "--frames", str(n)), "wp::Scene::Step*")
        print("instructions per frame of a running round, main thread, headless (valgrind callgrind), "
              f"{rate:.1f} frames presented a second:")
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
