# Top-level driver for the CMake build.  Everything lands in build/.
BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

.PHONY: all build run test test-sanitize test-long fuzz bench examples clean

all: build

build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Judges the shipped example against the reference server.
run: build
	@bash examples/run.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE long

clean:
	rm -rf build build-sanitize build-fuzz

# The whole suite again, built with AddressSanitizer and UBSan.
test-sanitize:
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_SANITIZE=ON $(CMAKE_ARGS) >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && ctest --output-on-failure -j $(JOBS) -LE long

# The long tests: kill-point durability and friends.
test-long: build
	@cd $(BUILD) && ctest --output-on-failure -L long

# Every libFuzzer target for FUZZ_SECONDS seconds each (clang).
FUZZ_SECONDS ?= 60
fuzz:
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKV_FUZZ=ON $(CMAKE_ARGS) >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# Benchmarks, side by side with the speed floor.
bench: build
	@bash bench/run.sh $(BUILD)

# Generated example cases that are too large to commit.
examples: build
	@bash examples/generate.sh $(BUILD)
