# The two commands of the README: `make run` and `make test`. Both set up the
# machine first, so they work on a fresh one; each installs only what its purpose
# needs (scripts/install-deps).
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=

.PHONY: deps deps-run deps-test deps-bench configure build run test bench screenshots install package journey format clean

deps: deps-test

deps-run:
	@scripts/install-deps run

deps-test:
	@scripts/install-deps test

deps-bench:
	@scripts/install-deps bench

$(BUILD_DIR)/build.ninja: | deps-run
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: deps-run $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/bin/vexlo $(ARGS)

test: deps-test build
	scripts/run-tests $(BUILD_DIR)

# The benchmarks are built once their library is there: configure again after installing it.
bench: deps-bench configure
	cmake -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR)
	scripts/run-bench $(BUILD_DIR)

# Pictures of every view of the demo (`vexlo --demo`), light and dark, taken under Xvfb
# with a private session bus, into docs/screenshots (shown in the README); then the
# drop zone's island in each of its phases, from its offscreen test.
screenshots: deps-test build
	VEXLO_BIN=$(BUILD_DIR)/bin/vexlo VEXLO_SCREEN_GRAB=$(BUILD_DIR)/tests/vexlo-test-screen-grab \
		dbus-run-session -- scripts/screenshots docs/screenshots
	VEXLO_ISLAND_PICTURES=$(CURDIR)/docs/screenshots QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tests/tst_island

# Into the prefix chosen at configure time (CMAKE_FLAGS=-DCMAKE_INSTALL_PREFIX=/usr);
# DESTDIR stages it elsewhere.
install: build
	cmake --install $(BUILD_DIR)

# A Debian package, built with debhelper from this checkout into $(BUILD_DIR)/package.
package:
	@scripts/install-deps package
	scripts/build-package $(BUILD_DIR)/package

# Builds the package and installs it into a fresh Debian 12 tree, where it is used
# as a person would (needs root and the Debian mirror; `make test` runs it too).
journey: deps-test
	tests/journey/journey.py --package-dir $(BUILD_DIR)/package

format:
	@scripts/install-deps format
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)

# libFuzzer runs of the capture server's request parser and of link extraction,
# built with clang in their own folder; never part of build or test.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz:
	@scripts/install-deps fuzz
	fuzz/run $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)
