JOBS ?= $(shell nproc)

.PHONY: run test sanitize bench game everything packages clean

run: game
	build/zolvary $(ARGS)

test: everything
	ctest --preset default -j $(JOBS)

# The content is the same for every build, so the sanitized programs read that of the default one.
sanitize: game
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

bench: everything
	build/zolvary-bench $(ARGS)

game: build/build.ninja packages
	cmake --build --preset default --target playable

everything: build/build.ninja packages
	cmake --build --preset default

build/build.ninja: | packages
	cmake --preset default

packages:
	@scripts/install-packages

clean:
	rm -rf build
