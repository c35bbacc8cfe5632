# Sourced by package-windows.sh: what a librarian does to save a first book card, with the keyboard
# alone, on the virtual screen of $DISPLAY (1366x768, Italian keyboard, with a window manager). The
# same keys drive the Linux program and the Windows one under Wine, whose archives must then hold
# the same bytes.

# Waits for a window whose title matches; fails after a minute.
wait_window() {
    local _
    for _ in $(seq 120); do
        xdotool search --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.5
    done
    echo "la finestra \"$1\" non è comparsa" >&2
    return 1
}

# Sends keys to the active window, a little apart, as a person types them.
keys() {
    xdotool key --delay 150 "$@"
    sleep 1
}

# Starts the program (the command after the folder) in its folder, logs in with the default
# password, opens the book archive, fills title, code (checked) and author, saves, and leaves the
# program. Fails when the archive does not hold the one card the keys saved. With $SHOT set, the
# screen after the save is kept there as PNG.
save_book_card() {
    local folder=$1 _
    shift
    (cd "$folder" && exec "$@" >/dev/null 2>&1) &
    local program=$!

    wait_window 'Lettoria 3.0 - Accesso'
    sleep 2
    xdotool search --name 'Lettoria 3.0 - Accesso' windowactivate --sync >/dev/null 2>&1 || true
    xdotool type --delay 40 vendralopiskun
    keys Return
    wait_window '^ ?Lettoria 3.0$'
    sleep 2
    keys Right Right Return # from "Archivio Utenti", where the menu starts, to "Archivio Libri"
    wait_window 'Archivio Libri$'
    sleep 2
    xdotool type --delay 40 'Storia della città'
    keys Tab
    xdotool type --delay 40 'LIB-0001'
    keys F4 # the code check beside "Codice"
    wait_window 'Convalida codice libro'
    sleep 2
    keys Return
    keys Tab Tab Tab # past the check's button and "Scaffale" to "Autore"
    xdotool type --delay 40 'Anna Bianchi'
    keys ctrl+s
    for _ in $(seq 60); do
        [ "$(stat -c %s "$folder/Libri.pro" 2>/dev/null)" = 3237 ] && break
        sleep 0.5
    done
    sleep 2
    if [ -n "${SHOT:-}" ]; then import -window root "$SHOT"; fi
    keys Return # the saved card's message
    keys Escape # back to the main menu
    keys alt+F4 # the main menu's window closed: the program ends
    wait $program
    local size
    size=$(stat -c %s "$folder/Libri.pro" 2>/dev/null || echo 0)
    if [ "$size" != 3237 ]; then
        echo "Libri.pro in $folder: $size byte, non la scheda salvata (3237 byte)" >&2
        return 1
    fi
}
