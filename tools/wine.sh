# What wine-run and wine-desktop share: where things are, and how Wine is called. Expects $arch and $root.

pool=$root/build/wine
mkdir -p "$pool"

export WINEARCH=$arch WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
unset WAYLAND_DISPLAY
ulimit -c 0

# Debian's `wine` and `wineserver` choose by what is installed, so the programs behind them are called.
# A prefix holds copies of Wine's own Windows libraries: a 64-bit one those of both widths, where the 32-bit
# Wine is installed.
wine_dir=/usr/lib/wine
libraries=(/usr/lib/i386-linux-gnu/wine/i386-windows /usr/share/wine/nls)
if [[ $arch == win64 ]]; then
    wine=("$wine_dir/wine64")
    libraries=(/usr/lib/x86_64-linux-gnu/wine/x86_64-windows "${libraries[@]}")
else
    wine=("$wine_dir/wine")
fi
wineserver=$wine_dir/wineserver64

# QEMU keeps all addresses between a program's lowest and highest segment to itself. The preloader's first one,
# which holds only its ELF headers, lies 1.8 GB below its code and would leave a Windows program 130 MB.
drop_header_segment() {
    local first_program_header=52
    if readelf -lW "$1" | grep -m1 LOAD | grep -qE '0x000000 0x08048000 .* R +0x'; then
        dd if=/dev/zero of="$1" bs=1 seek=$first_program_header count=4 conv=notrunc status=none
    fi
}

# Where the kernel runs no 32-bit programs, QEMU does. Wine starts each process through the preloader
# beside its loader, so a private copy of the loader gets a script in that place.
emulate_loader() {
    local dir=$pool/emulator/lib/wine
    wine=("$dir/wine-preloader" "$dir/wine")
    [[ -x ${wine[0]} ]] || (
        flock 9
        [[ -x ${wine[0]} ]] && exit
        mkdir -p "$dir" "$dir/../../share"
        ln -sf /usr/share/wine "$dir/../../share/"
        ln -sf /usr/lib/i386-linux-gnu "$dir/../"
        ln -sf "$wine_dir/wineserver" "$dir/"
        cp "$wine_dir/wine" "$dir/"
        cp -L "$wine_dir/wine-preloader" "$dir/preloader.i386"
        drop_header_segment "$dir/preloader.i386"
        gcc -m32 -O1 -Wall -shared -fPIC -nostdlib -fno-stack-protector -o "$dir/threads.so" \
            "$root/tools/qemu-threads.c"
        printf '%s\n' '#!/bin/sh' 'export WINELOADERNOEXEC=1' \
            'exec qemu-i386 -E "LD_PRELOAD=${0%/*}/threads.so" "${0%/*}/preloader.i386" "$@"' >"${wine[0]}"
        chmod +x "${wine[0]}"
    ) 9>"$pool/emulator.lock"
}

if [[ $arch == win32 ]] && ! /lib/ld-linux.so.2 --version &>/dev/null; then
    emulate_loader
fi
