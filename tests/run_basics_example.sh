#!/bin/sh
# Runs the basics example $1 in the current X display as a user would: lets it draw a few
# frames (the mouse hooks start after the first one), clicks at (500,250) in its window,
# presses F1, LEFT, ENTER and BACKSPACE, saves the window into the PNG file $3 with the capture
# program $2, then presses ESC. Ends with the example's exit code (124 when it is still running
# after a minute).
timeout 60 "$1" &
example=$!
window=$(timeout 30 xdotool search --sync --name '^framework basics$' | head -n 1)
# With no window manager the window starts at (-1,-1), partly off the screen, where X cannot
# read it.
xdotool windowmove --sync "$window" 0 0
sleep 1
xdotool mousemove --window "$window" 500 250 click 1
xdotool key F1 Left Return BackSpace
sleep 0.5
"$2" "$window" "$3"
xdotool key Escape
wait "$example"
