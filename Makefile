# The two entry points of the project: `make run` and `make test`.
BUILD ?= build
CONFIG ?= RelWithDebInfo
ARGS ?=

.PHONY: run test deps configure build bench clean

deps:
	@./tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(CONFIG) > /dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	./$(BUILD)/wordparty $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $$(nproc)

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD)
