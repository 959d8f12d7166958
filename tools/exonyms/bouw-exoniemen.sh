#!/usr/bin/env bash
# Rebuilds the embedded exonym table from its source TSV. gzip -n leaves out the file
# name and time stamp, so the same TSV always gives the same bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."
gzip -n -9 -c data/exonyms/exoniemen.tsv > data/exonyms/exoniemen.tsv.gz
