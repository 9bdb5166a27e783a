# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT

# The whole set-up: `make run` and `make test` (or ./run and ./test where make
# is not installed yet). Both install what is missing first. `make deb` builds
# the Debian package into dist/.
# In CI (CI set), `make test` also runs the slow sweep, the whole suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets and
# the start-up benchmark, and, where the machine's Qt is the one Qt for
# Windows is built from, the Windows build with its tests under Wine (which
# `make test` runs elsewhere too when the cross tools and Wine are
# installed). `make win` builds the Windows installer and zip into dist/.
# .ci/run, which runs `make test` on two releases, sets
# HUEVANE_SANITIZE_FUZZ_BENCH (below) so that those three run in one only.
SHELL   := /bin/bash
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
FUZZ_SECONDS ?= 60
BENCH_RUNS ?= 20

# Slow checks (the full 32-bit sweep) run in CI or when asked: make test SLOW=1
# The sanitizer pass also leaves out the Debian package tests (label package):
# they test the package, not the code, and the package is built without
# sanitizers anyway.
ifneq ($(CI)$(SLOW),)
CTEST_FILTER :=
SANITIZE_FILTER := -LE package
else
CTEST_FILTER := -LE slow
SANITIZE_FILTER := -LE 'slow|package'
endif
CTEST = QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

WIN_BUILD ?= build-win
# Qt for Windows is Qt 6.8 (LTS) or later, built with the machine's own Qt
# host tools: where the machine's Qt is older, scripts/win.sh runs the
# Windows build and its tests in a root of a release that has it. In CI the
# Windows tests run where the machine's Qt builds it (CI runs ./test on each
# release); elsewhere wherever the cross tools and Wine are installed.
# HUEVANE_WIN (yes, or empty) decides instead where it is given.
WIN_HERE = $(shell bash scripts/win.sh --here && echo yes)
HUEVANE_WIN ?= $(if $(CI),$(WIN_HERE),$(shell command -v x86_64-w64-mingw32-g++-posix >/dev/null && \
	{ command -v wine64 || test -x /usr/lib/wine/wine64; } >/dev/null && command -v makensis >/dev/null && echo yes))
# The sanitizer pass, the fuzzers and the benchmark run in CI; .ci/run runs
# them on one of its two releases only (HUEVANE_SANITIZE_FUZZ_BENCH empty in the other).
HUEVANE_SANITIZE_FUZZ_BENCH ?= $(if $(CI),yes)

.PHONY: setup build run test test-sanitize test-fuzz bench soak soak-win deb win test-win clean FORCE

setup:
	@bash scripts/setup.sh

# The set-up installed what every test needs, so none may be left out: a
# build folder configured without that (by hand) is told so again.
ALL_TESTS := -DHUEVANE_REQUIRE_ALL_TESTS=ON

# $(call configured,<folder>,<flags>) makes the rule for <folder>/configure-flags,
# a stamp holding the flags the folder was last configured with. It is out of
# date, and cmake runs, when the folder has no cache or other flags are
# asked for (make build CMAKE_FLAGS=...); else nothing runs, so an unchanged
# make run costs no configure. cmake itself keeps what the flags leave unset.
quote = '$(subst ','\'',$(1))'
same = $(if $(subst x$(strip $(1)),,x$(strip $(2)))$(subst x$(strip $(2)),,x$(strip $(1))),,yes)
define configured
$(1)/configure-flags: $(if $(and $(wildcard $(1)/CMakeCache.txt),$(wildcard $(1)/configure-flags),$(call same,$(file <$(1)/configure-flags),$(2))),,FORCE) | setup
	cmake -S . -B $(1) $(2)
	printf '%s\n' $(call quote,$(strip $(2))) >$$@
endef
SANITIZE_FLAGS = $(CMAKE_FLAGS) $(ALL_TESTS) -DHUEVANE_SANITIZE=ON
FUZZ_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DHUEVANE_FUZZ=ON -DBUILD_TESTING=OFF
$(eval $(call configured,$(BUILD),$(CMAKE_FLAGS) $(ALL_TESTS)))
$(eval $(call configured,build-sanitize,$(SANITIZE_FLAGS)))
$(eval $(call configured,build-fuzz,$(FUZZ_FLAGS)))

FORCE:

build: setup $(BUILD)/configure-flags
	grep -q '^HUEVANE_REQUIRE_ALL_TESTS:BOOL=ON$$' $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(ALL_TESTS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/window/huevane

test: build
	cd $(BUILD) && $(CTEST) $(CTEST_FILTER)
ifneq ($(HUEVANE_SANITIZE_FUZZ_BENCH),)
	$(MAKE) test-sanitize test-fuzz bench
endif
ifneq ($(HUEVANE_WIN),)
	$(MAKE) test-win
endif

# Every test again, with the program's code under ASan, UBSan and LSan.
test-sanitize: setup build-sanitize/configure-flags
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && $(SANITIZER_ENV) $(CTEST) $(SANITIZE_FILTER)

# Each fuzz target for FUZZ_SECONDS, from its seed corpus in fuzz/corpus/<name>
# where it has one. The targets are the ones fuzz/CMakeLists.txt names: it
# builds them all as `fuzz` and lists their names in build-fuzz/fuzz/targets.
test-fuzz: setup build-fuzz/configure-flags
	cmake --build build-fuzz -j $(JOBS) --target fuzz
	for t in $$(cat build-fuzz/fuzz/targets); do \
		mkdir -p build-fuzz/corpus/$$t; \
		echo "fuzz_$$t for $(FUZZ_SECONDS) s"; \
		build-fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
			build-fuzz/corpus/$$t $$(ls -d fuzz/corpus/$$t 2>/dev/null) >build-fuzz/$$t.log 2>&1 \
			|| { cat build-fuzz/$$t.log; exit 1; }; \
		tail -n 1 build-fuzz/$$t.log; \
	done

bench: build
	bash bench/startup.sh $(BUILD) $(BENCH_RUNS)

# The suite N times under a CPU load of the machine's own size (stress-ng),
# as make test runs it: before landing a change to a test's waits or to
# the window's placement, and for a release. Not part of make test or CI
# (it takes N times as long). SOAK_CPUS and SOAK_NICE set the load; with
# `taskset -c 0,1 make soak N=5 SOAK_CPUS=2` suite and load share two cores.
N ?= 10
soak: build
	JOBS=$(JOBS) bash scripts/soak.sh $(BUILD) $(N) $(CTEST_FILTER)

# The Windows build's tests under Wine the same way (on Debian 12 in the
# root the Windows build runs in).
soak-win:
	JOBS=$(JOBS) bash scripts/win.sh --soak $(WIN_BUILD) dist $(N) $(CTEST_FILTER)

# The Debian package, built in a scratch copy of the tree: dist/huevane_*.deb
deb: setup
	bash scripts/deb.sh dist

# Qt for Windows from Debian's source (built once per stamp, kept outside the
# tree), the program against it, the installer and the zip.
win:
	JOBS=$(JOBS) bash scripts/win.sh $(WIN_BUILD) dist

# The same, then the Windows build's tests under Wine (label wine), the
# installer's included.
test-win:
	JOBS=$(JOBS) bash scripts/win.sh --test $(WIN_BUILD) dist $(CTEST_FILTER)

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz $(WIN_BUILD) dist
