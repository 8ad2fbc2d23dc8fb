# Two commands do everything on a fresh Debian machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
PRESET ?= release
BIN := build/$(PRESET)/bin

.PHONY: deps configure build playable play test bench sanitize fuzz slow-checks clean install package web web-deps serve-web web-test
FUZZ_SECONDS ?= 30

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

# Only the game and its data: the tests and benchmarks are built by `make test` and `make bench`.
playable: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target playable

play: playable
	$(BIN)/game $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS) --label-exclude slow --output-junit $(CURDIR)/build/$(PRESET)/test-report.xml

# Slow checks: run on demand, bounded.
bench: build
	@for b in $(BIN)/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS) --label-exclude 'slow|gl'

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzzers
	@for f in build/fuzz/bin/fuzz_*; do n=$$(basename $$f); mkdir -p build/fuzz/corpus/$$n; \
	  dict=; [ -f fuzz/$$n.dict ] && dict=-dict=fuzz/$$n.dict; \
	  echo "== $$f"; UBSAN_OPTIONS=print_stacktrace=1 $$f -max_total_time=$(FUZZ_SECONDS) $$dict build/fuzz/corpus/$$n fuzz/corpus/$$n || exit 1; done

# What CI runs after the tests: every test under the sanitizers, and each fuzzer for a short while.
slow-checks: sanitize
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=15

clean:
	rm -rf build

# Installs the game under PREFIX (bin/, share/rockroll, the desktop entry, icons, metainfo).
PREFIX ?= /usr/local
install: build
	cmake --install build/$(PRESET) --prefix $(PREFIX)

# A Debian package of the same tree in build/$(PRESET)/packages.
package: build
	cd build/$(PRESET) && cpack -G DEB

# The game as a web page in build/web/site: the libraries are built once for WebAssembly into a cache
# outside the tree (scripts/web-deps.sh), the sound bank comes from the desktop build's synthesiser.
web-deps: deps
	@bash scripts/web-deps.sh >/dev/null

web: web-deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS) --target sound_bank
	@cmake --preset web -DWEB_DEPS_PREFIX=$$(bash scripts/web-deps.sh --prefix) >/dev/null
	@cmake --build --preset web -j $(JOBS)

# Serves build/web/site on 127.0.0.1 (PORT, 8080 unless given) and prints the address.
serve-web: web
	@python3 scripts/serve-web.py build/web/site

# The page's tests in the system's headless Chromium (web/tests, node's test runner).
web-test: web
	@cd web/tests && node --test --test-concurrency=1 .
