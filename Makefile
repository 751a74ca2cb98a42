# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build, run the whole test suite
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure format bench asan fuzz

run: build
	./$(BUILD)/src/app/tavrel

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Benchmarks (not part of the tests): make bench, then run build/bench/bench_*.
bench: build

# The same suite under AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer;
# any report fails the test that met it.
asan:
	$(MAKE) test BUILD=build-asan CMAKE_ARGS="-DTAVREL_SANITIZE=ON -DTAVREL_BUILD_BENCH=OFF"

# The fuzz targets of the simulation core (number formats, Poisson generator, fits), built with
# clang under AddressSanitizer and UndefinedBehaviorSanitizer and run FUZZ_SECONDS each
# (default 20); fails on any crash, sanitizer report, failed property or hang.
fuzz: deps
	JOBS=$(JOBS) ./fuzz/run.sh

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i
