# Thin wrapper over CMake presets. `make run` and `make test` do everything on a fresh Debian machine.
JOBS ?= $(shell nproc)
DATA_DIR ?=
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= save_record preferences catalog languages script command_line service_answer

.PHONY: deps run test bench fuzz build release format clean

deps:
	@bash scripts/install-deps

release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: release
	@scripts/run-game $(if $(DATA_DIR),--data-dir $(DATA_DIR))

test: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

bench: deps
	@bash scripts/bench-deps
	cmake --preset release -DQUILLMERE_BENCH=ON >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done; true

# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS from its saved corpus;
# new inputs and crashes land in build/fuzz/ (see fuzz/README.md).
fuzz:
	@bash scripts/install-deps --fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@bash scripts/run-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The test fixtures are inputs kept byte for byte; everything else follows .clang-format.
FORMAT_FILES = git ls-files '*.h' '*.cpp' ':!:tests/fixtures/*'

format:
	@$(FORMAT_FILES) | xargs clang-format -i

clean:
	rm -rf build
