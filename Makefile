# Thin wrapper over the CMake presets; every target first installs what is missing.
.PHONY: deps configure build run test bench package clean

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

bench: build
	./build/bench/wordloom_bench

package: build
	cd build && cpack

clean:
	rm -rf build
