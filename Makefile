# Thin wrapper over the CMake presets; every target first installs what is missing.
.PHONY: deps configure build run test test-quick test-debug test-sanitize format-check layer-check bench package test-deb-install screenshots translations clean \
	windows-toolchain windows package-windows test-windows

JOBS ?= $(shell nproc)

# The presets' generator. A build folder that CMake set up for another one (older checkouts
# used Unix Makefiles) cannot be configured again: its cache and CMake's state are removed
# first, as CMake itself asks. The rest stays, for after `make run` the folder also holds the
# program's settings, language list and translation memory.
GENERATOR := Ninja
define use-generator
	@if [ -f $(1)/CMakeCache.txt ] && \
	    ! grep -qx 'CMAKE_GENERATOR:INTERNAL=$(GENERATOR)' $(1)/CMakeCache.txt; then \
	    echo "$(1) was configured for another generator; configuring it again for $(GENERATOR)"; \
	    rm -f $(1)/CMakeCache.txt; \
	    find $(1) -type d -name CMakeFiles -prune -exec rm -rf {} +; \
	    find $(1) -type f -name Makefile -exec grep -q '^# CMAKE generated file' {} \; -delete; \
	fi
endef

deps:
	@sh scripts/install-deps.sh

configure: deps
	$(call use-generator,build)
	cmake --preset default

build: configure
	cmake --build --preset default -j $(JOBS)

run: build
	./build/wordloom

test: build
	ctest --preset default -j $(JOBS)

# The quick loop: every test but the few labelled "slow", of seven seconds and more each.
test-quick: build
	ctest --preset default -j $(JOBS) -LE slow

# The whole suite in a Debug build (Qt's asserts on), and again under ASan + UBSan.
test-debug: deps
	$(call use-generator,build-debug)
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-sanitize: deps
	$(call use-generator,build-sanitize)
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
	./build/bench/wordloom_review_bench

package: build
	cd build && cpack

# The .deb installed with dpkg into a fresh Debian 12 from debootstrap; root and a mirror.
test-deb-install: build
	@sh scripts/install-deps.sh debootstrap
	sh tests/smoke/deb_install.sh build

# The README's pictures, taken from the real window by the guide's screenshot tool.
screenshots: configure
	cmake --build --preset default -j $(JOBS) --target screenshots

# Refreshes i18n/*.ts from the sources' tr() texts, keeping every translation.
translations: deps
	@sh scripts/update-translations.sh

# The Windows x64 build. The toolchain (Qt, curl, SQLite, QtKeychain for MinGW-w64, built from
# Debian's sources) goes to WORDLOOM_MINGW_PREFIX, ~/.cache/wordloom-mingw by default, once.
WINDOWS_JOBS ?= 8
windows-toolchain:
	@WORDLOOM_MINGW_JOBS=$(WINDOWS_JOBS) sh scripts/windows-toolchain.sh

windows: windows-toolchain
	$(call use-generator,build-windows)
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

# wordloom-VERSION-win64.zip in build-windows; the guide comes from the Linux build.
package-windows: windows build
	@sh scripts/install-deps.sh zip
	sh scripts/package-windows.sh build-windows build

# The unit tests built for Windows, then the packaged program under Wine and Xvfb.
test-windows: package-windows
	@sh scripts/install-deps.sh wine64 xvfb xdotool imagemagick unzip
	ctest --preset windows -j $(WINDOWS_JOBS)
	sh tests/windows/run.sh build-windows build

clean:
	rm -rf build build-debug build-sanitize build-windows
