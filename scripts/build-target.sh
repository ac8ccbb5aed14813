# Sourced by run.sh and scripts/demo-league.sh: build_target DIR TARGET WHAT builds one target of
# the build in DIR with every core. On a terminal ninja shows its progress on one updating line.
# Without one (started from a launcher, or with the output piped) the build's output goes to
# DIR/build.log: one line names the log, one line follows at every tenth of the build's steps,
# and when the build fails the end of the log is shown and the calling script ends.
build_target() {
  local build=$1 target=$2 was=$3
  if [ -t 1 ]; then
    echo "building $was in $build" >&2
    cmake --build "$build" --target "$target" -j"$(nproc)"
    return
  fi
  local log="$build/build.log"
  echo "building $was in $build; its output goes to $log" >&2
  # ninja starts each line of a step with "[done/total]".
  if ! cmake --build "$build" --target "$target" -j"$(nproc)" 2>&1 | tee "$log" | {
      zehntel=0
      while IFS= read -r zeile; do
        [[ $zeile =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
        schritt=${BASH_REMATCH[1]} schritte=${BASH_REMATCH[2]}
        if [ $((schritt * 10 / schritte)) -gt "$zehntel" ]; then
          zehntel=$((schritt * 10 / schritte))
          echo "building $was: $((zehntel * 10)) % ($schritt of $schritte steps)" >&2
        fi
      done
    }; then
    tail -n 200 "$log"
    exit 1
  fi
}
