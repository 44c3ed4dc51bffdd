# Top-level driver for the CMake build.  Everything lands in build/.
BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local

# Quiet by default: make, make run and make test print a few lines each,
# what was built, the verdict, the test totals, and keep everything else in
# a log under the build folder (BUILD/logs/make.log, run.log, test.log),
# shown on failure (.ci/quiet).  V=1 shows every line as it is written, the
# configure report and every command too.  MAKEFLAGS reaches the make that
# cmake --build runs through the environment.
MAKEFLAGS += --no-print-directory
ifeq ($(V),1)
  BUILD_FLAGS := --verbose
else
  BUILD_FLAGS :=
endif
QUIET = V=$(V) bash .ci/quiet

.PHONY: all build run test test-sanitize test-long fuzz bench examples clean \
        deps install package format lint

all: build

# configure_and_build FOLDER CMAKE-ARGS [BUILD-ARGS]: one configured build,
# logged in FOLDER/logs/make.log.
define configure_and_build
	@$(QUIET) configure $(1)/logs/make.log cmake -S . -B $(1) $(2) $(CMAKE_ARGS)
	@$(QUIET) build $(1)/logs/make.log $(1) cmake --build $(1) -j $(JOBS) $(BUILD_FLAGS) $(3)
endef

build:
	$(call configure_and_build,$(BUILD),-DCMAKE_BUILD_TYPE=Release)

# Judges the shipped example against the reference server.
run: build
	@$(QUIET) run $(BUILD)/logs/run.log bash examples/run.sh $(BUILD)

test: build
	@$(QUIET) test $(BUILD)/logs/test.log sh -c 'cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE long'

clean:
	rm -rf build build-sanitize build-fuzz

# The whole suite again, built with AddressSanitizer and UBSan.
test-sanitize:
	$(call configure_and_build,build-sanitize,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_SANITIZE=ON)
	@$(QUIET) test build-sanitize/logs/test.log sh -c 'cd build-sanitize && ctest --output-on-failure -j $(JOBS) -LE long'

# The long tests: kill-point durability and friends.
test-long: build
	@$(QUIET) test $(BUILD)/logs/test-long.log sh -c 'cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L long'

# Every libFuzzer target for FUZZ_SECONDS seconds each (clang).
FUZZ_SECONDS ?= 60
fuzz:
	$(call configure_and_build,build-fuzz,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKV_FUZZ=ON,--target fuzzers)
	@bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# Benchmarks, side by side with the speed floor.
bench: build
	@bash bench/run.sh $(BUILD)

# Generated example cases that are too large to commit.
examples: build
	@bash examples/generate.sh $(BUILD)

# The Debian packages that building and testing need, installed when missing
# (as root; otherwise it names them and goes on).
deps:
	@bash .ci/deps

# The programs, man pages, docs and examples under PREFIX.
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# A .deb of that install in build/.
package: build
	@cd $(BUILD) && cpack -G DEB

# House style: format rewrites the sources with .clang-format; lint checks
# them against it and runs clang-tidy with .clang-tidy's checks.
format:
	@bash .ci/style format

lint: build
	@bash .ci/style lint $(BUILD) $(JOBS)
