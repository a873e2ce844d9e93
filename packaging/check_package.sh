#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, unpacks it into a clean folder
# and checks what a user's machine would get: the program (which must run), the desktop
# entry, the icons and the AppStream metadata, each valid, and the declared dependencies.
#   packaging/check_package.sh build
set -euo pipefail
build=$(realpath "${1:?usage: check_package.sh BUILD_FOLDER}")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

(cd "$build" && rm -f tobu_*.deb && cpack -G DEB >/dev/null)
package=$(ls "$build"/tobu_*.deb)
dpkg-deb -x "$package" "$root"

for file in usr/bin/tobu \
            usr/share/applications/tobu.desktop \
            usr/share/metainfo/org.tobu.tobu.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/tobu.svg \
            usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/tobu.png \
            usr/share/doc/tobu/LICENSE; do
    [ -s "$root/$file" ] || { echo "check_package: $file is missing from $package" >&2; exit 1; }
done
[ -x "$root/usr/bin/tobu" ] || { echo "check_package: usr/bin/tobu is not executable" >&2; exit 1; }
# The tools' windows and the commands, loaded by the program from lib/tobu.
[ -n "$(find "$root/usr/lib" -name libtobu_tools.so -size +0)" ] ||
    { echo "check_package: the tools' library libtobu_tools.so is missing" >&2; exit 1; }

desktop-file-validate "$root/usr/share/applications/tobu.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.tobu.tobu.metainfo.xml"

depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 libqcustomplot fonts-liberation2; do
    case "$depends" in
        *"$needed"*) ;;
        *) echo "check_package: Depends lacks $needed: $depends" >&2; exit 1 ;;
    esac
done

# The unpacked program works on its own: one headless calculation.
result=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/tobu" press quadratic Text1=1 Text2=-3 \
         Text3=2 Command1)
[ "$(printf '%s' "$result" | head -n 1)" = "$(printf 'Text4\t2.00000')" ] ||
    { echo "check_package: the unpacked program gave: $result" >&2; exit 1; }
echo "check_package: $(basename "$package") is complete and valid"
