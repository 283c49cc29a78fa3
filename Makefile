# The two entry points of the project: `make run` and `make test`.
BUILD ?= build
CONFIG ?= RelWithDebInfo
ARGS ?=

.PHONY: run test deps configure build game package bench bench-floor clean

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

test: build
	cd $(BUILD) && ctest --output-on-failure -j $$(nproc)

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
	rm -rf $(BUILD)
