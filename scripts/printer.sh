#!/usr/bin/env bash
# Makes a PDF printer the default printer for the printing test: starts the CUPS server when
# it is not running and adds the cups-pdf queue "PDF" as the default. Needs root and the
# packages cups, printer-driver-cups-pdf and poppler-utils (scripts/setup.sh installs them
# when GEOMETRY_PRINT_TEST=1). Without a CUPS server the printing test skips itself.
set -euo pipefail

if [[ $(id -u) -ne 0 ]]; then
    echo "scripts/printer.sh must run as root; no printer set up." >&2
    exit 1
fi

running() { lpstat -r 2>/dev/null | grep -qx "scheduler is running"; }
if ! running; then
    cupsd
    for _ in $(seq 50); do running && break; sleep 0.2; done
    running || { echo "cupsd did not start." >&2; exit 1; }
fi
lpadmin -p PDF -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
lpoptions -d PDF >/dev/null
echo "Default printer: $(lpstat -d)"
