# Two commands on a fresh Debian machine:  make run  and  make test.
BUILD     ?= build
ASAN      ?= build-asan
JOBS      ?= $(shell nproc)
WERROR    ?= OFF
CMAKE_ARGS = -DARAB_WERROR=$(WERROR)

.PHONY: all deps run test asan bench clean

all: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@bash tools/install-deps.sh

run: all
	@echo "The main window is not built yet; 'make run' will start Arab once it is."

test: all
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

asan: deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARAB_SANITIZE=ON -DARAB_BUILD_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure --no-tests=error -j $(JOBS)

bench: all
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(ASAN)
