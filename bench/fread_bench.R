# data.table's fread on a benchmark file, for comparison with the numeric-table loader.
#
#   Rscript fread_bench.R FILE THREADS [ROUNDS]
#     ROUNDS > 0: times fread in process (after one warm-up) and prints one JSON line with
#                 the median seconds and MB/s;
#     ROUNDS = 0: reads the file once and exits (for timing the whole Rscript run).
suppressPackageStartupMessages(library(data.table))
args <- commandArgs(trailingOnly = TRUE)
file <- args[1]
threads <- as.integer(args[2])
rounds <- if (length(args) >= 3) as.integer(args[3]) else 0L
setDTthreads(threads)
read <- function() fread(file, sep = " ", header = FALSE, nThread = threads, showProgress = FALSE)
table <- read()
if (rounds > 0) {
  times <- numeric(rounds)
  for (i in seq_len(rounds)) {
    start <- proc.time()[["elapsed"]]
    table <- read()
    times[i] <- proc.time()[["elapsed"]] - start
  }
  bytes <- file.info(file)$size
  cat(sprintf('JSON {"tool": "fread", "threads": %d, "file": "%s", "bytes": %.0f, "rows": %d, "columns": %d, "rounds": %d, "median_s": %.6f, "min_s": %.6f, "max_s": %.6f}\n',
              threads, basename(file), bytes, nrow(table), ncol(table), rounds,
              median(times), min(times), max(times)))
}
