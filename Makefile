# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands on a fresh Debian machine:  make run  and  make test.
BUILD     ?= build
ASAN      ?= build-asan
TSAN      ?= build-tsan
JOBS      ?= $(shell nproc)
WERROR    ?= OFF
CMAKE_ARGS = -DARAB_WERROR=$(WERROR)

.PHONY: all deps run test asan tsan bench fuzz fuzz-deps format-check deb install clean

all: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@bash tools/install-deps.sh

run: all
	$(BUILD)/app/Arab

test: all
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

asan: deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARAB_SANITIZE=ON -DARAB_BUILD_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure --no-tests=error -j $(JOBS)

# The dictionary tests (load, sort and search on several threads) under ThreadSanitizer.
tsan: deps
	cmake -S . -B $(TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARAB_TSAN=ON -DARAB_BUILD_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(TSAN) -j $(JOBS) --target test_dictionary test_zulib
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 $(TSAN)/tests/test_dictionary
	TSAN_OPTIONS=halt_on_error=1 $(TSAN)/tests/test_zulib

# Fails when a C++ file differs from what clang-format makes of it.
format-check: deps
	@bash tools/check-format.sh

bench: all
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# Fuzzes every reader for FUZZ_SECONDS each, FUZZ_JOBS at a time (clang and libFuzzer, installed
# by fuzz-deps).
FUZZ      ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
fuzz: fuzz-deps
	CXX=clang++ cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARAB_FUZZ=ON -DARAB_BUILD_TESTS=OFF -DARAB_BUILD_BENCH=OFF
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_all
	FUZZ_JOBS=$(FUZZ_JOBS) bash tools/run-fuzz.sh $(FUZZ) $(FUZZ_SECONDS)

fuzz-deps: deps
	@bash tools/install-deps.sh --fuzz

# Installs into PREFIX (default /usr/local; sudo where PREFIX is not yours).
PREFIX    ?= /usr/local
install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, in build-deb/ (apt install ./build-deb/arab_*.deb).
DEB       ?= build-deb
deb: deps
	cmake -S . -B $(DEB) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DARAB_BUILD_TESTS=OFF -DARAB_BUILD_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(DEB) -j $(JOBS)
	cd $(DEB) && cpack -G DEB
	@ls -l $(DEB)/*.deb

clean:
	rm -rf $(BUILD) $(ASAN) $(TSAN) $(FUZZ) $(DEB)
