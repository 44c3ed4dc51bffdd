# Top-level driver for the CMake build.  Everything lands in build/.
BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local

# Quiet by default: CMake's progress lines and the compilers' messages, but
# neither the configure report nor the sub-makes' Entering/Leaving lines.
# V=1 shows both and every command.  MAKEFLAGS reaches the make that
# cmake --build runs through the environment.
MAKEFLAGS += --no-print-directory
ifeq ($(V),1)
  CONFIGURE_OUT :=
  BUILD_FLAGS   := --verbose
else
  CONFIGURE_OUT := >/dev/null
  BUILD_FLAGS   :=
endif

.PHONY: all build run test test-sanitize test-long fuzz bench examples clean \
        deps install package format lint

all: build

build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS) $(CONFIGURE_OUT)
	@cmake --build $(BUILD) -j $(JOBS) $(BUILD_FLAGS)

# Judges the shipped example against the reference server.
run: build
	@bash examples/run.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE long

clean:
	rm -rf build build-sanitize build-fuzz

# The whole suite again, built with AddressSanitizer and UBSan.
test-sanitize:
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_SANITIZE=ON $(CMAKE_ARGS) $(CONFIGURE_OUT)
	@cmake --build build-sanitize -j $(JOBS) $(BUILD_FLAGS)
	@cd build-sanitize && ctest --output-on-failure -j $(JOBS) -LE long

# The long tests: kill-point durability and friends.
test-long: build
	@cd $(BUILD) && ctest --output-on-failure -L long

# Every libFuzzer target for FUZZ_SECONDS seconds each (clang).
FUZZ_SECONDS ?= 60
fuzz:
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKV_FUZZ=ON $(CMAKE_ARGS) $(CONFIGURE_OUT)
	@cmake --build build-fuzz -j $(JOBS) $(BUILD_FLAGS) --target fuzzers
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
