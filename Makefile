# The whole set-up: `make run` and `make test`. Both install what is missing first.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Slow checks (the full 32-bit sweep) run in CI or when asked: make test SLOW=1
ifneq ($(CI)$(SLOW),)
CTEST_FILTER :=
else
CTEST_FILTER := -LE slow
endif

.PHONY: setup build run test clean

setup:
	@bash scripts/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/window/huevane

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) $(CTEST_FILTER)

clean:
	rm -rf $(BUILD)
