# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build, run the whole test suite
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure format bench asan fuzz package package-check icon translations

run: build
	./$(BUILD)/src/app/tavrel

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Benchmarks (not part of the tests): make bench, then run build/bench/bench_*.
bench: build

# The same suite under AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer;
# any report fails the test that met it.
asan:
	$(MAKE) test BUILD=build-asan CMAKE_ARGS="-DTAVREL_SANITIZE=ON -DTAVREL_BUILD_BENCH=OFF"

# The fuzz targets of the simulation core (number formats, Poisson generator, fits), built with
# clang under AddressSanitizer and UndefinedBehaviorSanitizer and run FUZZ_SECONDS each
# (default 20); fails on any crash, sanitizer report, failed property or hang.
fuzz: deps
	JOBS=$(JOBS) ./fuzz/run.sh

# The translation catalogue extracted again from the sources (lupdate): the template every
# language starts from and each language's file, texts that moved carried over. Run it after
# adding or changing a text, and commit translations/.
translations: configure
	cmake --build $(BUILD) --target translations

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# The Debian package, built from the normal build into $(BUILD)/package/, and its checks:
# the menu entry and the AppStream metainfo as shipped, the package's fields and contents,
# lintian (which fails on errors), a stripped program, and one version everywhere (the
# project's, the changelog's latest entry, the metainfo's latest release).
APP_ID = fr.tavrel.Tavrel
PACKAGE_DIR = $(abspath $(BUILD))/package
DEB = $(firstword $(wildcard $(PACKAGE_DIR)/tavrel_*.deb))
ROOT = $(PACKAGE_DIR)/root

package: build
	rm -rf $(PACKAGE_DIR)
	cd $(BUILD) && cpack -G DEB -B $(PACKAGE_DIR)

package-check: package
	dpkg-deb -x $(DEB) $(ROOT)
	desktop-file-validate $(ROOT)/usr/share/applications/$(APP_ID).desktop
	appstreamcli validate-tree --no-net --strict $(ROOT)
	dpkg-deb --info $(DEB)
	dpkg-deb --contents $(DEB)
	for file in usr/bin/tavrel usr/bin/tavrel-counter-emulator \
	    usr/share/man/man1/tavrel.1.gz usr/share/man/man1/tavrel-counter-emulator.1.gz \
	    usr/share/applications/$(APP_ID).desktop \
	    usr/share/icons/hicolor/scalable/apps/$(APP_ID).svg \
	    usr/share/icons/hicolor/256x256/apps/$(APP_ID).png \
	    usr/share/metainfo/$(APP_ID).metainfo.xml usr/share/doc/tavrel/copyright; do \
	  test -f $(ROOT)/$$file || { echo "missing from the package: $$file" >&2; exit 1; }; done
	for program in tavrel tavrel-counter-emulator; do \
	  ! readelf -S $(ROOT)/usr/bin/$$program | grep -q '\.debug_' || { echo "usr/bin/$$program is not stripped" >&2; exit 1; }; done
	lintian --fail-on error --display-info $(DEB)
	version=$$(dpkg-deb -f $(DEB) Version); \
	changelog=$$(dpkg-parsechangelog -l resources/changelog -S Version); \
	release=$$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' resources/$(APP_ID).metainfo.xml | head -n 1); \
	[ "$$changelog" = "$$version" ] && [ "$$release" = "$$version" ] || \
	  { echo "version $$version, changelog $$changelog, metainfo release $$release: add the release to both" >&2; exit 1; }

# The 256 px icon is kept rendered in resources/ (the program embeds it): render it again
# after changing the drawing.
icon:
	rsvg-convert -w 256 -h 256 resources/$(APP_ID).svg -o resources/$(APP_ID).png
