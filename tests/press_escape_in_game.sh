#!/bin/sh
# Starts the game program $1 in the current X display, presses ESC once its window lies under
# the pointer, and ends with the game's exit code (124 when it is still running after a minute).
xdotool mousemove 100 100
empty=$(xdotool getmouselocation --shell | grep WINDOW)
timeout 60 "$1" &
game=$!
while kill -0 "$game" 2>/dev/null &&
  [ "$(xdotool getmouselocation --shell | grep WINDOW)" = "$empty" ]; do
  sleep 0.1
done
xdotool key Escape
wait "$game"
