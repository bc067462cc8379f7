# Tarvelo: `make run` and `make test` set up a fresh Debian machine, build and go.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Our builds keep warnings as errors (see TARVELO_WERROR in CMakeLists.txt).
WERROR := -DTARVELO_WERROR=ON

.PHONY: all deps configure build run test test-stress bench sanitize package install-check screenshots lexicon clean

all: build

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(WERROR) $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/tarvelo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# `make test` STRESS_RUNS times in a row beside two CPU-bound workers (stress-ng --cpu 2):
# the suite must stay green on a busy machine. Tells each run's time and result.
STRESS_RUNS ?= 5
test-stress: build
	tools/test-stress.sh $(BUILD) $(STRESS_RUNS) $(JOBS)

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target large_dictionary
	@for b in $(BUILD)/bench/*_bench $(BUILD)/bench/*/*_bench; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; "$$b" || exit 1; done

# The Debian package, in $(BUILD)/; install-check installs it, tries it and removes it.
package: build
	rm -f $(BUILD)/tarvelo_*.deb
	cd $(BUILD) && cpack -G DEB

install-check: package
	packaging/install-check.sh $(BUILD)

# The pictures that the AppStream data and the README show, taken by the screenshot tests.
SHOTS_TMP := $(BUILD)/screenshots
screenshots: build
	rm -rf $(SHOTS_TMP) && mkdir -p $(SHOTS_TMP)
	QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/main_window_shots $(abspath $(SHOTS_TMP)) real
	QT_QPA_PLATFORM=offscreen TARVELO_SHOTS=$(abspath $(SHOTS_TMP)) \
	  $(BUILD)/tests/conjugator/conjugator_dialog_test screenshot >/dev/null
	cp $(SHOTS_TMP)/info-open.png packaging/screenshots/main-window.png
	cp $(SHOTS_TMP)/conjugator-aorist.png packaging/screenshots/conjugator.png

# The plain C++ tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELO_SANITIZE=ON $(WERROR) \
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
