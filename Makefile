# Tarvelo: `make run` and `make test` set up a fresh Debian machine, build and go.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench sanitize lexicon clean

all: build

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/tarvelo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*_bench $(BUILD)/bench/*/*_bench; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; "$$b" || exit 1; done

# The plain C++ tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELO_SANITIZE=ON \
	  -DTARVELO_WITH_GUI=OFF -DTARVELO_WITH_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS) -L unit

# The dictionary sources from open data (tools/lexicon): installs the FreeDict
# dictionaries and the Turkish WordNet, then rewrites resources/dictionary/.
LEXICON_NODE := tools/lexicon/node_modules/.package-lock.json

$(LEXICON_NODE): tools/lexicon/package.json tools/lexicon/package-lock.json
	cd tools/lexicon && npm ci --no-audit --no-fund --ignore-scripts
	touch $@

lexicon:
	@tools/install-deps.sh lexicon
	@$(MAKE) --no-print-directory $(LEXICON_NODE)
	cd tools/lexicon && python3 -m unittest -q test_frequency
	python3 tools/lexicon/lexicon.py

clean:
	rm -rf $(BUILD) build-asan
