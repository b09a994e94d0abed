# ZirvanDate: the two commands are `make run` and `make test`.
# Both install whatever Debian packages are missing, then build.

PACKAGES := g++ make cmake ninja-build pkg-config \
            libgtest-dev libgmock-dev libbenchmark-dev libsodium-dev \
            qt6-base-dev qt6-l10n-tools \
            clang libclang-rt-14-dev fonts-dejavu-core \
            poppler-utils python3

BUILD      := build
SAN_BUILD  := build-sanitize
FUZZ_BUILD := build-fuzz
BENCH_BUILD := build-bench
FUZZ_SECONDS ?= 60
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps build run test test-plain test-sanitize bench fuzz fuzz-short format clean

all: build

deps:
	@scripts/install-deps $(PACKAGES)

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

# The program runs from a folder of its own outside the build tree: its data files ("Net.ndd",
# its backup and export, "def.net") live beside it, so `make clean` and rebuilds never touch them.
RUN_DIR ?= $(HOME)/ZirvanDate

run: build
	@mkdir -p "$(RUN_DIR)"
	install -m 755 $(BUILD)/bin/zirvandate "$(RUN_DIR)/zirvandate"
	cd "$(RUN_DIR)" && ./zirvandate

# The fuzzer's short run comes before the sanitizer build, so that the run ends on the
# test runner's summary.
test: deps
	$(MAKE) test-plain
	$(MAKE) fuzz-short
	$(MAKE) test-sanitize

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j2

test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) $(CMAKE_FLAGS) -DZIRVAN_SANITIZE=ON -DZIRVAN_BENCH=OFF
	cmake --build $(SAN_BUILD)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j2

# Benchmarks build apart, fully optimised, so that the test build keeps its own settings.
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIRVAN_BENCH=ON
	cmake --build $(BENCH_BUILD) --target zirvandate-bench
	$(BENCH_BUILD)/bin/zirvandate-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

fuzz: deps
	scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-short: deps
	scripts/run-fuzz $(FUZZ_BUILD) 60

format:
	find src tools tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
