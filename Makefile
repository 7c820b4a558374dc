# Quick start: `make run` starts the program, `make test` runs every test. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure clean deb windows

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The Debian package tulvio_<version>_amd64.deb in the build folder, made from the same build.
deb: build
	@scripts/make-deb.sh $(BUILD_DIR)

run: build
	@scripts/run.sh $(BUILD_DIR)

# The Windows zip and installer, in $(BUILD_DIR).
windows: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target windows_packages

clean:
	@rm -rf $(BUILD_DIR)
