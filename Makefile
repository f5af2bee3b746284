# The two commands of the README, plus the benchmarks and the fuzzers.
# Every target installs what the project needs first (scripts/setup.sh skips
# what is there already).

JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# How many fuzz targets run at once.
FUZZ_JOBS ?= 5
CMAKE_FLAGS ?=

.PHONY: setup run screenshots test test-plain test-sanitized bench bench-report fuzz clean

setup:
	./scripts/setup.sh

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

# In a window when DISPLAY is set; otherwise the gallery and a scripted demo
# screenshot go to out/ and their paths are printed.

run: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target zarvel-demo zarvel-render
	@if [ -n "$$DISPLAY" ]; then \
	  $(BUILD)/apps/zarvel-demo; \
	else \
	  mkdir -p out && \
	  $(BUILD)/apps/zarvel-render --gallery out/ >/dev/null && \
	  $(BUILD)/apps/zarvel-demo --script examples/demo-script.txt --screenshot out/demo.png >out/demo-events.log && \
	  ls -1 "$(CURDIR)"/out/*.png; \
	fi

# The README's pictures under docs/, made by the project's own programs,
# always headless so they do not depend on the machine's X server.
screenshots: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target zarvel-demo zarvel-render
	mkdir -p docs
	ZARVEL_DISPLAY=headless $(BUILD)/apps/zarvel-demo --script examples/demo-script.txt --screenshot docs/demo.png >/dev/null
	ZARVEL_DISPLAY=headless $(BUILD)/apps/zarvel-demo --script examples/demo-menu-script.txt >/dev/null
	ZARVEL_DISPLAY=headless $(BUILD)/apps/zarvel-render --gallery docs/gallery/ >/dev/null
	ls -1 docs/*.png docs/gallery/*.png

test: setup test-plain test-sanitized

test-plain: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitized:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARVEL_SANITIZE=ON -DZARVEL_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	for b in $(BUILD)/bench/*Bench; do echo "== $$b"; $$b; done

# BENCHMARKS.md and its plots (docs/bench/*.svg), made afresh from one run of
# every bench/ program, each pinned to one CPU.
bench-report: setup $(BUILD)/build.ninja
	python3 scripts/bench-report.py --build $(BUILD) --jobs $(JOBS)

fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZARVEL_FUZZ=ON -DZARVEL_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	FUZZ_JOBS=$(FUZZ_JOBS) ./scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
