# The user's door: `make play` to play, `make test` to run the whole suite.
BUILD   ?= build
JOBS    ?= $(shell nproc)
GENERATE = cmake -G Ninja -S .
CONFIGURE_RELEASE = $(GENERATE) -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release -DHD_TESTS=OFF >/dev/null

.PHONY: play test soak bench gallery setup release asan clean

setup:
	@./tools/install-deps.sh

release: setup
	@$(CONFIGURE_RELEASE)
	@cmake --build $(BUILD)/release -j $(JOBS)

asan: setup
	@$(GENERATE) -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DHD_SANITIZE=ON -DHD_BENCH=ON >/dev/null
	@cmake --build $(BUILD)/asan -j $(JOBS)

# The game alone: no benchmarks, gallery or tools are built on the way to playing.
play: setup
	@$(CONFIGURE_RELEASE)
	@cmake --build $(BUILD)/release -j $(JOBS) --target hundred-deep
	@echo "Tap or click to walk, open and fight; press and hold where the game asks. M mutes, Escape pauses."
	@echo "F11 or Alt+Enter: fullscreen. Leaving the window pauses. make play ARGS=--new-quest starts on floor 1."
	$(BUILD)/release/app/hundred-deep $(ARGS)

test: asan
	cd $(BUILD)/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The long proving runs: a million frames of the monkey under the sanitizers, and fifty quests
# in a release build, whose resident memory must stay flat.
soak: asan
	rm -rf $(BUILD)/soak && mkdir -p $(BUILD)/soak
	ASAN_OPTIONS=detect_leaks=1 $(BUILD)/asan/app/hundred-deep --no-draw --monkey --seed 1 --frames 1000000 \
	  --data-dir $(BUILD)/soak/data --report $(BUILD)/soak/monkey.json
	@cat $(BUILD)/soak/monkey.json
	@$(GENERATE) -B $(BUILD)/release-tests -DCMAKE_BUILD_TYPE=Release -DHD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)/release-tests -j $(JOBS) --target test_proof_ManyQuestsTest
	$(BUILD)/release-tests/tests/test_proof_ManyQuestsTest

bench: release
	$(BUILD)/release/bench/hd_bench $(ARGS)

gallery: release
	$(BUILD)/release/tools/gallery/gallery $(BUILD)/gallery

clean:
	rm -rf $(BUILD)
