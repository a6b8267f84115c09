#!/usr/bin/env bash
# Usage: small-disk.sh mount|unmount FOLDER
# A 64 KiB tmpfs at FOLDER, a disk that fills up, for the Windows tests run under
# Wine (which see it as Z:FOLDER). Mounting needs root; without it nothing is
# mounted and the test that needs the disk skips.
set -euo pipefail
folder=$2
case $1 in
  mount)
    mkdir -p "$folder"
    mountpoint -q "$folder" && exit 0
    if [ "$(id -u)" -ne 0 ]; then
      echo "not root: no small disk"
    elif ! mount -t tmpfs -o size=64k,mode=0777 sorvane-small-disk "$folder"; then
      echo "cannot mount a tmpfs: no small disk"
    fi
    ;;
  unmount)
    if mountpoint -q "$folder"; then umount "$folder"; fi
    ;;
esac
