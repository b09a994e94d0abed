# ZirvanDate: the two commands are `make run` and `make test`.
# Both install whatever Debian packages are missing, then build.

PACKAGES := g++ make cmake ninja-build pkg-config \
            libgtest-dev libgmock-dev libbenchmark-dev libhdate-dev libsodium-dev \
            qt6-base-dev qt6-l10n-tools qt6-translations-l10n \
            clang libclang-rt-14-dev fonts-dejavu-core clang-format \
            librsvg2-bin help2man dpkg-dev file desktop-file-utils appstream lintian \
            tzdata libical-dev python3-icalendar poppler-utils python3 \
            xvfb xauth dbus-daemon dbus-bin at-spi2-core python3-pyatspi dbus-x11

BUILD      := build
SAN_BUILD  := build-sanitize
FUZZ_BUILD := build-fuzz
BENCH_BUILD := build-bench
PACKAGE_BUILD := build-package
FUZZ_SECONDS ?= 60
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRVAN_WERROR=ON

.PHONY: all deps build run test test-plain test-package test-sanitize bench fuzz fuzz-short \
        package format format-check clean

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
	$(MAKE) format-check
	$(MAKE) test-plain
	$(MAKE) test-package
	$(MAKE) fuzz-short
	$(MAKE) test-sanitize

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j2

# Optimised a little less and with line tables only: the sanitizers' reports keep their stacks
# with file and line, and the build, the longest of `make test`, takes a fifth less time.
# The core's tests fail the stage at their first failure. An interface test that fails runs once
# more, and fails the stage only when it fails again: now and then, with both cores busy,
# LeakSanitizer's own tracer crashes ("Tracer caught signal 11") while it stops the threads of a
# Qt test at exit, after every case has passed. A fault that shows every time still fails the run.
SAN_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) $(CMAKE_FLAGS) -DZIRVAN_SANITIZE=ON -DZIRVAN_BENCH=OFF \
	    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
	cmake --build $(SAN_BUILD)
	cd $(SAN_BUILD) && $(SAN_ENV) ctest --output-on-failure -j2 -E '^ui\.'
	cd $(SAN_BUILD) && $(SAN_ENV) ctest --output-on-failure -j2 -R '^ui\.' --repeat until-pass:2

# The Debian package, built with the other compiler than the plain build (clang), optimised
# for release, warnings as errors, with Debian's hardening flags (dpkg-buildflags); the
# benchmarks are left out. Its tests run too, so that the code is checked under both compilers.
DEB_BUILDFLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2" \
                  DEB_LDFLAGS_MAINT_APPEND=-Wl,--as-needed dpkg-buildflags

package: deps
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_CXX_COMPILER=clang++ -DZIRVAN_WERROR=ON -DZIRVAN_BENCH=OFF \
	    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
	    -DCMAKE_CXX_FLAGS="$$($(DEB_BUILDFLAGS) --get CPPFLAGS) $$($(DEB_BUILDFLAGS) --get CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_BUILDFLAGS) --get LDFLAGS)"
	cmake --build $(PACKAGE_BUILD)
	rm -f $(PACKAGE_BUILD)/zirvandate_*.deb
	cd $(PACKAGE_BUILD) && cpack -G DEB

test-package: package
	cd $(PACKAGE_BUILD) && ctest --output-on-failure -j2
	packaging/check-package $(PACKAGE_BUILD)/zirvandate_*.deb

# Benchmarks build apart, fully optimised, so that the test build keeps its own settings.
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIRVAN_BENCH=ON
	cmake --build $(BENCH_BUILD) --target zirvandate-bench
	$(BENCH_BUILD)/bin/zirvandate-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

fuzz: deps
	scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-short: deps
	scripts/run-fuzz $(FUZZ_BUILD) 60

SOURCES_TO_FORMAT := find src tools tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0

format: deps
	$(SOURCES_TO_FORMAT) | xargs -0 clang-format -i

# The same style, checked without changing a file: any difference is an error.
format-check: deps
	$(SOURCES_TO_FORMAT) | xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD)
