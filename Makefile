# The two commands of the README: `make run` and `make test`. Both set up the
# machine first, so they work on a fresh one.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench install format clean

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/bin/vexlo $(ARGS)

test: build
	scripts/run-tests $(BUILD_DIR)

bench: build
	scripts/run-bench $(BUILD_DIR)

# Into the prefix chosen at configure time (CMAKE_FLAGS=-DCMAKE_INSTALL_PREFIX=/usr);
# DESTDIR stages it elsewhere.
install: build
	cmake --install $(BUILD_DIR)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)

# libFuzzer runs of the capture server's request parser and of link extraction,
# built with clang in their own folder; never part of build or test.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz: deps
	fuzz/run $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)
