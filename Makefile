# Thin wrapper over CMake presets. `make run` and `make test` do everything on a fresh Debian machine.
JOBS ?= $(shell nproc)
DATA_DIR ?=

.PHONY: deps run test bench build release format clean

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
	cmake --preset release -DQUILLMERE_BENCH=ON >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done; true

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
