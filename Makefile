JOBS ?= $(shell nproc)

.PHONY: run test sanitize bench soak game everything packages clean

run: game
	build/zolvary $(ARGS)

test: everything
	ctest --preset default -j $(JOBS)

# The content is the same for every build, so the sanitized programs read that of the default one.
sanitize: game
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

# The long runs, of which `make test` has short forms: damaged replies and requests in every play script, under the
# sanitizers, and a hundred kills each of the game and of the backend.
soak: everything
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	cmake --build --preset sanitize
	tests/drive/damaged_scripts.sh build/sanitize/zolvary-drive 4 $(JOBS)
	tests/drive/kills.sh build/zolvary-drive 100 7
	ZOLVARY_KILLS=100 build/zolvary-tests --gtest_filter='BackendKills.*'
	tests/soak/monkey.sh build/sanitize/zolvary-drive 20 5000
	build/zolvary-drive tests/soak/day.play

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
