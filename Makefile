# The two entry points of a fresh Debian 12 machine:
#   make run    builds the app and starts it in the Linux host
#   make test   builds everything and runs every test (plain, sanitizer and fuzz-corpus runs)
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: deps configure build run test test-plain test-sanitize test-fuzz bench fuzz clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/host/kestrix $(ARGS)

test: test-plain test-sanitize test-fuzz

test-plain: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS) --timeout 300

# The non-UI tests again under AddressSanitizer and UndefinedBehaviorSanitizer, built with clang:
# it compiles the instrumented code in about half of GCC's time.
test-sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_CXX_COMPILER=clang++ \
	  -DKESTRIX_SANITIZE=ON -DKESTRIX_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j$(JOBS) --target kestrix_core_tests
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS) -L core --timeout 600

# The libFuzzer targets, built with clang, run over their seed corpora.
test-fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DKESTRIX_FUZZ=ON -DKESTRIX_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS) --target kestrix_fuzz_targets
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure -L fuzz

# Longer fuzzing of one target: make fuzz TARGET=fuzz_message_codec SECONDS=600
TARGET  ?= fuzz_message_codec
SECONDS ?= 300
fuzz: test-fuzz
	@mkdir -p $(FUZZ_BUILD)/corpus/$(TARGET)
	$(FUZZ_BUILD)/tests/fuzz/$(subst fuzz_,,$(TARGET))/$(TARGET) -max_total_time=$(SECONDS) \
	  $(FUZZ_BUILD)/corpus/$(TARGET) tests/fuzz/$(subst fuzz_,,$(TARGET))/corpus

bench: build
	@for b in $(BUILD)/bench/*/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
