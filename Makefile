# The entry points of the project: `make run` and `make test`; `make fuzz` and `make sanitize`
# for the longer checks (`.ci/run` runs `make test` and `make sanitize`).
BUILD ?= build
CONFIG ?= RelWithDebInfo
ARGS ?=
# The clang build of the fuzz targets, and the sanitizer build of the tests.
FUZZ_BUILD ?= build-fuzz
ASAN_BUILD ?= build-asan
# `make fuzz`: each target (all, or the names in FUZZ_TARGETS, such as "wav script") runs until
# FUZZ_RUNS inputs or FUZZ_SECONDS, whichever comes first.
FUZZ_RUNS ?= 1000000
FUZZ_SECONDS ?= 2400
FUZZ_TARGETS ?=
# The test binaries of the sanitizer pass: the readers of outside input and what they feed.
ASAN_TESTS ?= platform_base_tests model_tests audio_engine_tests render_tests engine_tests content_tests

# gcc's flow analysis sees uninitialised values in std::regex under the sanitizers that are not
# there; that warning alone is left to the plain build.
# -O1 with line tables only keeps the build short and the reports readable.
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
                 -O1 -g1 -Wno-maybe-uninitialized

.PHONY: run test deps configure build game fuzz-build fuzz sanitize package bench bench-floor nightly kill-test soak clean

deps:
	@./tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(CONFIG) > /dev/null

build: configure
	@cmake --build $(BUILD)

# The game alone, without the tests and benchmarks.
game: configure
	@cmake --build $(BUILD) --target wordparty

run: game
	./$(BUILD)/wordparty $(ARGS)

fuzz-build: deps
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DWP_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ > /dev/null
	@cmake --build $(FUZZ_BUILD)

# The tests, then a few seconds of every fuzz target over its checked-in corpus.
test: build fuzz-build
	cd $(BUILD) && ctest --output-on-failure -j $$(nproc)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $$(nproc)

fuzz: fuzz-build
	@./tools/fuzz-all.sh $(FUZZ_BUILD) $(FUZZ_RUNS) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The tests that matter for bad input, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
	@cmake --build $(ASAN_BUILD) --target $(ASAN_TESTS)
	@./tools/run-tests.sh $(ASAN_BUILD) $(ASAN_TESTS)

# The long runs of the stress tests that `make test` runs short: the game killed 1,000 times
# while it plays rounds, 1,000 times more while scripts switch its settings and play
# (SettingsKillTest, WP_KILLS), and 10,000 rounds through the real screens (SoakTest,
# WP_SOAK_ROUNDS). The last two run outside CTest, whose time limit is for `make test`.
KILLS ?= 1000
SOAK_ROUNDS ?= 10000

nightly: build
	cd $(BUILD) && WP_KILLS=$(KILLS) ctest --output-on-failure -j $$(nproc) -R '^Shards/KillTest'
	@$(MAKE) --no-print-directory kill-test soak

kill-test: build
	WP_KILLS=$(KILLS) ./$(BUILD)/tests/soak/soak_tests --gtest_filter='SettingsKillTest.*'

soak: build
	WP_SOAK_ROUNDS=$(SOAK_ROUNDS) ./$(BUILD)/tests/soak/soak_tests --gtest_filter='SoakTest.*'

# The Debian package, into $(BUILD)/.
package: configure
	@cmake --build $(BUILD) --target package

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# The game's start, memory and CPU beside those of an empty SDL2 program (bench/floor).
bench-floor: configure
	@cmake --build $(BUILD) --target wordparty floor_window present_probe
	@python3 bench/floor/compare.py --build $(BUILD) $(ARGS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(ASAN_BUILD)
