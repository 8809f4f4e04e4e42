# Thin wrapper over the CMake presets; every target first installs what is missing.
.PHONY: deps configure build run test test-debug test-sanitize format-check layer-check bench package clean

JOBS ?= $(shell nproc)

deps:
	@sh scripts/install-deps.sh

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default -j $(JOBS)

run: build
	./build/wordloom

test: build
	ctest --preset default -j $(JOBS)

# The whole suite in a Debug build (Qt's asserts on), and again under ASan + UBSan.
test-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

format-check: deps
	@sh scripts/check-format.sh

# No file includes a header of a layer above its own.
layer-check:
	@sh scripts/check-layers.sh

bench: build
	./build/bench/wordloom_bench

package: build
	cd build && cpack

clean:
	rm -rf build build-debug build-sanitize
